#include "updater/window/UpdateDlg.h"

#include "base/Text.h"
#include "platform/Errors.h"
#include "updater/list/ProductLibrary.h"
#include "updater/window/CaptionStatic.h"
#include "updater/window/SummaryView.h"
#include "widgets/Form.h"
#include "widgets/Messages.h"
#include "widgets/Pictures.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr QSize kInitialSize(620, 460);
constexpr int kMargin = 14;

QFrame* MakeEtchedLine() {
    auto* line = new QFrame;
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return line;
}

} // namespace

CUpdateDlg::CUpdateDlg(const CProductLibrary& product)
    : m_product(product),
      m_caption(new CCaptionStatic(Picture("renewo"))),
      m_summary(new CSummaryView),
      m_link(new QLabel),
      m_progressText(MakeNote({})),
      m_progress(new QProgressBar),
      m_update(MakeButton("update", tr("Update"), [this] { Install(); })),
      m_close(MakeButton("close", tr("Close"), [this] { reject(); })) {
    setWindowTitle(ToQString(product.Title()));
    setWindowIcon(Picture("renewo"));
    m_link->setObjectName("link");
    m_link->setOpenExternalLinks(true);
    m_link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    m_link->hide();
    m_progressText->setObjectName("progressText");
    m_progressText->hide();
    m_progress->hide();
    m_update->setEnabled(false);
    m_close->setDefault(true);
    LayOut();
    resize(kInitialSize);
    QTimer::singleShot(0, this, [this] { StartCheck(); });
}

CUpdateDlg::~CUpdateDlg() {
    m_closing.Raise();
}

void CUpdateDlg::reject() {
    if (!m_worker)
        return QDialog::reject();
    m_worker->Pause();
    const bool cancel = AskYesNo(this, tr("Do you want to stop updating?"));
    if (m_worker) // it may have been past its last gate
        m_worker->Resume(cancel);
}

void CUpdateDlg::LayOut() {
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MakeButton("about", tr("Renewo Information..."), [this] { ShowAbout(); }));
    buttons->addStretch();
    buttons->addWidget(m_update);
    buttons->addWidget(m_close);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    body->setSpacing(kMargin / 2);
    body->addWidget(m_summary, 1);
    body->addWidget(m_link, 0, Qt::AlignRight);
    body->addWidget(m_progressText);
    body->addWidget(m_progress);
    body->addWidget(MakeEtchedLine());
    body->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_caption);
    layout->addWidget(MakeEtchedLine());
    layout->addLayout(body, 1);
}

void CUpdateDlg::ShowAbout() {
    QMessageBox::about(this, tr("Renewo Information"), "Renewo Ver 2.7");
}

void CUpdateDlg::StartCheck() {
    try {
        m_config.emplace(m_product.SettingsFile(), m_product.InitialNumber());
    } catch (const CSystemError& error) {
        return ShowFailure(error.Code() == kErrorAccessDenied
                               ? tr("The current Windows logon user cannot run the Renewo.\n.Ask for information to "
                                    "the system administrator.")
                               : Fill(tr("Cannot initialize the Renewo. (%1)"), error.Code()));
    }
    setCursor(Qt::BusyCursor);
    m_caption->SetText(tr("Checking for updates..."));
    m_checker = std::jthread([this] {
        TUpdateCheck check = CheckForUpdate(*m_config, m_closing);
        const std::string address = check.list ? check.list->SummaryAddress() : "";
        Arrive([&](TArrival& arrival) { arrival.check = std::move(check); });
        if (!address.empty()) {
            std::string page = FetchSummary(address, m_closing);
            Arrive([&](TArrival& arrival) { arrival.summary.emplace(address, std::move(page)); });
        }
    });
}

void CUpdateDlg::Arrive(const std::function<void(TArrival&)>& fill) {
    {
        const std::scoped_lock lock(m_arrivalMutex);
        fill(m_arrival);
    }
    m_arrived.Post();
}

void CUpdateDlg::OnArrival() {
    TArrival arrival;
    {
        const std::scoped_lock lock(m_arrivalMutex);
        arrival = std::exchange(m_arrival, {});
    }
    if (arrival.check) {
        m_check = std::move(*arrival.check);
        OnChecked();
    }
    if (arrival.summary)
        m_summary->ShowPage(arrival.summary->second, arrival.summary->first);
}

void CUpdateDlg::OnChecked() {
    using Outcome = TUpdateCheck::Outcome;
    unsetCursor();
    if (m_check.outcome == Outcome::NoAddress) {
        m_caption->SetText(Fill(tr("No update address is set.\nEnter it in the file %1 of the program folder."),
                                m_config->File().filename().native()));
    } else if (m_check.outcome == Outcome::Unreachable) {
        ShowFailure(tr("Cannot receive application update information."), m_check.reason);
    } else if (m_check.outcome == Outcome::Invalid) {
        ShowFailure(tr("Invalid update information."), m_check.reason);
    } else if (m_check.list && m_config->Number() < m_check.list->Number()) {
        Offer(*m_check.list);
    } else {
        m_caption->SetText(tr("Your software is the latest version."));
    }
}

void CUpdateDlg::Offer(const CUpdateList& list) {
    m_caption->SetText(Fill(tr("The latest updates '%1' are available for your software.\nClick update button for "
                               "installing.\nThe updating requires privilege of installing software."),
                            list.Date()));
    m_link->setText(Fill("<a href=\"%1\">%2</a>", EscapeHtml(list.ReadmeAddress()), tr("Click here for detail")));
    m_link->setHidden(list.ReadmeAddress().empty());
    m_update->setEnabled(true);
    m_update->setDefault(true);
    m_update->setFocus();
}

void CUpdateDlg::ShowFailure(const QString& text, const std::string& reason) {
    m_caption->SetText(text + '\n' + ToQString(reason));
    ShowError(this, text);
}

void CUpdateDlg::Install() {
    if (!m_product.PreCheck(this))
        return;
    m_update->setEnabled(false);
    m_close->setFocus();
    m_progress->setRange(0, std::max(m_check.list->TotalSteps(), 1));
    m_progress->setValue(0);
    m_progress->show();
    m_progressText->show();

    m_worker = std::make_unique<CUpdateWorker>([this] { m_workerNews.Post(); });
    m_worker->Start(*m_check.list);
}

void CUpdateDlg::OnWorkerNews() {
    if (!m_worker)
        return;
    for (CUpdateWorker::News& news : m_worker->TakeNews()) {
        if (const auto* progress = std::get_if<TProgressInfo>(&news))
            OnProgress(*progress);
        else if (const auto* failure = std::get_if<CUpdateWorker::TFailure>(&news))
            OnFailure(failure->text, failure->mayRetry);
        else
            return OnDone(std::get<CUpdateWorker::TDone>(news).succeeded);
    }
}

void CUpdateDlg::OnProgress(const TProgressInfo& progress) {
    m_progress->setValue(m_progress->value() + progress.steps);
    if (!progress.text.isEmpty())
        m_progressText->setText(progress.text);
}

void CUpdateDlg::OnFailure(const QString& text, bool mayRetry) {
    if (!mayRetry)
        ShowError(this, text);
    const bool retry = mayRetry && AskRetryCancel(this, text);
    if (m_worker)
        m_worker->Answer(retry);
}

void CUpdateDlg::OnDone(bool succeeded) {
    const bool cancelled = m_worker->IsCancelled();
    m_worker.reset();
    m_progressText->setText(tr("The update process complete."));
    m_close->setText(tr("Quit"));

    const CUpdateList& list = *m_check.list;
    const bool installed = !cancelled && succeeded && StoreNumber();
    QString pattern;
    if (cancelled)
        pattern = tr("Installing of the latest updates '%1' are canceled.\nYou may retry install net time.");
    else if (!installed)
        pattern = tr("The latest updates '%1' failed to install.\nYou may retry install net time.");
    else if (list.NeedsRestart())
        pattern = tr("Installing of the latest updates '%1' are completed.\nYou have to restart this computer to "
                     "finish updating.");
    else
        pattern = tr("Installing of the latest updates '%1' are completed.");

    const QString verdict = Fill(pattern, list.Date());
    m_caption->SetText(verdict);
    if (installed)
        ShowInformation(this, verdict);
}

bool CUpdateDlg::StoreNumber() {
    try {
        m_config->StoreInstalled(m_check.list->Number(), m_check.list->Date());
        return true;
    } catch (const CSystemError& error) {
        ShowError(this, error.what());
        return false;
    }
}

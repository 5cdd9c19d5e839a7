#include "ui/dialogs/ExportLogWizard.h"

#include "core/model/DeviceNode.h"
#include "core/model/ServerGroupNode.h"
#include "core/model/ServiceNode.h"
#include "core/settings/AppEnv.h"
#include "core/settings/Options.h"
#include "platform/Errors.h"
#include "reports/generation/LogExport.h"
#include "ui/common/ServiceSelector.h"
#include "widgets/Messages.h"
#include "widgets/Pictures.h"
#include "widgets/ProgressDialog.h"
#include "widgets/Wizard.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include <filesystem>

namespace {

enum ExportType { kText, kSpreadsheet };

/// What the pages gather; it outlives them.
struct TExportDraft {
    QDate start;
    QDate end;
    int type = kText;
    std::string file;
    std::vector<TExportService> services;
    QString outcome; ///< what the last page says
    bool written = false;
};

/// The services of a group, a server or a service; none for another node.
std::vector<int> ServicesOf(const CTreeNode* node) {
    std::vector<int> ids;
    const auto add = [&ids](const CDeviceNode& device) {
        for (const CServiceNode* service : device.Services())
            ids.push_back(service->Id());
    };
    if (const auto* service = NodeCast<CServiceNode>(node))
        ids.push_back(service->Id());
    else if (const auto* device = NodeCast<CDeviceNode>(node))
        add(*device);
    else if (const auto* group = NodeCast<CServerGroupNode>(node))
        for (const CDeviceNode* member : group->Devices())
            add(*member);
    return ids;
}

QDateEdit* MakeDateEdit(const char* name, QDate date) {
    auto* edit = new QDateEdit(date);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return edit;
}

class CExportServicesPage final : public CWizardPage {
    Q_DECLARE_TR_FUNCTIONS(CExportLogPage1)

public:
    CExportServicesPage(const CStationDoc& doc, TExportDraft& draft, const CTreeNode* selected)
        : CWizardPage(tr("Select Services and Dates"),
                      tr("Select Services you want to export.\nPick the start and end dates from calender controls.")),
          m_draft(draft),
          m_selector(new CServiceSelector(doc)),
          m_start(MakeDateEdit("start", draft.start)),
          m_end(MakeDateEdit("end", draft.end)) {
        m_selector->Check(ServicesOf(selected));
        Form().AddRow(m_selector);
        Form().AddRow(tr("Start :"), m_start);
        Form().AddRow(tr("End :"), m_end);
    }

    bool validatePage() override {
        m_draft.start = m_start->date();
        m_draft.end = m_end->date();
        if (m_draft.start > m_draft.end) {
            ShowInformation(this, tr("The start date must be earlier than the end."));
            m_start->setFocus();
            return false;
        }
        const auto parents = m_selector->CheckedParents();
        const QStringList texts = m_selector->CheckedTexts();
        const auto services = m_selector->CheckedServices();
        m_draft.services.clear();
        for (size_t i = 0; i < services.size() && i < parents.size(); ++i)
            m_draft.services.push_back({services[i]->Id(), parents[i].first.toStdString(),
                                        texts.value(static_cast<qsizetype>(i)).toStdString()});
        if (m_draft.services.empty()) {
            ShowInformation(this, tr("Select any services."));
            return false;
        }
        return true;
    }

private:
    TExportDraft& m_draft;
    CServiceSelector* m_selector;
    QDateEdit* m_start;
    QDateEdit* m_end;
};

class CExportFilePage final : public CWizardPage {
    Q_DECLARE_TR_FUNCTIONS(CExportLogPage2)

public:
    CExportFilePage(TExportDraft& draft, std::function<bool()> run)
        : CWizardPage(tr("Select exporting type"), tr("Exported log data is saved by tab separated values.")),
          m_draft(draft),
          m_run(std::move(run)) {
        QButtonGroup* types = Form().AddRadios("type", {tr("Text file"), tr("Open with Excel")}, draft.type);
        m_file = BindText("file", draft.file, 4096);
        QPushButton* browse = MakeButton("browse", tr("Browse..."), [this] { Browse(); });
        Form().AddRow(tr("File name :"), SideBySide({m_file, browse}));
        // A spreadsheet is made in the background, so the wizard ends here. A text file is written on
        // leaving: the last page then offers no way back to write it again.
        setFinalPage(draft.type == kSpreadsheet);
        setCommitPage(true);
        connect(types, &QButtonGroup::idToggled, this, [this] {
            setFinalPage(m_draft.type == kSpreadsheet);
            emit completeChanged();
        });
    }

    int nextId() const override { return m_draft.type == kSpreadsheet ? -1 : QWizardPage::nextId(); }

    bool validatePage() override {
        const std::filesystem::path file(m_draft.file);
        if (m_draft.file.empty() || !file.is_absolute())
            return Refuse(tr("Please enter the file name you want to export."));
        const char* extension = m_draft.type == kText ? ".txt" : ".xls";
        if (file.relative_path().string().find(extension) == std::string::npos)
            return Refuse(tr("Exporting type must matches the file extension."));
        return m_run();
    }

private:
    bool Refuse(const QString& reason) {
        ShowInformation(this, reason);
        m_file->setFocus();
        m_file->selectAll();
        return false;
    }

    void Browse() {
        const bool text = m_draft.type == kText;
        const QString file =
            QFileDialog::getSaveFileName(this, {}, QString::fromStdString(m_draft.file),
                                         text ? tr("Text file(*.txt)") + QStringLiteral(" (*.txt)")
                                              : tr("Excel Worksheet(*.xls)") + QStringLiteral(" (*.xls)"),
                                         nullptr, QFileDialog::DontConfirmOverwrite);
        if (!file.isEmpty())
            m_file->setText(file);
    }

    TExportDraft& m_draft;
    std::function<bool()> m_run;
    QLineEdit* m_file;
};

class CExportDonePage final : public CWizardPage {
    Q_DECLARE_TR_FUNCTIONS(CExportLogPage3)

public:
    explicit CExportDonePage(TExportDraft& draft)
        : CWizardPage(tr("Exporting log"), {}),
          m_draft(draft),
          m_outcome(new QLabel),
          m_completed(new QLabel(tr("Wizard has completed exporting log."))) {
        m_outcome->setObjectName("outcome");
        m_outcome->setTextFormat(Qt::PlainText);
        m_outcome->setWordWrap(true);
        QFont bold = m_outcome->font();
        bold.setBold(true);
        m_outcome->setFont(bold);
        m_completed->setObjectName("completed");
        Form().AddRow(m_outcome);
        Form().AddRow(m_completed);
        Form().AddRow(BindCheck("open", tr("open exported file"), m_open));
    }

    void initializePage() override {
        m_outcome->setText(m_draft.outcome);
        m_completed->setVisible(m_draft.written);
    }

    bool validatePage() override {
        if (m_open && m_draft.written)
            QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(m_draft.file)));
        return true;
    }

private:
    TExportDraft& m_draft;
    QLabel* m_outcome;
    QLabel* m_completed; ///< only below a finished export
    bool m_open = true;
};

} // namespace

void RunExportLogWizard(CAppEnv& env, const CStationDoc& doc, const CTreeNode* selected,
                        const std::function<void()>& flushLog, QWidget* parent) {
    const QDate today = QDate::currentDate();
    TExportDraft draft{.start = env.ExportStartDate().isValid() ? env.ExportStartDate() : today,
                       .end = env.ExportEndDate().isValid() ? env.ExportEndDate() : today,
                       .type = std::clamp(env.ExportType(), 0, 1),
                       .file = env.ExportFile()};
    const THelpTopic topics[] = {THelpTopic{"exp_main.htm#first"}, THelpTopic{"exp_main.htm#second"},
                                 THelpTopic{"exp_main.htm#third"}};
    CWizard wizard(
        QCoreApplication::translate("CExportLogPage3", "Exporting log"),
        [&topics](int page) { return topics[std::clamp(page, 0, 2)]; }, parent);
    wizard.setObjectName("exportLogWizard");
    wizard.setPixmap(QWizard::LogoPixmap, Picture("wizards/export-log").pixmap(40));
    wizard.setOption(QWizard::HaveHelpButton, false);

    const auto run = [&] {
        const auto options = env.Options();
        const std::vector<QDate> days = ExportDays(draft.start, draft.end);
        if (flushLog)
            flushLog();
        try {
            if (draft.type == kSpreadsheet) {
                StartSpreadsheetExport(
                    env.ModuleFolder(), env.WebFolder(),
                    SpreadsheetExportParams(draft.file, options->logging_savefolder, days, draft.services));
                return true;
            }
            bool finished = false;
            std::vector<TLogTrouble> unread;
            const bool ran =
                RunWithProgress(&wizard, QCoreApplication::translate("CExportLogProgressDlg", "Exporting..."),
                                [&](CProgress& progress) {
                                    finished = ExportLogText(
                                        draft.file, options->logging_savefolder, days, draft.services,
                                        QCoreApplication::translate("CExportLogProgressDlg", "MM/dd/yyyy HH:mm:ss"),
                                        &progress, &unread);
                                });
            draft.written = ran && finished;
            draft.outcome = draft.written
                                ? QCoreApplication::translate("CExportLogPage3", "Exporting log complete.")
                                : QCoreApplication::translate("CExportLogPage3", "Exporting log was stopped.");
            if (!unread.empty())
                draft.outcome += "\n\n" + QCoreApplication::translate(
                                              "CExportLogPage3",
                                              "These files of the log could not be read, and the export leaves out "
                                              "what they hold:");
            for (const TLogTrouble& trouble : unread)
                draft.outcome += "\n" + QString::fromStdString(DescribeTrouble(trouble));
        } catch (const CSystemError& error) {
            draft.written = false;
            draft.outcome = QCoreApplication::translate("CExportLogProgressDlg", "Cannot create file.") +
                            QStringLiteral("\n") + QString::fromStdString(error.what());
            if (draft.type == kSpreadsheet) {
                // The runner could not be started; like a started one, this ends the wizard.
                ShowError(&wizard, QString::fromStdString(error.what()));
                return true;
            }
        }
        return true;
    };

    wizard.addPage(new CExportServicesPage(doc, draft, selected));
    wizard.addPage(new CExportFilePage(draft, run));
    wizard.setButtonText(QWizard::CommitButton, wizard.buttonText(QWizard::NextButton));
    wizard.addPage(new CExportDonePage(draft));
    wizard.exec();

    env.SetExportStartDate(draft.start);
    env.SetExportEndDate(draft.end);
    env.SetExportType(draft.type);
    env.SetExportFile(draft.file);
}

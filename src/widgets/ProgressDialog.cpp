#include "widgets/ProgressDialog.h"

#include "widgets/Form.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <thread>

namespace {

constexpr int kBarSteps = 1000;
constexpr std::chrono::milliseconds kRefreshInterval{50};

} // namespace

class CProgressDialog final : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CProgressDialog)

public:
    CProgressDialog(QWidget* parent, const QString& title, CProgress& progress)
        : QDialog(parent),
          m_progress(progress),
          m_text(MakeNote(title)),
          m_bar(new QProgressBar),
          m_stop(MakeButton("stop", tr("Stop"), [this] { reject(); })) {
        setObjectName("progressDialog");
        setWindowTitle(title);
        setMinimumWidth(440);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_text);
        layout->addWidget(m_bar);
        layout->addWidget(m_stop, 0, Qt::AlignRight);

        Refresh();
        connect(&m_timer, &QTimer::timeout, this, &CProgressDialog::Refresh);
        m_timer.start(kRefreshInterval);
    }

    /// Stop, Escape and the close button only ask: the dialog stays until the work has ended.
    void reject() override {
        m_progress.Stop().Raise();
        m_stop->setEnabled(false);
    }

private:
    void Refresh() {
        const auto [text, done, total] = m_progress.State();
        if (!text.isEmpty())
            m_text->setText(text);
        m_bar->setMaximum(total > 0 ? kBarSteps : 0);
        m_bar->setValue(total > 0 ? static_cast<int>(done * kBarSteps / total) : 0);
    }

    CProgress& m_progress;
    QLabel* m_text;
    QProgressBar* m_bar;
    QPushButton* m_stop;
    QTimer m_timer;
};

bool RunWithProgress(QWidget* parent, const QString& title, const std::function<void(CProgress&)>& work) {
    CProgress progress;
    CProgressDialog dialog(parent, title, progress);
    std::exception_ptr failure;
    std::jthread worker([&] {
        const CStopScope scope(progress.Stop());
        try {
            work(progress);
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&dialog, &QDialog::accept, Qt::QueuedConnection);
    });
    // The dialog also ends when the program quits.
    if (dialog.exec() != QDialog::Accepted)
        progress.Stop().Raise();
    worker.join();

    if (failure && !progress.IsStopped())
        std::rethrow_exception(failure);
    return !progress.IsStopped();
}

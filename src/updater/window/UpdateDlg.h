#pragma once

#include "platform/QueuedCall.h"
#include "updater/list/UpdateCheck.h"
#include "updater/list/UpdateConfig.h"
#include "updater/window/UpdateWorker.h"

#include <QCoreApplication>
#include <QDialog>

class CCaptionStatic;
class CProductLibrary;
class CSummaryView;
class QLabel;
class QProgressBar;

/// The updater's window. It asks for the latest update, shows what that brings, and installs it on request.
class CUpdateDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CUpdateDlg)

public:
    explicit CUpdateDlg(const CProductLibrary& product);
    ~CUpdateDlg() override;

    /// While an update is being installed it asks whether to cancel that, and the window stays.
    void reject() override;

private:
    void LayOut();
    void ShowAbout();

    /// What the thread of the check has brought.
    struct TArrival {
        std::optional<TUpdateCheck> check;
        std::optional<std::pair<std::string, std::string>> summary; ///< its address and the page
    };

    void StartCheck();
    void Arrive(const std::function<void(TArrival&)>& fill);
    void OnArrival();
    void OnChecked();
    void Offer(const CUpdateList& list);
    void ShowFailure(const QString& text, const std::string& reason = {});

    void Install();
    void OnWorkerNews();
    void OnProgress(const TProgressInfo& progress);
    void OnFailure(const QString& text, bool mayRetry);
    void OnDone(bool succeeded);
    bool StoreNumber();

    const CProductLibrary& m_product;
    CCaptionStatic* m_caption;
    CSummaryView* m_summary;
    QLabel* m_link;
    QLabel* m_progressText;
    QProgressBar* m_progress;
    QPushButton* m_update;
    QPushButton* m_close;

    std::optional<CUpdateConfig> m_config;
    TUpdateCheck m_check{};
    CStopSignal m_closing;

    // The threads hand over under a lock of our own, which TSan sees as it does not see Qt's.
    std::mutex m_arrivalMutex;
    TArrival m_arrival;
    CQueuedCall m_arrived{[this] { OnArrival(); }};
    CQueuedCall m_workerNews{[this] { OnWorkerNews(); }};
    std::jthread m_checker;
    std::unique_ptr<CUpdateWorker> m_worker;
};

#pragma once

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

    void StartCheck();
    void OnChecked();
    void Offer(const CUpdateList& list);
    void ShowFailure(const QString& text, const std::string& reason = {});

    void Install();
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
    std::jthread m_checker;
    std::unique_ptr<CUpdateWorker> m_worker;
};

#pragma once

#include "reports/generation/ReportJob.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CClock;
class CProgress;
class CStationDoc;

/// Makes the stored report tasks on their days. It looks at once and then every minute; when the local day
/// has changed since its last look (the first look counts as a new day), it writes out the cached polls and
/// starts every task that is due, each on a thread of its own. Lives on the user-interface thread, which alone
/// reads the model and the probe objects; the runs get copies.
class CReportScheduler : public QObject {
public:
    /// `flushLog` writes out the polls that are still cached.
    CReportScheduler(CStationDoc& doc, CClock& clock, std::function<void()> flushLog, RunPageTemplate runTemplate);
    /// Stops the runs before their next graph and waits for them.
    ~CReportScheduler() override;

    void Start();

    /// One look. Returns the number of runs it started.
    int Check();

    /// Waits until every run started so far has ended.
    void WaitForRuns();

    /// The first day that a task due on `today`, or a run that has not ended, reads; nothing when none does.
    std::optional<QDate> FirstDayToRead(QDate today) const;

private:
    struct TRun {
        std::unique_ptr<CProgress> progress;
        std::shared_ptr<std::atomic<bool>> ended; ///< set by the run as its last step
        QDate firstDay;
        std::jthread thread;
    };

    void Launch(TReportJob job, QDate firstDay);

    CStationDoc& m_doc;
    CClock& m_clock;
    std::function<void()> m_flushLog;
    RunPageTemplate m_runTemplate;
    QTimer m_timer;
    QDate m_lastDay;
    std::vector<TRun> m_runs;
};

#include "reports/generation/ReportScheduler.h"

#include "core/model/StationDoc.h"
#include "core/settings/AppEnv.h"
#include "platform/Clock.h"
#include "platform/Notice.h"
#include "platform/Progress.h"

#include <QDateTime>

#include <chrono>

namespace {

constexpr std::chrono::minutes kLookInterval{1};

QDate LocalDay(CClock::WallTime time) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    return QDateTime::fromSecsSinceEpoch(seconds).date();
}

} // namespace

CReportScheduler::CReportScheduler(CStationDoc& doc, CClock& clock, std::function<void()> flushLog,
                                   RunPageTemplate runTemplate)
    : m_doc(doc), m_clock(clock), m_flushLog(std::move(flushLog)), m_runTemplate(std::move(runTemplate)) {
    m_timer.setInterval(kLookInterval);
    connect(&m_timer, &QTimer::timeout, this, [this] { Check(); });
}

CReportScheduler::~CReportScheduler() {
    for (TRun& run : m_runs)
        run.progress->Stop().Raise();
    WaitForRuns();
}

void CReportScheduler::Start() {
    Check();
    m_timer.start();
}

int CReportScheduler::Check() {
    const QDate today = LocalDay(m_clock.Now());
    if (today == m_lastDay)
        return 0;
    m_lastDay = today;
    // A run that has ended is joined at once, so that a station that runs for months keeps no finished threads.
    std::erase_if(m_runs, [](TRun& run) { return run.ended->load(); });
    if (m_flushLog)
        m_flushLog();

    int started = 0;
    const auto options = m_doc.Env().Options();
    for (const auto& [id, task] : m_doc.ReportTasks()) {
        const std::optional<QDate> start = ScheduledStartDate(task.rpttype, today);
        // The table may hold a document type that no run knows; such a task makes no report.
        const int format = static_cast<int>(task.doctype);
        if (!start || format < 0 || format > static_cast<int>(ReportFormat::PowerPoint))
            continue;
        TReportJob job = MakeReportJob(*options, task.rpttype, task.doctype, *start);
        job.fromWizard = false;
        FillReportServices(job, m_doc, ParseIdList(task.idlist));
        Launch(std::move(job), *start);
        ++started;
    }
    return started;
}

void CReportScheduler::WaitForRuns() {
    for (TRun& run : m_runs)
        if (run.thread.joinable())
            run.thread.join();
    m_runs.clear();
}

std::optional<QDate> CReportScheduler::FirstDayToRead(QDate today) const {
    std::optional<QDate> first;
    const auto take = [&first](QDate day) { first = first ? std::min(*first, day) : day; };
    for (const auto& [id, task] : m_doc.ReportTasks()) {
        if (const std::optional<QDate> start = ScheduledStartDate(task.rpttype, today))
            take(*start);
    }
    for (const TRun& run : m_runs) {
        if (!run.ended->load())
            take(run.firstDay);
    }
    return first;
}

void CReportScheduler::Launch(TReportJob job, QDate firstDay) {
    auto progress = std::make_unique<CProgress>();
    const TReportPlace place = ReportPlaceOf(m_doc.Env(), job.format);
    auto ended = std::make_shared<std::atomic<bool>>(false);
    std::jthread thread([job = std::move(job), place, runTemplate = m_runTemplate, progress = progress.get(), ended] {
        try {
            if (job.format == ReportFormat::Html)
                RunHtmlReport(job, place, runTemplate, progress);
            else
                StartDocumentReport(job, place, progress);
        } catch (const CReportError& error) {
            PostNotice(QString::fromStdString(error.what()), TNotice::Level::Error);
        }
        *ended = true;
    });
    m_runs.push_back({std::move(progress), std::move(ended), firstDay, std::move(thread)});
}

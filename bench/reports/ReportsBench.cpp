// A monthly HTML report of 100 services polled every minute: 31 days of 144,000 records each; and a summary page.

#include "Bench.h"
#include "base/Dates.h"
#include "logstore/PollingLog.h"
#include "platform/Folders.h"
#include "reports/generation/ReportJob.h"

#include <fmt/format.h>
#include <sys/resource.h>

namespace {

constexpr int kServices = 100;
constexpr int kPollsADay = 1440;
const QDate kMonth{2026, 3, 1};

const std::filesystem::path& Logs() {
    static const CTemporaryFolder folder;
    static const bool written = [] {
        for (QDate day = kMonth; day.month() == kMonth.month(); day = day.addDays(1)) {
            CPollingLog log;
            log.Open(DayFilesOf(folder.Path(), day), CPollingLog::Mode::Write);
            const double midnight = *SystemTimeToDate({day, QTime(0, 0)});
            for (int poll = 0; poll < kPollsADay; ++poll)
                for (int service = 1; service <= kServices; ++service)
                    log.Add(TPollingLog{midnight + poll / 1440.0, service, poll % 97 == 0 ? 3 : 1, 20 + poll % 90,
                                        "200", "OK"});
            log.Close();
        }
        return true;
    }();
    (void)written;
    return folder.Path();
}

TReportJob Job(int services, const std::filesystem::path& folder) {
    TReportJob job;
    job.type = ReportPeriod::Monthly;
    job.startDate = kMonth;
    job.folder = folder;
    job.chartColor = 0xffffff;
    job.plotAreaColor = 0xf5f7fa;
    job.yAxisColor = 0x44546a;
    job.textColor = 0x44546a;
    job.symbolIndex = 4;
    job.symbolSize = 5;
    job.plugins = "HTTP:Response time:0:ms;";
    for (int service = 1; service <= services; ++service) {
        job.ids += fmt::format("{}:0;", service);
        job.groups += fmt::format("Group {};", service / 10);
        job.devices += fmt::format("server-{};", service);
    }
    return job;
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long g_peakAfterFew = 0;
long g_peakAfterAll = 0;

void Report(benchmark::State& state, int services) {
    const TReportPlace place{.webFolder = ProgramFolder() / "shared-en", .logFolder = Logs()};
    for (auto _ : state) {
        const CTemporaryFolder out;
        if (!RunHtmlReport(Job(services, out / "Monthly_03012026_HTML"), place, RunLumTemplate, nullptr))
            state.SkipWithError("the report was not made");
    }
    (services == kServices ? g_peakAfterAll : g_peakAfterFew) = PeakKilobytes();
}

void MonthlyReportOfTenServices(benchmark::State& state) {
    Report(state, 10);
}

void MonthlyReportOfAHundredServices(benchmark::State& state) {
    Report(state, kServices);
}

/// The yardstick: reading every record of the month once, as the report must.
void ReadTheMonth(benchmark::State& state) {
    for (auto _ : state) {
        int64_t count = 0;
        for (QDate day = kMonth; day.month() == kMonth.month(); day = day.addDays(1)) {
            CPollingLog log;
            log.Open(DayFilesOf(Logs(), day), CPollingLog::Mode::ReadOnly);
            for (int service = 1; service <= kServices; ++service) {
                TPollingLog poll;
                TLogPosition position;
                for (bool more = log.GetFirst(service, poll, position); more; more = log.GetNext(poll, position))
                    count += poll.rtt >= 0;
            }
        }
        if (count != int64_t{31} * kPollsADay * kServices)
            state.SkipWithError("records are missing");
    }
}

/// The summary of a service with rows as a probe lists them, from its template to the page.
void SummaryPage(benchmark::State& state) {
    const CTemporaryFolder out;
    CTemplateParams params;
    params.AddInt("_DBID", 12);
    params.AddString("_Title", "HTTP");
    params.AddString("_GroupName", "Web");
    params.AddString("_DeviceName", "front");
    params.AddString("_PluginName", "HTTP");
    for (const char* list : {"Schedule", "Alert", "Service"}) {
        for (int row = 1; row <= 8; ++row) {
            params.AddString(fmt::format("{}Name{}", list, row), "Setting");
            params.AddString(fmt::format("{}Value{}", list, row), "A value of some length");
        }
        params.AddInt(fmt::format("{}Count", list), 9);
    }
    const std::string query = params.ToQueryString();
    for (auto _ : state)
        RunLumTemplate(ProgramFolder() / "shared-en" / "InfoService.lum", out / "display.html", query);
}

BENCHMARK(SummaryPage)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTheMonth)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MonthlyReportOfTenServices)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MonthlyReportOfAHundredServices)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

void JudgeFigures() {
    ExpectAtMost("a monthly report of 100 services", Seconds("MonthlyReportOfAHundredServices"), 15, "s");
    ExpectAtMost("reading the month beside it", Seconds("ReadTheMonth"), 15, "s");
    ExpectAtMost("a summary page", Seconds("SummaryPage") * 1000, 30, "ms");
    ExpectAtMost("memory that 90 more services add", (g_peakAfterAll - g_peakAfterFew) / 1024.0, 64, "MB");
}

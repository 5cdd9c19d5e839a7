#include "base/Dates.h"
#include "core/fixture/TestCore.h"
#include "core/model/DeviceNode.h"
#include "core/model/ServiceNode.h"
#include "core/model/StationDoc.h"
#include "logstore/PollingLog.h"
#include "platform/Deadline.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Progress.h"
#include "reports/generation/ReportJob.h"
#include "reports/generation/ReportScheduler.h"
#include "script/report/ReportDocument.h"
#include "support/Browser.h"
#include "support/Sandbox.h"

#include <QImage>

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <thread>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

TEST(ReportMenu, GivesEachRunOfAGroupAndServerAFolderThatLeadsToItsFirstService) {
    TReportJob job;
    job.ids = "12:0;13:1;20:0;21:0;";
    job.groups = "Web;Web;Shop;Shop;";
    job.devices = "front;front;front;db\"</script>;";
    job.plugins = "HTTP:Response time:0:ms;PING:Round trip:0:ms;";
    EXPECT_EQ(ReportMenuScript(job),
              "foldersTree = gFld(\"Quorvane\", \"contents.htm\", 0)\r\n"
              "\tSG0 = insFld(foldersTree, gFld(\"Web\", \"contents.htm#12\", 1))\r\n"
              "\t\tD0 = insFld(SG0, gFld(\"front\", \"contents.htm#12\", 2))\r\n"
              "\t\t\tinsDoc(D0, gLnk(0, \"HTTP\", \"contents.htm#12\"))\r\n"
              "\t\t\tinsDoc(D0, gLnk(0, \"PING\", \"contents.htm#13\"))\r\n"
              "\tSG1 = insFld(foldersTree, gFld(\"Shop\", \"contents.htm#20\", 1))\r\n"
              "\t\tD1 = insFld(SG1, gFld(\"front\", \"contents.htm#20\", 2))\r\n"
              "\t\t\tinsDoc(D1, gLnk(0, \"HTTP\", \"contents.htm#20\"))\r\n"
              "\t\tD2 = insFld(SG1, gFld(\"db\\u0022\\u003c/script\\u003e\", \"contents.htm#21\", 2))\r\n"
              "\t\t\tinsDoc(D2, gLnk(0, \"HTTP\", \"contents.htm#21\"))\r\n");
}

TEST(ReportJob, NamesItsFolderMonthFirstAndWritesTheChartColourBothWays) {
    EXPECT_EQ(ReportFolderName(ReportPeriod::Weekly, ReportFormat::Word, QDate(2026, 3, 8)), "Weekly_03082026_WORD");
    EXPECT_EQ(ReportFolderName(ReportPeriod::Monthly, ReportFormat::Html, QDate(2026, 11, 1)), "Monthly_11012026_HTML");
    TReportJob job;
    job.chartColor = 0x332211;
    job.startDate = QDate(2026, 3, 5);
    EXPECT_THAT(HtmlPageParams(job, "").ToQueryString(), HasSubstr("bcolor=%23332211"));
    job.format = ReportFormat::Word;
    EXPECT_THAT(DocumentParams(job, "/logs", "/t.doc").ToQueryString(), HasSubstr("bcolor=1122867"));
    EXPECT_THAT(DocumentParams(job, "/logs", "/t.doc").ToQueryString(), HasSubstr("newwindow=yes"));
    job.fromWizard = false;
    EXPECT_THAT(DocumentParams(job, "/logs", "/t.doc").ToQueryString(), HasSubstr("newwindow=no"));
}

TEST(ReportJob, TakesTheFirstFolderThatNoOtherRunHasMade) {
    const CTemporaryFolder folder;
    TReportJob job;
    job.folder = folder.Path() / "deep" / "er" / "Daily_03052026_HTML";
    MakeUniqueReportFolder(job);
    EXPECT_EQ(job.folder, folder.Path() / "deep" / "er" / "Daily_03052026_HTML");
    job.folder = folder.Path() / "deep" / "er" / "Daily_03052026_HTML";
    WriteFileAtomically(folder.Path() / "deep" / "er" / "Daily_03052026_HTML (1)", "a file in the way");
    MakeUniqueReportFolder(job);
    EXPECT_EQ(job.folder, folder.Path() / "deep" / "er" / "Daily_03052026_HTML (2)");
    EXPECT_TRUE(fs::is_directory(job.folder));

    job.folder = "/proc/none/Daily_03052026_HTML";
    EXPECT_THROW(MakeUniqueReportFolder(job), CReportError);
}

TEST(ReportSchedule, StepsByTheCalendar) {
    struct TCase {
        ReportPeriod type;
        QDate today;
        std::optional<QDate> start;
    };
    const TCase cases[] = {
        {ReportPeriod::Daily, QDate(2026, 3, 30), QDate(2026, 3, 29)}, // the day after summer time began
        {ReportPeriod::Daily, QDate(2026, 3, 1), QDate(2026, 2, 28)},
        {ReportPeriod::Weekly, QDate(2026, 3, 29), QDate(2026, 3, 22)}, // a Sunday
        {ReportPeriod::Weekly, QDate(2026, 3, 30), std::nullopt},
        {ReportPeriod::Monthly, QDate(2026, 4, 1), QDate(2026, 3, 1)},
        {ReportPeriod::Monthly, QDate(2026, 1, 1), QDate(2025, 12, 1)},
        {ReportPeriod::Monthly, QDate(2026, 4, 2), std::nullopt},
    };
    for (const auto& [type, today, start] : cases)
        EXPECT_EQ(ScheduledStartDate(type, today), start) << today.toString().toStdString();
}

/// The station's model with a day's log of two servers, one named like markup, and the delivered templates.
class Reports : public testing::Test, public CTestCore {
protected:
    Reports() {
        CDeviceNode* odd = Doc().AddDevice({.groupName = "Web", .name = "a\"<b>;c", .address = "10.0.0.2"});
        m_first = &AddService("10.0.0.1", kTestProbe, "Web");
        m_second = Doc().CreateService(*odd, kTestProbe);
        m_job = MakeReportJob(*Env().Options(), ReportPeriod::Daily, ReportFormat::Html, kDay);
        m_job.folder = m_reports.Path() / "Daily_03052026_HTML";
        m_place = ReportPlaceOf(Env(), ReportFormat::Html);
    }

    /// Polls every ten minutes from 08:00; every fourth fails.
    void WriteDay(int serviceId, int count, int firstValue) {
        CreateFolders(LogFolder());
        CPollingLog log;
        ASSERT_TRUE(log.Open(DayFilesOf(LogFolder(), kDay), CPollingLog::Mode::Write));
        for (int i = 0; i < count; ++i) {
            TPollingLog record;
            record.pollTime = *SystemTimeToDate({kDay, QTime(8, 0).addSecs(600 * i)});
            record.serviceId = serviceId;
            record.status = i % 4 == 3 ? 3 : 1;
            record.rtt = firstValue + i;
            record.SetCode("200");
            ASSERT_TRUE(log.Add(record));
        }
        ASSERT_TRUE(log.Close());
    }

    static inline const QDate kDay{2026, 3, 5};
    CTemporaryFolder m_reports;
    CServiceNode* m_first = nullptr;
    CServiceNode* m_second = nullptr;
    TReportJob m_job;
    TReportPlace m_place;
};

TEST_F(Reports, AnHtmlReportShowsEachServicesGraphAndFigures) {
    WriteDay(m_first->Id(), 8, 100); // values 100..107, failures at 103 and 107
    FillReportServices(m_job, Doc(), std::array{m_first->Id(), 9999, m_second->Id()});
    EXPECT_EQ(m_job.devices, "10.0.0.1;a\"<b> c;") << "a deleted service is left out; no \";\" splits a label";

    const auto page = RunHtmlReport(m_job, m_place, RunLumTemplate, nullptr);
    ASSERT_TRUE(page);
    const fs::path folder = page->parent_path();
    for (const char* file : ReportStaticFiles())
        EXPECT_TRUE(fs::exists(folder / file)) << file;
    const QImage graph(QString::fromStdString((folder / (std::to_string(m_first->Id()) + ".png")).string()));
    EXPECT_EQ(graph.width(), 760);
    EXPECT_FALSE(fs::exists(folder / (std::to_string(m_second->Id()) + ".png"))) << "not polled that day";

    const std::string contents = ReadFile(folder / "contents.htm");
    // 8 polls, 2 failures, 75 %; of the six that succeeded: 100, 101, 102, 104, 105, 106.
    EXPECT_THAT(contents,
                HasSubstr(R"(<td class="number">8</td><td class="number">2</td><td class="number low">75.00 %</td>)"));
    EXPECT_THAT(
        contents,
        HasSubstr(
            R"(<td class="number">100 milliseconds</td><td class="number">103.0 milliseconds</td><td class="number">106 milliseconds</td>)"));
    EXPECT_THAT(contents, HasSubstr("a&quot;&lt;b&gt; c"));
    EXPECT_THAT(contents, Not(HasSubstr("<b>")));
    EXPECT_THAT(contents, HasSubstr(R"(<img src="nodata.png")"));
    EXPECT_THAT(ReadFile(folder / "menucontents.js"), HasSubstr("gFld(\"a\\u0022\\u003cb\\u003e c\""));

    EXPECT_THAT(MissingFiles(folder / "report.htm"), IsEmpty());
    const std::string tree = BrowserDom(folder / "left_menu.htm");
    EXPECT_THAT(tree, Not(HasSubstr("Uncaught")));
    for (const CServiceNode* service : {m_first, m_second})
        EXPECT_THAT(tree, HasSubstr(fmt::format(R"(href="contents.htm#{}")", service->Id())));
    if (const char* shots = getenv("QUORVANE_SHOTS"))
        fs::copy(folder, fs::path(shots) / "report",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

TEST_F(Reports, DeliversItsPicturesCompressed) {
    // Every report folder gets them; drawn flat, each takes far less than a byte a pixel.
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(m_place.webFolder / "report")) {
        if (entry.path().extension() != ".png")
            continue;
        const QImage image(QString::fromStdString(entry.path().string()));
        ASSERT_FALSE(image.isNull()) << entry.path();
        EXPECT_LT(entry.file_size(), static_cast<uintmax_t>(image.width()) * image.height()) << entry.path();
        ++pictures;
    }
    EXPECT_GE(pictures, 5);
}

TEST_F(Reports, ATemplateThatFailsEndsTheRunWithItsDescription) {
    FillReportServices(m_job, Doc(), std::array{m_first->Id()});
    const RunPageTemplate failing = [](const fs::path&, const fs::path&, const std::string&) {
        throw std::runtime_error("Type mismatch in graph.lum");
    };
    try {
        RunHtmlReport(m_job, m_place, failing, nullptr);
        FAIL() << "the run went on";
    } catch (const CReportError& error) {
        EXPECT_STREQ(error.what(), "Type mismatch in graph.lum");
    }
    EXPECT_FALSE(fs::exists(m_job.folder / "contents.htm"));
}

TEST_F(Reports, AStoppedRunWritesNoPage) {
    FillReportServices(m_job, Doc(), std::array{m_first->Id(), m_second->Id()});
    CProgress progress;
    int graphs = 0;
    const RunPageTemplate counting = [&](const fs::path&, const fs::path&, const std::string&) {
        ++graphs;
        progress.Stop().Raise();
    };
    EXPECT_FALSE(RunHtmlReport(m_job, m_place, counting, &progress));
    EXPECT_EQ(graphs, 1) << "the graph in progress is finished, no further one";
    EXPECT_FALSE(fs::exists(m_job.folder / "menucontents.js"));
}

/// Waits for `file` to appear and gives what it holds, or nothing after two minutes.
std::string WhenWritten(const fs::path& file) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline && !fs::exists(file))
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return fs::exists(file) ? ReadFile(file) : std::string();
}

TEST_F(Reports, ADocumentReportFromTheWizardIsOpenedOnceItIsWritten) {
    WriteDay(m_first->Id(), 4, 10);
    for (const ReportFormat format : {ReportFormat::Word, ReportFormat::PowerPoint}) {
        // The stand-in opener notes what it was asked to open and how large that was then.
        const CTemporaryFolder opener;
        const fs::path opened = opener.Path() / "opened";
        WriteFileAtomically(
            opener.Path() / "open",
            fmt::format("#!/bin/sh\nstat -c '%s %n' \"$1\" > '{0}.part' && mv '{0}.part' '{0}'\n", opened.string()),
            0755);
        setenv("QUORVANE_OPENER", (opener.Path() / "open").c_str(), 1);
        TReportJob job = MakeReportJob(*Env().Options(), ReportPeriod::Daily, format, kDay);
        job.folder = m_reports.Path() / (format == ReportFormat::Word ? "word" : "slides");
        FillReportServices(job, Doc(), std::array{m_first->Id()});
        const TReportPlace place = ReportPlaceOf(Env(), format);
        const fs::path document = StartDocumentReport(job, place);

        const std::string seen = WhenWritten(opened);
        unsetenv("QUORVANE_OPENER");
        ASSERT_THAT(seen, HasSubstr(" " + document.string() + "\n"));
        EXPECT_NE(std::stoull(seen), fs::file_size(place.documentTemplate)) << "opened before it was written";
    }
}

TEST_F(Reports, ADocumentRunStoppedOnceTheDocumentIsCopiedStartsNoRunner) {
    TReportJob job = MakeReportJob(*Env().Options(), ReportPeriod::Daily, ReportFormat::Word, kDay);
    job.folder = m_reports.Path() / "word";
    FillReportServices(job, Doc(), std::array{m_first->Id()});
    TReportPlace place = ReportPlaceOf(Env(), ReportFormat::Word);
    // No runner is there, so a run that tries to start it fails.
    const CTemporaryFolder noPrograms;
    place.programFolder = noPrograms.Path();
    EXPECT_THROW(StartDocumentReport(job, place), CReportError);

    CProgress progress;
    progress.Stop().Raise();
    const fs::path document = StartDocumentReport(job, place, &progress);
    EXPECT_EQ(document.parent_path(), m_reports.Path() / "word (1)");
    EXPECT_EQ(fs::file_size(document), fs::file_size(place.documentTemplate)) << "the copy stays";
}

/// The local time of Berlin, for runs around its clock changes.
struct TBerlin {
    TBerlin() {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
    }
};

class ScheduledReports : public TBerlin, public Reports {};

TEST_F(ScheduledReports, AMonthlyTaskReportsOnTheLastMonthByTheCalendar) {
    WriteDay(m_first->Id(), 4, 10);
    const int deleted = AddService("10.0.0.3").Id();
    ASSERT_GT(Doc().AddReportTask({"Bob's", "", ReportPeriod::Monthly, ReportFormat::Html,
                                   FormatIdList(std::array{m_first->Id(), deleted, m_second->Id()})}),
              0);
    ASSERT_TRUE(Doc().DeleteNode(*Doc().FindService(deleted)));
    ASSERT_GT(Doc().AddReportTask(
                  {"Daily", "", ReportPeriod::Daily, ReportFormat::Html, FormatIdList(std::array{m_first->Id()})}),
              0);

    Clock().SetLocalTime("2026-04-01T00:00:30");
    int flushes = 0;
    CReportScheduler scheduler(
        Doc(), Clock(), [&] { ++flushes; }, RunLumTemplate);
    EXPECT_EQ(scheduler.Check(), 2);
    EXPECT_EQ(scheduler.Check(), 0) << "once a day";
    scheduler.WaitForRuns();
    EXPECT_EQ(flushes, 1);

    const fs::path saved = Env().Options()->report_savefolder;
    const fs::path monthly = saved / "Monthly_03012026_HTML";
    EXPECT_TRUE(fs::exists(saved / "Daily_03312026_HTML" / "contents.htm"));
    ASSERT_TRUE(fs::exists(monthly / "contents.htm"));
    EXPECT_TRUE(fs::exists(monthly / (std::to_string(m_first->Id()) + ".png")));
    const std::string menu = ReadFile(monthly / "menucontents.js");
    EXPECT_THAT(menu, Not(HasSubstr("#" + std::to_string(deleted) + "\"")));
    EXPECT_THAT(menu, HasSubstr("#" + std::to_string(m_second->Id()) + "\""));

    Clock().SetLocalTime("2026-04-02T00:01:00");
    EXPECT_EQ(scheduler.Check(), 1) << "only the daily task";
}

TEST_F(ScheduledReports, ArchivingKeepsTheDaysThatAMonthlyTaskStillReads) {
    ASSERT_GT(Doc().AddReportTask(
                  {"Bob's", "", ReportPeriod::Monthly, ReportFormat::Html, FormatIdList(std::array{m_first->Id()})}),
              0);
    CreateFolders(LogFolder());
    for (const char* name : {"20260630.log", "20260701.log", "20260701e.log", "20260703.log"})
        WriteFileAtomically(LogFolder() / name, name);
    CReportScheduler scheduler(Doc(), Clock(), {}, RunLumTemplate);
    CPollingLogWriter& writer = Monitoring().LogWriter();
    writer.KeepDaysToRead([&](QDate today) { return scheduler.FirstDayToRead(today); });
    const auto kept = [&] {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(LogFolder()))
            names.insert(entry.path().filename());
        return names;
    };

    // The 1st of July is 31 days old, one more than the options keep, and the report of July has yet to run.
    Clock().SetLocalTime("2026-08-01T00:00:30");
    writer.ArchiveOldLogs();
    EXPECT_THAT(kept(), testing::ElementsAre("20260701.log", "20260701e.log", "20260703.log"));
    Clock().SetLocalTime("2026-08-02T00:00:30");
    writer.ArchiveOldLogs();
    EXPECT_THAT(kept(), testing::ElementsAre("20260703.log"));
}

TEST_F(ScheduledReports, ATaskOfATypeThatNoRunKnowsMakesNoReport) {
    const std::string ids = FormatIdList(std::array{m_first->Id()});
    ASSERT_GT(Doc().AddReportTask({"format", "", ReportPeriod::Daily, static_cast<ReportFormat>(3), ids}), 0);
    ASSERT_GT(Doc().AddReportTask({"period", "", static_cast<ReportPeriod>(-1), ReportFormat::Html, ids}), 0);
    Clock().SetLocalTime("2026-04-01T00:00:30");
    CReportScheduler scheduler(Doc(), Clock(), {}, RunLumTemplate);
    EXPECT_EQ(scheduler.Check(), 0);
    scheduler.WaitForRuns();
    EXPECT_FALSE(fs::exists(Env().Options()->report_savefolder));
}

/// Waits for the detached runner to replace the copied template, then reads the document back as flat ODF.
std::string MadeDocument(const fs::path& document, uintmax_t templateSize) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline &&
           (!fs::exists(document) || fs::file_size(document) == templateSize))
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const CTemporaryFolder back;
    RunProcess({.program = "soffice",
                .arguments = {"--headless", "--norestore", "-env:UserInstallation=file://" + (back / "p").string(),
                              "--convert-to", "fodt", "--outdir", back.Path().string(), document.string()}},
               CDeadline(std::chrono::seconds(120)));
    const fs::path flat = back / (document.stem().string() + ".fodt");
    return fs::exists(flat) ? ReadFile(flat) : std::string();
}

size_t Count(std::string_view text, std::string_view part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(ScheduledReports, AMonthlyWordTaskMakesADocumentWithAGraphForEachRemainingService) {
    WriteDay(m_first->Id(), 4, 10);
    const int deleted = AddService("10.0.0.3").Id();
    ASSERT_GT(Doc().AddReportTask({"Bob's", "", ReportPeriod::Monthly, ReportFormat::Word,
                                   FormatIdList(std::array{m_first->Id(), deleted, m_second->Id()})}),
              0);
    ASSERT_TRUE(Doc().DeleteNode(*Doc().FindService(deleted)));
    Clock().SetLocalTime("2026-04-01T00:00:30");
    CReportScheduler scheduler(Doc(), Clock(), {}, RunLumTemplate);
    EXPECT_EQ(scheduler.Check(), 1);
    scheduler.WaitForRuns();

    const fs::path folder = fs::path(Env().Options()->report_savefolder) / "Monthly_03012026_WORD";
    const std::string document = MadeDocument(folder / "report.doc", fs::file_size(Env().Options()->report_wordtemp));
    EXPECT_EQ(Count(document, "<draw:image"), 2U);
    EXPECT_TRUE(fs::exists(folder / (std::to_string(m_first->Id()) + ".png")));
    EXPECT_FALSE(fs::exists(folder / (std::to_string(m_second->Id()) + ".png")))
        << "the service that was not polled shows the no-data picture, not an empty graph";
    EXPECT_EQ(ReadFile(folder / "nodata.png"), ReadFile(m_place.webFolder / "report" / "nodata.png"));
    const std::pair<const char*, size_t> texts[] = {
        {"Monthly report", 1}, {"a&quot;&lt;b&gt; c", 2}, {"Nothing was polled in this period.", 1}, {"75.00 %", 1}};
    for (const auto& [text, count] : texts)
        EXPECT_EQ(Count(document, text), count) << text;
    if (const char* shots = getenv("QUORVANE_SHOTS"))
        fs::copy(folder, fs::path(shots) / "word-report",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

TEST(SlideRows, StandAsOneTableBelowTheLinesBeforeThem) {
    CDocumentContent content;
    content.Page("Monthly report");
    content.Paragraph("Period: 2026-03-01");
    content.Row({"Server", "Service"}, true);
    content.Row({"a<b", "PING"});
    content.Page("PING - a<b");
    content.Paragraph("Nothing was polled in this period.");
    const std::string slides = content.FlatOdf(CDocumentContent::Kind::Presentation);
    const size_t second = slides.find("<draw:page", slides.find("<draw:page") + 1);
    ASSERT_NE(second, std::string::npos);
    const std::string first = slides.substr(0, second);
    EXPECT_EQ(Count(first, "<table:table>"), 1U);
    EXPECT_EQ(Count(first, "<table:table-row>"), 2U);
    EXPECT_EQ(Count(first, "<table:table-cell "), 4U);
    EXPECT_THAT(first, HasSubstr(">a&lt;b</text:p></table:table-cell>"));
    EXPECT_LT(first.find("Period: 2026-03-01"), first.find("<table:table>"));
    EXPECT_EQ(slides.find("<table:table", second), std::string::npos);
}

} // namespace

#include "reports/generation/LogExport.h"

#include "base/Dates.h"
#include "base/Text.h"
#include "logstore/PollingLog.h"
#include "platform/Deadline.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Process.h"
#include "platform/Progress.h"
#include "script/report/ReportDocument.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

/// The XML without the blanks and line breaks between its tags.
std::string WithoutIndent(std::string_view xml) {
    std::string compact;
    for (size_t i = 0; i < xml.size(); ++i) {
        if (xml[i] == '>') {
            size_t next = i + 1;
            while (next < xml.size() && (xml[next] == ' ' || xml[next] == '\n'))
                ++next;
            compact += '>';
            if (next < xml.size() && xml[next] == '<') {
                i = next - 1;
                continue;
            }
            continue;
        }
        compact += xml[i];
    }
    return compact;
}

/// Polling logs in Berlin, where summer time began on 29 March 2026.
class LogExport : public testing::Test {
protected:
    LogExport() {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        CreateFolders(m_logs.Path());
    }

    void Write(QDate day, std::initializer_list<std::pair<QTime, const char*>> polls, int serviceId = 7) {
        CPollingLog log;
        ASSERT_TRUE(log.Open(DayFilesOf(m_logs.Path(), day), CPollingLog::Mode::Write));
        for (const auto& [time, message] : polls) {
            TPollingLog record;
            record.pollTime = *SystemTimeToDate({day, time});
            record.serviceId = serviceId;
            record.status = 1;
            record.rtt = time.hour();
            record.SetCode("200");
            record.retMsg = message;
            ASSERT_TRUE(log.Add(record));
        }
        ASSERT_TRUE(log.Close());
    }

    const std::vector<TExportService> m_services{{7, "web\tfront", "HTTP"}};
    CTemporaryFolder m_logs;
    CTemporaryFolder m_out;
};

TEST_F(LogExport, ExportsEveryRecordOfTheDaysAcrossAClockChangeOnce) {
    Write(QDate(2026, 3, 28), {{QTime(23, 30), "one"}});
    Write(QDate(2026, 3, 29), {{QTime(1, 30), "two"}, {QTime(3, 30), "three\r\nlines"}, {QTime(23, 59), "four"}});
    Write(QDate(2026, 3, 30), {{QTime(0, 0), "five"}});
    Write(QDate(2026, 3, 31), {{QTime(0, 0), "not in the range"}});

    const auto days = ExportDays(QDate(2026, 3, 28), QDate(2026, 3, 30));
    ASSERT_EQ(days.size(), 3U);
    const fs::path file = m_out / "log.txt";
    CProgress progress;
    ASSERT_TRUE(ExportLogText(file, m_logs.Path(), days, m_services, "yyyy-MM-dd HH:mm:ss", &progress));
    EXPECT_THAT(Split(ReadFile(file), '\n'),
                ElementsAre("Time\tServer\tService\tRTT(ms)\tStatus\tReply code\tReply message\r",
                            "2026-03-28 23:30:00\tweb front\tHTTP\t23\t1\t200\tone\r",
                            "2026-03-29 01:30:00\tweb front\tHTTP\t1\t1\t200\ttwo\r",
                            "2026-03-29 03:30:00\tweb front\tHTTP\t3\t1\t200\tthree  lines\r",
                            "2026-03-29 23:59:00\tweb front\tHTTP\t23\t1\t200\tfour\r",
                            "2026-03-30 00:00:00\tweb front\tHTTP\t0\t1\t200\tfive\r", ""));
    EXPECT_EQ(progress.State().done, 5);
}

TEST_F(LogExport, AStopBeforeTheWritingMakesNoFile) {
    Write(QDate(2026, 3, 28), {{QTime(23, 30), "one"}});
    CProgress progress;
    progress.Stop().Raise();
    EXPECT_FALSE(ExportLogText(m_out / "log.txt", m_logs.Path(), ExportDays(QDate(2026, 3, 28), QDate(2026, 3, 28)),
                               m_services, "yyyy", &progress));
    EXPECT_FALSE(fs::exists(m_out / "log.txt"));
    EXPECT_TRUE(ExportDays(QDate(2026, 3, 2), QDate(2026, 3, 1)).empty());
}

TEST_F(LogExport, ASpreadsheetKeepsEveryCellAsText) {
    Write(QDate(2026, 3, 29), {{QTime(1, 30), "=1+1"}, {QTime(3, 30), "tab\there"}});
    const fs::path file = m_out / "log.xls";
    const CTemplateParams params =
        SpreadsheetExportParams(file, m_logs.Path(), ExportDays(QDate(2026, 3, 29), QDate(2026, 3, 29)), m_services);
    const TProcessResult run =
        RunProcess({.program = ProgramFolder() / "lumscript",
                    .arguments = {"-lum", (ProgramFolder() / "shared-en" / "report" / "export.lum").string(), "-param",
                                  params.ToQueryString()}},
                   CDeadline(std::chrono::seconds(120)));
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput;

    const CTemporaryFolder back;
    RunProcess({.program = "soffice",
                .arguments = {"--headless", "--norestore", "-env:UserInstallation=file://" + (back / "p").string(),
                              "--convert-to", "fods", "--outdir", back.Path().string(), file.string()}},
               CDeadline(std::chrono::seconds(120)));
    const std::string sheet = WithoutIndent(ReadFile(back / "log.fods"));
    EXPECT_THAT(sheet, HasSubstr(R"(office:value-type="string" calcext:value-type="string"><text:p>=1+1</text:p>)"));
    EXPECT_THAT(sheet, Not(HasSubstr("of:=")));
    EXPECT_THAT(sheet, HasSubstr("<text:p>tab here</text:p>"));
    EXPECT_THAT(sheet, HasSubstr("<text:p>web front</text:p>"));
}

TEST(SpreadsheetRows, GoOnInSheetsNamedAfterTheFirstOnceASheetIsFull) {
    CDocumentContent content;
    content.Page("Polling log");
    content.Row({"Time", "Server"}, true);
    const size_t rows = 2 * CDocumentContent::kMaxSheetRows + 1;
    for (size_t i = 1; i < rows; ++i)
        content.Row({std::to_string(i), "web"});
    const std::string sheet = content.FlatOdf(CDocumentContent::Kind::Spreadsheet);

    std::vector<std::pair<std::string, size_t>> sheets; // name and rows
    const std::string_view start = R"(<table:table table:name=")";
    for (size_t at = sheet.find(start); at != std::string::npos; at = sheet.find(start, at + 1)) {
        const size_t name = at + start.size();
        const size_t end = sheet.find("</table:table>", at);
        size_t count = 0;
        for (size_t row = sheet.find("<table:table-row>", at); row < end;
             row = sheet.find("<table:table-row>", row + 1))
            ++count;
        sheets.emplace_back(sheet.substr(name, sheet.find('"', name) - name), count);
    }
    EXPECT_THAT(sheets, ElementsAre(std::pair<std::string, size_t>{"Polling log", CDocumentContent::kMaxSheetRows},
                                    std::pair<std::string, size_t>{"Polling log (1)", CDocumentContent::kMaxSheetRows},
                                    std::pair<std::string, size_t>{"Polling log (2)", 1}));
}

} // namespace

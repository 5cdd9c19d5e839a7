#include "base/Text.h"
#include "core/fixture/TestCore.h"
#include "core/model/ServiceNode.h"
#include "platform/Deadline.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Process.h"
#include "reports/generation/LogExport.h"
#include "reports/generation/ReportJob.h"
#include "reports/pages/RunPageTemplate.h"
#include "support/Browser.h"
#include "support/DamagedDay.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

namespace {

/// What a day with this damage still gives of its two services, and which file it names.
struct TDamageCase {
    DayDamage damage;
    int firstRecords; ///< of 600
    int secondRecords;
    bool messagesNamed; ///< else the data file
    int error;
    bool reportTells; ///< a report needs no texts
};

const TDamageCase kCases[] = {
    {DayDamage::Header, 0, 0, false, kErrorFileCorrupt, true},
    {DayDamage::Index, 0, 0, false, kErrorFileCorrupt, true},
    {DayDamage::Version, 0, 0, false, kErrorWrongVersion, true},
    {DayDamage::BlockChain, 511, 600, false, kErrorFileCorrupt, true},
    {DayDamage::MissingMessages, 600, 600, true, kErrorFileNotFound, false},
    {DayDamage::CutMessages, 600, 600, true, kErrorFileCorrupt, false},
    {DayDamage::MessageLength, 600, 600, true, kErrorFileCorrupt, false},
    {DayDamage::ChainIntoOther, 511, 600, false, kErrorFileCorrupt, true},
    {DayDamage::EntryAtOther, 0, 600, false, kErrorFileCorrupt, true},
    {DayDamage::ForeignRecord, 100, 600, false, kErrorFileCorrupt, true},
    {DayDamage::EntryOrder, 0, 0, false, kErrorFileCorrupt, true},
};

constexpr int kPolls = 600;

class DamagedDay : public testing::TestWithParam<TDamageCase>, public CTestCore {
protected:
    DamagedDay() {
        m_first = &AddService("10.0.0.1");
        m_second = &AddService("10.0.0.2");
        const int ids[] = {m_first->Id(), m_second->Id()};
        WriteDamagedDay(m_files, kDay, ids, kPolls, GetParam().damage);
    }

    std::string Told() const {
        return DescribeTrouble({GetParam().error, GetParam().messagesNamed ? m_files.messages : m_files.data});
    }

    static inline const QDate kDay{2026, 3, 5};
    TDayFiles m_files = DayFilesOf(LogFolder(), kDay);
    CServiceNode* m_first = nullptr;
    CServiceNode* m_second = nullptr;
    CTemporaryFolder m_out;
};

TEST_P(DamagedDay, AReportShowsWhatCanBeReadAndNamesTheRest) {
    TReportJob job = MakeReportJob(*Env().Options(), ReportPeriod::Daily, ReportFormat::Html, kDay);
    job.folder = m_out / "Daily_03052026_HTML";
    FillReportServices(job, Doc(), std::array{m_first->Id(), m_second->Id()});
    const auto page = RunHtmlReport(job, ReportPlaceOf(Env(), ReportFormat::Html), RunLumTemplate, nullptr);
    ASSERT_TRUE(page);

    const std::string contents = ReadFile(page->parent_path() / "contents.htm");
    LookAtPage("file://" + (page->parent_path() / "contents.htm").string(), "report-" + NameOf(GetParam().damage));
    for (const int records : {GetParam().firstRecords, GetParam().secondRecords}) {
        if (records > 0) {
            EXPECT_THAT(contents, HasSubstr(fmt::format(R"(<td class="number">{}</td>)", records)));
        }
    }
    if (GetParam().reportTells) {
        EXPECT_THAT(contents, HasSubstr("<div class=\"unread\">"));
        EXPECT_THAT(contents, HasSubstr("<li>" + Told() + "</li>"));
    } else {
        EXPECT_THAT(contents, Not(HasSubstr("unread")));
    }
}

TEST_P(DamagedDay, TheTextExportWritesWhatCanBeReadAndNamesTheRest) {
    const std::vector<TExportService> services{{m_first->Id(), "one", "TEST"}, {m_second->Id(), "two", "TEST"}};
    std::vector<TLogTrouble> unread;
    const fs::path file = m_out / "log.txt";
    ASSERT_TRUE(ExportLogText(file, LogFolder(), ExportDays(kDay, kDay), services, "HH:mm", nullptr, &unread));

    const std::vector<std::string> lines = Split(ReadFile(file), '\n');
    EXPECT_EQ(lines.size(), 2 + GetParam().firstRecords + GetParam().secondRecords);
    const auto texts =
        std::ranges::count_if(lines, [](const std::string& line) { return line.find("reply") != line.npos; });
    if (GetParam().messagesNamed)
        EXPECT_LT(texts, 1200);
    else
        EXPECT_EQ(texts, GetParam().firstRecords + GetParam().secondRecords);
    ASSERT_THAT(unread, testing::SizeIs(1));
    EXPECT_EQ(DescribeTrouble(unread.front()), Told());
}

TEST_P(DamagedDay, TheSpreadsheetExportWritesWhatCanBeReadAndFailsNamingTheRest) {
    const std::vector<TExportService> services{{m_first->Id(), "one", "TEST"}, {m_second->Id(), "two", "TEST"}};
    const fs::path file = m_out / "log.xls";
    const CTemplateParams params = SpreadsheetExportParams(file, LogFolder(), ExportDays(kDay, kDay), services);
    const TProcessResult run =
        RunProcess({.program = ProgramFolder() / "lumscript",
                    .arguments = {"-lum", (ProgramFolder() / "shared-en" / "report" / "export.lum").string(), "-param",
                                  params.ToQueryString()}},
                   CDeadline(std::chrono::seconds(120)));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.errorOutput, HasSubstr("These files of the log could not be read"));
    EXPECT_THAT(run.errorOutput, HasSubstr(Told()));
    EXPECT_TRUE(fs::exists(file)) << "what could be read is kept";
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedDay, testing::ValuesIn(kCases),
                         [](const auto& row) { return NameOf(row.param.damage); });

} // namespace

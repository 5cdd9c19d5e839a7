#include "alerting/AlertLogDb.h"

#include "alerting/AlertLogExport.h"
#include "alerting/fixture/SenderWorld.h"
#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Language.h"
#include "support/Sandbox.h"
#include "support/Windows.h"

#include <gmock/gmock.h>

namespace {

using testing::SizeIs;

TEST(AlertLogDb, StoresTheTimeAsWrittenAndShowsItInTheLanguage) {
    const QDateTime time(QDate(2025, 3, 7), QTime(9, 5, 3));
    EXPECT_EQ(CAlertLogDb::StoredDate(time), "2025/3/7 9:5:3");
    EXPECT_EQ(CAlertLogDb::ParseStoredDate("2025/3/7 9:5:3"), time);
    EXPECT_FALSE(CAlertLogDb::ParseStoredDate("soon").isValid());
    std::vector<QString> shown;
    InBothLanguages([&] { shown.push_back(TAlertLogRow{.alertdate = time}.DateText()); });
    EXPECT_EQ(shown, std::vector<QString>({"2025-03-07 09:05:03", "03/07/2025 09:05:03"}));
}

TEST(AlertLogDb, ReadsTheNewestRowsAndTextsAsStored) {
    const CSenderWorld world;
    CAlertLogDb log(world.Folder() / "log.bin");
    CDatabase database(log.File());
    database.Execute("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                     "INSERT INTO alertlog (serviceinfo, alertdate) SELECT i, '2025/3/7 9:5:3' FROM n",
                     {CAlertLogDb::kMaxRows});
    log.Insert({.serviceinfo = std::string(300, 'x') + "é", .logmsg = "don't \"stop\""});
    database.Execute("INSERT INTO alertlog (alertret) VALUES (1)");

    const std::vector<TAlertLogRow> rows = log.LoadRecent();
    ASSERT_THAT(rows, SizeIs(CAlertLogDb::kMaxRows));
    EXPECT_EQ(rows.front().serviceinfo, "3");
    EXPECT_EQ(rows.front().DateText(), "03/07/2025 09:05:03");
    EXPECT_EQ(rows[rows.size() - 2].serviceinfo, std::string(CAlertLogDb::kMaxServiceInfo, 'x'));
    EXPECT_EQ(rows[rows.size() - 2].logmsg, "don't \"stop\"");
    EXPECT_EQ(rows.back().serviceinfo, "");
    EXPECT_FALSE(rows.back().alertdate.isValid());
    EXPECT_EQ(rows.back().alertret, 1);

    EXPECT_TRUE(log.Delete(rows.back().id));
    EXPECT_FALSE(log.Delete(rows.back().id));
    EXPECT_THAT(log.LoadRecent(), SizeIs(CAlertLogDb::kMaxRows));
}

TEST(AlertLogDb, FailsWithoutItsFile) {
    CAlertLogDb log(std::filesystem::path(HomeFolder()) / "missing.bin");
    EXPECT_THROW(log.LoadRecent(), CDatabaseError);
    EXPECT_THROW(log.Insert({}), CDatabaseError);
    EXPECT_FALSE(std::filesystem::exists(log.File()));
}

} // namespace

namespace {

TEST(AlertLogExport, KeepsTheRowsWrittenBeforeAStop) {
    const CTemporaryFolder folder;
    const std::vector<TAlertLogRow> rows(3, {.serviceinfo = "a/b/c", .alertname = "Sound", .logmsg = "Success."});
    CProgress stopped;
    stopped.Stop().Raise();
    ExportAlertLog(rows, folder / "stopped.xls", stopped);
    EXPECT_EQ(ReadFile(folder / "stopped.xls"), "Date\tNotification type\tService\tResult\r\n");

    CProgress progress;
    ExportAlertLog(rows, folder / "all.xls", progress);
    EXPECT_EQ(progress.State().done, 3);
    EXPECT_EQ(Split(ReadFile(folder / "all.xls"), '\n').size(), 5u);
}

} // namespace

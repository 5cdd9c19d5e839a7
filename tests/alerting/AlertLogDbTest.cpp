#include "alerting/AlertLogDb.h"

#include "alerting/AlertLogExport.h"
#include "alerting/fixture/SenderWorld.h"
#include "base/Text.h"
#include "platform/Files.h"
#include "platform/Language.h"
#include "support/Notices.h"
#include "support/Sandbox.h"
#include "support/Windows.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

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

TEST(AlertLogDb, KeepsTheRowsOfAFullDiskUntilThereIsRoomAndTellsOnceWhatDidNotFit) {
    CSmallDisk disk(256);
    const std::filesystem::path file = disk.Path() / "log.bin";
    const CNoticeRecorder notices;
    const auto row = [](int minute) {
        return TAlertLogRow{.serviceinfo = "a/b/c",
                            .alertdate = QDateTime(QDate(2025, 3, 7), QTime(9, minute)),
                            .alertname = "Sound",
                            .logmsg = std::string(8000, 'm')};
    };
    const size_t tenRows = 10 * (sizeof(TAlertLogRow) + 5 + 5 + 8000);
    {
        CAlertLogDb log(file, ProgramFolder() / "log.bin", tenRows);
        disk.Fill();
        for (int minute = 0; minute < 12; ++minute)
            log.Add(row(minute));
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_THAT(notices.Texts(), ElementsAre(StartsWith("The notification log cannot be written.")));

        disk.Free();
        log.WriteHeld();
        EXPECT_THAT(log.LoadRecent(), SizeIs(10));
        EXPECT_EQ(notices.Texts().back(), "2 rows of the notification log from 2025-03-07 09:10:00 to 2025-03-07 "
                                          "09:11:00 could not be kept, as it could not be written for too long.");

        disk.Fill();
        for (int minute = 12; minute < 15; ++minute)
            log.Add(row(minute));
        EXPECT_THAT(notices.Texts(), SizeIs(3)) << "the new trouble is told";
        disk.Free();
    }
    const std::vector<TAlertLogRow> rows = CAlertLogDb(file).LoadRecent();
    ASSERT_THAT(rows, SizeIs(13)) << "the last rows are written as the log closes";
    EXPECT_EQ(rows.back().alertdate.time(), QTime(9, 14));
    EXPECT_THAT(notices.Texts(), SizeIs(3));
}

TEST(AlertLogDb, WritesToTheFileThatLiesAtItsNameNowAfterItWasDeletedDamagedOrRestored) {
    const CTemporaryFolder folder;
    const std::filesystem::path file = folder / "log.bin";
    const std::filesystem::path delivered = ProgramFolder() / "log.bin";
    const CNoticeRecorder notices;
    const auto row = [](const char* service) {
        return TAlertLogRow{.serviceinfo = service, .alertdate = QDateTime(QDate(2025, 3, 7), QTime(9, 0))};
    };
    const auto services = [&] {
        std::vector<std::string> stored;
        for (const TAlertLogRow& written : CAlertLogDb(file).LoadRecent())
            stored.push_back(written.serviceinfo);
        return stored;
    };
    CAlertLogDb log(file, delivered);
    log.Add(row("first"));
    EXPECT_THAT(services(), ElementsAre("first"));

    std::filesystem::remove(file);
    log.Add(row("after the delete"));
    EXPECT_THAT(services(), ElementsAre("after the delete")) << "a fresh copy takes the row";
    EXPECT_THAT(log.LoadRecent(), SizeIs(1));

    const std::string garbage(9000, '\x5a');
    WriteFileAtomically(file, garbage);
    log.Add(row("held"));
    EXPECT_THAT(notices.Texts(), ElementsAre(StartsWith("The notification log cannot be written.")));
    EXPECT_EQ(ReadFile(file), garbage);

    WriteFileAtomically(file, ReadFile(delivered));
    log.WriteHeld();
    EXPECT_THAT(services(), ElementsAre("held")) << "the restored file takes the rows that waited";
    EXPECT_THAT(notices.Texts(), SizeIs(1));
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

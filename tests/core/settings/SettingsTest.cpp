#include "core/fixture/TestCore.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "support/Notices.h"
#include "support/Sandbox.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using namespace testing;

namespace {

class Settings : public Test {
protected:
    Settings() { ResetHome(); }

    void Start() { m_env.emplace(m_documents.Path()); }
    void SetRow(const char* name, const char* value) {
        ASSERT_EQ(m_env->Database().Execute("UPDATE info SET value = ? WHERE name = ?", {value, name}), 1);
    }
    int CountDevices() { return m_env->Database().QueryId("SELECT count(*) FROM devices"); }

    CNoticeRecorder m_notices;
    CTemporaryFolder m_documents;
    std::optional<CAppEnv> m_env;
};

TEST_F(Settings, AFirstStartFillsAPrivateDataFolderAndALaterOneKeepsIt) {
    Start();
    const fs::path data = m_documents / "Quorvane 4.0";
    EXPECT_TRUE(m_env->IsDataFolderCreated());
    EXPECT_EQ(fs::status(data).permissions(), fs::perms::owner_all);
    EXPECT_EQ(m_env->Options()->monitor_timeout, 10);
    EXPECT_EQ(m_env->Options()->logging_savefolder, data / "log");
    EXPECT_EQ(m_env->Options()->htmlview_folder, data / "web");
    EXPECT_FALSE(m_env->Options()->htmlview_autostart);
    EXPECT_TRUE(m_env->SetMonitorDefaults({5, 20, 900}));

    Start();
    EXPECT_FALSE(m_env->IsDataFolderCreated());
    EXPECT_EQ(m_env->Options()->monitor_timeout, 20);
    EXPECT_THAT(m_notices.Texts(), IsEmpty());
}

TEST_F(Settings, TheDeliveredFileAndTheProgramKnowTheSameOptions) {
    Start();
    CDatabase& database = m_env->Database();
    database.Execute("UPDATE info SET value = NULL");
    database.Execute("CREATE TEMP TABLE written (name)");
    database.Execute("CREATE TEMP TRIGGER note AFTER UPDATE ON info BEGIN INSERT INTO written VALUES (new.name); END");
    WriteOptions(database, *m_env->Options(), "");

    EXPECT_EQ(database.QueryId("SELECT count(*) FROM written"), 57);
    std::vector<std::string> untouched;
    database.Query("SELECT name FROM info WHERE value IS NULL", {},
                   [&](const CSqlRow& row) { untouched.push_back(row.Text(0)); });
    EXPECT_THAT(untouched, ElementsAre("version"));
}

TEST_F(Settings, StoredTextsAreReadLeniently) {
    Start();
    SetRow("alert_interval", " -1");
    SetRow("graph_width", "140px");
    SetRow("graph_height", "tall");
    SetRow("email_auth", "");
    SetRow("htmlview_autostart", "01");
    SetRow("htmlview_folder", "%SETUP%/web");
    SetRow("logging_savefolder", "%MYDOC%%MYDOC%/%mydoc%");
    SetRow("logging_backupfolder", "%MYDOC%");
    Start();

    const TOptions options = *m_env->Options();
    EXPECT_EQ(options.alert_interval, -1);
    EXPECT_EQ(options.graph_width, 140);
    EXPECT_EQ(options.graph_height, 0);
    EXPECT_TRUE(options.email_auth);
    EXPECT_FALSE(options.htmlview_autostart);
    EXPECT_EQ(options.htmlview_folder, ProgramFolder() / "web");
    EXPECT_EQ(options.logging_savefolder, m_documents.Path().string() + m_documents.Path().string() + "/%mydoc%");
    EXPECT_EQ(options.logging_backupfolder, "%MYDOC%");
}

TEST_F(Settings, TheMailPasswordIsStoredSealed) {
    Start();
    ASSERT_TRUE(m_env->SetEmailSettings({.email_account = "O'Neil", .email_pwd = CSecret::FromPlain("hunter2")}));
    EXPECT_THAT(ReadFile(m_env->Database().File()), Not(HasSubstr("hunter2")));
    Start();
    EXPECT_EQ(m_env->Options()->email_account, "O'Neil");
    EXPECT_EQ(m_env->Options()->email_pwd.Reveal(), "hunter2");
}

TEST_F(Settings, FlagsAreChangedWithoutTouchingTheOthers) {
    Start();
    SetRow("etc_flags", "263");
    Start();
    m_env->SetBlinkErrorIcons(false);
    EXPECT_EQ(m_env->Options()->etc_flags, 0x103);
    m_env->SetEtcFlags(kMonitorAtLaunch);
    Start();
    EXPECT_EQ(m_env->Options()->etc_flags, 0x140);
}

TEST_F(Settings, AFailedWriteIsToldAndChangesNothing) {
    Start();
    const std::shared_ptr<const TOptions> before = m_env->Options();
    {
        const CLockedDatabase locked(m_env->Database().File());
        EXPECT_FALSE(m_env->SetMonitorDefaults({5, 20, 900}));
    }
    EXPECT_THAT(m_notices.Texts(), ElementsAre(AllOf(HasSubstr("could not be stored"), HasSubstr("locked"))));
    EXPECT_EQ(m_env->Options(), before);
    EXPECT_EQ(m_env->Options()->monitor_interval, 1);
    Start();
    EXPECT_EQ(m_env->Options()->monitor_interval, 1);
}

TEST_F(Settings, ADamagedFileIsToldAndLeftAsItIs) {
    Start();
    const fs::path file = m_env->Database().File();
    WriteFileAtomically(file, std::string(4096, 'x'));
    Start();
    EXPECT_THAT(m_notices.Texts(), ElementsAre(HasSubstr(file.string())));
    // The delivered options, without what would start by itself.
    EXPECT_EQ(m_env->Options()->monitor_interval, 1);
    EXPECT_EQ(m_env->Options()->htmlview_port, 8080);
    EXPECT_EQ(m_env->Options()->logging_archiveday, 30);
    EXPECT_FALSE(m_env->Options()->Has(kMonitorAtLaunch));
    EXPECT_EQ(m_env->Options()->htmlview_autostart, 0);
    EXPECT_EQ(ReadFile(file), std::string(4096, 'x'));
}

TEST_F(Settings, TheUpdateMarkerRenamesTheWindowsProbesOnce) {
    Start();
    const int id = m_env->Database().InsertRow(TServiceRow{1, "WMI Disk", ""});
    const CTemporaryFolder program;
    WriteFileAtomically(program / "update1108.bin", "");

    m_env.emplace(m_documents.Path(), program.Path());
    EXPECT_EQ(m_env->Database().QueryId("SELECT id FROM services WHERE name = 'Windows Disk'"), id);
    EXPECT_FALSE(fs::exists(program / "update1108.bin"));
}

TEST_F(Settings, AnotherLanguageWaitsForTheNextStart) {
    Start();
    m_env->SetLanguage(Language::Korean);
    EXPECT_EQ(CProfile().value("language").toInt(), 1042);
    EXPECT_EQ(m_env->NextLanguage(), Language::Korean);
    EXPECT_EQ(m_env->WebFolder(), ProgramFolder() / "shared-en");
}

TEST_F(Settings, ATransactionIsAllOrNothingAlsoWhenNested) {
    Start();
    CConfigDatabase& database = m_env->Database();
    const auto addAndFail = [&] {
        database.InsertRow(TDeviceRow{});
        database.Execute("DELETE FROM missing");
    };
    EXPECT_THROW(database.Transaction(addAndFail), CDatabaseError);
    EXPECT_EQ(CountDevices(), 0);

    database.Transaction([&] {
        database.InsertRow(TDeviceRow{});
        EXPECT_THROW(database.Transaction(addAndFail), CDatabaseError);
    });
    EXPECT_EQ(CountDevices(), 1);
}

TEST_F(Settings, ABackupIsAWholeDatabase) {
    Start();
    const int id = m_env->Database().InsertRow(TDeviceRow{.groupName = "웹", .address = "10.0.0.1"});
    m_env->Database().BackupTo(m_documents / "copy.bin");
    CConfigDatabase copy(m_documents / "copy.bin", CDatabase::Access::ReadOnly);
    EXPECT_EQ(copy.FindDeviceId("웹", "10.0.0.1"), id);
    EXPECT_THROW(copy.DeleteDevice(id), CDatabaseError);
    EXPECT_THROW(m_env->Database().BackupTo(m_documents / "missing/copy.bin"), CDatabaseError);
}

TEST(IdList, SkipsEmptyEntriesAndEndsAtAnOverlongOne) {
    EXPECT_THAT(ParseIdList(FormatIdList(std::array{3, 14})), ElementsAre(3, 14));
    EXPECT_THAT(ParseIdList(";1;;2;1234567890;3;"), ElementsAre(1, 2));
}

} // namespace

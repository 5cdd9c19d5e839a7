#include "alerting/AlertSenderRegistry.h"
#include "alerting/fixture/SenderWorld.h"
#include "alerting/gateway/SmsGateway.h"
#include "core/fixture/TestCore.h"
#include "platform/Files.h"
#include "support/MailServer.h"
#include "support/Notices.h"
#include "support/Sandbox.h"
#include "support/ScriptedPeer.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

/// The monitoring core with the real senders, on the programs and folders of a sender world.
class Delivery : public testing::Test, protected CTestCore, protected CSenderWorld {
protected:
    Delivery() {
        Engine().SetAlertDelivery(&m_registry);
        TEmailOptions mail = *Env().Options();
        mail.email_server = "localhost";
        mail.email_from = "station@test";
        mail.email_subject_en = "%t %s";
        Env().SetEmailSettings(mail);
        Env().SetSmsInterSettings({"smsd", "%s"});
        for (const char* folder : {"outgoing", "sent", "failed"})
            fs::create_directories(Folder() / folder);
        TGatewaySettings{{{"smsd", Folder() / "outgoing"}}, Folder() / "sent", Folder() / "failed"}.Save();
        SetScriptAnswer(1, "sent");

        m_service = &AddService();
        SetAttribute(*m_service, "alert/condition", "basediv", "12");
        SetAttribute(*m_service, "alert/condition", "failsequence", "1");
        SetAttribute(*m_service, "alert/condition", "interval", "-1");
        SetTestPollScript([this](TTestPoll&) { return TPollOutcome{m_status, 12, "403", "Forbidden"}; });
    }
    ~Delivery() override { Stop(); }

    TSenderContext CoreContext() {
        TSenderContext context = Context();
        context.options = [this] { return Env().Options(); };
        context.clock = &CTestCore::Clock();
        return context;
    }

    std::vector<TAlertLogRow> LogRows() { return m_log->LoadRecent(); }

    const fs::path m_programRuns = Folder() / "program-runs";
    std::shared_ptr<CAlertLogDb> m_log = std::make_shared<CAlertLogDb>(Env().AlertLogFile());
    CAlertSenderRegistry m_registry{[this] {
        TSenderContext context = CoreContext();
        context.log = m_log;
        return context;
    }()};
    CServiceNode* m_service;
    int m_status = EXT_STATUS_ERROR;
};

TEST_F(Delivery, AFailingServiceReachesPeopleByEveryMethod) {
    const CMailServer mail;
    Notify(*m_service,
           fmt::format(R"(<method name="winpopup" id="0" do="1"><account value="pc1"></account></method>)"
                       R"(<method name="email" id="1" do="1"><address value="ops@test"></address></method>)"
                       R"(<method name="sms" id="2" do="1"><account phone="0101"></account></method>)"
                       R"(<method name="sound" id="3" do="1" div="beep"></method>)"
                       R"(<method name="exe" id="4" do="1" filepath="{}" parameter="%g %t"></method>)"
                       R"(<method name="vbs" id="5" do="1" filepath="{}"></method>)"
                       R"(<method name="sms_inter" id="6" do="1"><account phone="0102"></account></method>)",
                       WriteRecorder(m_programRuns).string(), WriteVbsRecorder(Folder() / "vbs-runs").string()));
    RunCycle();
    EXPECT_TRUE(WaitUntil([&] { return !RunsIn(m_programRuns).empty(); }));
    EXPECT_THAT(RunsIn(m_programRuns), ElementsAre(ElementsAre("Production", "Down alert")));
    ASSERT_THAT(mail.Mails(), SizeIs(1));
    EXPECT_EQ(mail.Mails()[0].subject, "Down alert TEST");

    // smsd has sent the message.
    for (const auto& entry : fs::directory_iterator(Folder() / "outgoing"))
        fs::rename(entry.path(), Folder() / "sent" / entry.path().filename());
    ASSERT_TRUE(WaitUntil([&] { return LogRows().size() == kMethodCount; }));
    std::vector<std::string> methods;
    for (const TAlertLogRow& row : LogRows()) {
        methods.push_back(row.alertname);
        EXPECT_EQ(row.alertret, 0) << row.logmsg;
        EXPECT_EQ(row.serviceinfo, "Production/10.0.0.1/TEST");
    }
    EXPECT_THAT(methods, ElementsAre("WinPopup", "E-mail", "SMS Korea", "Sound", "Execute Application",
                                     "Execute VB script", "SMS(Pager) International"));
}

TEST_F(Delivery, TheOtherMethodsDeliverWithoutTheMailServerOrTheLog) {
    Notify(*m_service, fmt::format(R"(<method name="email" id="1" do="1"><address value="ops@test"></address></method>)"
                                   R"(<method name="exe" id="4" do="1" filepath="{}" parameter="%t"></method>)",
                                   WriteRecorder(m_programRuns).string()));
    RunCycle();
    EXPECT_TRUE(WaitUntil([&] { return RunsIn(m_programRuns).size() == 1; }));
    ASSERT_THAT(LogRows(), SizeIs(2));
    EXPECT_THAT(LogRows()[0].logmsg, StartsWith("Failure: Recipient:ops@test "));

    const CNoticeRecorder notices;
    fs::remove(Env().AlertLogFile());
    m_status = EXT_STATUS_OK;
    RunCycle();
    EXPECT_TRUE(WaitUntil([&] { return RunsIn(m_programRuns).size() == 2; }));
    EXPECT_THAT(RunsIn(m_programRuns)[1], ElementsAre("Up alert"));
    EXPECT_THAT(notices.Texts(), Each(HasSubstr("notification log cannot be written")));
    EXPECT_FALSE(fs::exists(Env().AlertLogFile()));
}

TEST_F(Delivery, WritesTheRowsOfAFullDiskInTheFirstCycleThatHasRoom) {
    CSmallDisk disk;
    const auto log = std::make_shared<CAlertLogDb>(disk.Path() / "log.bin", ::ProgramFolder() / "log.bin");
    CAlertSenderRegistry registry([&] {
        TSenderContext context = CoreContext();
        context.log = log;
        return context;
    }());
    Engine().SetAlertDelivery(&registry);
    SetAttribute(*m_service, "alert/condition", "interval", "0");
    Notify(*m_service, fmt::format(R"(<method name="exe" id="4" do="1" filepath="{}" parameter="%t"></method>)",
                                   WriteRecorder(m_programRuns).string()));
    const CNoticeRecorder notices;
    disk.Fill();
    for (const int status : {EXT_STATUS_ERROR, EXT_STATUS_OK}) {
        m_status = status;
        RunCycle();
        ASSERT_TRUE(WaitUntil([&] { return RunsIn(m_programRuns).size() == (status == EXT_STATUS_OK ? 2u : 1u); }));
    }
    EXPECT_FALSE(fs::exists(log->File())) << "a missing log is made when there is room";
    disk.Free();
    RunCycle();
    EXPECT_TRUE(WaitUntil([&] { return log->LoadRecent().size() == 2; })) << "without a delivery of its own";
    EXPECT_THAT(notices.Texts(), ElementsAre(HasSubstr("notification log cannot be written")));

    disk.Fill();
    m_status = EXT_STATUS_ERROR;
    RunCycle();
    ASSERT_TRUE(WaitUntil([&] { return RunsIn(m_programRuns).size() == 3; }));
    disk.Free();
    SetAttribute(*m_service, "alert/condition", "interval", "-1");
    RunCycle();
    EXPECT_TRUE(WaitUntil([&] { return log->LoadRecent().size() == 3; }));
    Stop();
}

TEST_F(Delivery, ASilentMailServerNeverHoldsUpThePolls) {
    const CScriptedPeer silent(CScriptedPeer::Silent(), 25);
    Notify(*m_service, R"(<method name="email" id="1" do="1"><address value="ops@test"></address></method>)");
    for (const int status : {EXT_STATUS_ERROR, EXT_STATUS_OK, EXT_STATUS_ERROR}) {
        m_status = status;
        BeginCycle();
        ASSERT_TRUE(WaitUntil([&] {
            const CPollResult* latest = m_service->Device().LatestResult();
            return latest && latest->status == status;
        }));
        EndCycle();
    }
    // The first mail is on its way, held up by the server.
    ASSERT_TRUE(WaitUntil([&] { return silent.ConnectionCount() >= 1; }));
    EXPECT_TRUE(LogRows().empty());
    Stop();
    // Stopping cut the mail short; the alerts still waiting were dropped.
    ASSERT_THAT(LogRows(), SizeIs(1));
    EXPECT_THAT(LogRows()[0].logmsg, StartsWith("Failure: Recipient:ops@test "));
}

} // namespace

#include "alerting/ExeSender.h"
#include "alerting/SmsSender.h"
#include "alerting/SoundSender.h"
#include "alerting/WinPopupSender.h"
#include "alerting/fixture/SenderWorld.h"
#include "platform/Files.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;

namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr const char* kDefaultParameters = "&dq;%g&dq; &dq;%d&dq; &dq;%s&dq; &dq;%w&dq; &dq;%r&dq; &dq;%c&dq; "
                                           "&dq;%m&dq; &dq;%i&dq; &dq;%t&dq;";

/// A reply that would do harm if any of it reached a shell or shifted a word.
TAlert HostileAlert() {
    TAlert alert = ProductionAlert();
    alert.result.message = "%m\" ; $(touch x)\n.\nRCPT TO:<e@x>";
    return alert;
}

class LocalSenders : public testing::Test, protected CSenderWorld {
protected:
    /// Waits for the runs of a detached program.
    std::vector<std::vector<std::string>> WaitForRuns(const fs::path& folder, size_t count) {
        EXPECT_TRUE(WaitUntil([&] { return RunsIn(folder).size() >= count; }));
        return RunsIn(folder);
    }
};

TEST_F(LocalSenders, StartAProgramWithOneArgumentForEachWord) {
    const fs::path runs = Folder() / "program-runs";
    const fs::path program = WriteRecorder(runs);
    CExeSender sender(Context());
    sender.Send(Group(fmt::format(R"(<method id="4" do="1" filepath="{}" parameter="{}"></method>)", program.string(),
                                  kDefaultParameters)),
                HostileAlert());
    const auto started = WaitForRuns(runs, 1);
    ASSERT_THAT(started, SizeIs(1));
    EXPECT_THAT(started[0], ElementsAre("Production", "10.0.0.1", "HTTP/home", "Protocol error", "12", "403",
                                        HostileAlert().result.message, "10.0.0.1", "Down alert"));
    EXPECT_THAT(RowTexts(), ElementsAre("Success. FileName:" + program.string() + " Down alert"));
    EXPECT_FALSE(fs::exists("x"));

    sender.Send(Group(R"(<method id="4" do="1" filepath="/no/such/program" parameter="%g"></method>)"),
                ProductionAlert(AlertDecision::Up));
    EXPECT_EQ(RowTexts().back(), "Failure. FileName:/no/such/program Up alert");
    EXPECT_THAT(RowFlags(), ElementsAre(0, 1));
}

TEST_F(LocalSenders, TestAProgramWithTheSampleValues) {
    const fs::path runs = Folder() / "program-runs";
    EXPECT_TRUE(CExeSender(Context()).TestExecute(WriteRecorder(runs), "%3g %g \"%m\""));
    // The cut value stands for the rest of a test.
    EXPECT_THAT(WaitForRuns(runs, 1), ElementsAre(ElementsAre("Tes", "Tes", "This is test message")));
    EXPECT_FALSE(CExeSender(Context()).TestExecute("/no/such/program", ""));
}

TEST_F(LocalSenders, OpenADocumentByItsType) {
    // Without a display xdg-open hands the file to the programs of BROWSER.
    const fs::path runs = Folder() / "opened";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("BROWSER", WriteRecorder(runs).c_str(), 1);
    const fs::path page = Folder() / "-down page.htm";
    WriteFileAtomically(page, "<p>down</p>");
    CExeSender(Context()).Send(
        Group(fmt::format(R"(<method id="4" do="1" filepath="{}" parameter="%g"></method>)", page.string())),
        ProductionAlert());
    EXPECT_THAT(WaitForRuns(runs, 1), ElementsAre(ElementsAre(page.string())));
    EXPECT_THAT(RowTexts(), ElementsAre("Success. FileName:" + page.string() + " Down alert"));
}

TEST_F(LocalSenders, RunAScriptThroughVbsrun) {
    const fs::path record = Folder() / "vbs-runs";
    const fs::path script = WriteVbsRecorder(record);
    CVbsSender sender(Context());
    sender.Send(Group(fmt::format(R"(<method id="5" do="1" filepath="{}" parameter="{}"></method>)", script.string(),
                                  kDefaultParameters)),
                HostileAlert());
    ASSERT_TRUE(WaitUntil([&] { return !RecordedRuns(record).empty(); }));
    EXPECT_THAT(RecordedRuns(record),
                ElementsAre(ElementsAre("Production", "10.0.0.1", "HTTP/home", "Protocol error", "12", "403",
                                        HostileAlert().result.message, "10.0.0.1", "Down alert")));
    EXPECT_THAT(RowTexts(), ElementsAre("Success. FileName:" + script.string() + " Down alert"));
    EXPECT_FALSE(fs::exists("x"));

    // A script that is not there: vbsrun would start all the same, and nothing would run.
    sender.Send(Group(R"(<method id="5" do="1" filepath="/no/such.vbs" parameter="%g"></method>)"), ProductionAlert());
    EXPECT_EQ(RowTexts().back(), "Failure. FileName:/no/such.vbs Down alert");
    EXPECT_FALSE(CVbsSender(Context()).TestExecute("/no/such.vbs", ""));

    // The program sender opens a script as its kind of file, in vbsrun.
    CExeSender(Context()).Send(
        Group(fmt::format(R"(<method id="4" do="1" filepath="{}" parameter="%3g"></method>)", script.string())),
        ProductionAlert(AlertDecision::Up));
    ASSERT_TRUE(WaitUntil([&] { return RecordedRuns(record).size() == 2; }));
    EXPECT_THAT(RecordedRuns(record).back(), ElementsAre("Pro"));
    EXPECT_THAT(RowFlags(), ElementsAre(0, 1, 0));
}

TEST_F(LocalSenders, PlayTheBeepOrAWaveFile) {
    const std::string wave = CSoundSender::BeepWave();
    EXPECT_EQ(wave.substr(0, 4), "RIFF");
    EXPECT_EQ(wave.size(), 44u + 2 * 8000 * CSoundSender::kBeepMs / 1000);
    WriteFileAtomically(Folder() / "down.wav", wave);

    CSoundSender sender(Context());
    const std::pair<std::string, int> cases[] = {
        {R"(div="beep")", 0},
        {fmt::format(R"(div="wav" wavpath="{}")", (Folder() / "down.wav").string()), 0},
        {R"(div="wav" wavpath="/no/such.wav")", 1},
        {R"(div="Beep")", 1},
        {R"(div="")", 1},
    };
    for (const auto& [attributes, failed] : cases) {
        sender.Send(Group(R"(<method id="3" do="1" )" + attributes + "></method>"), ProductionAlert());
        EXPECT_EQ(Rows().back().alertret, failed) << attributes;
        EXPECT_EQ(RowTexts().back(), failed ? "Failure. Down alert" : "Success. Down alert") << attributes;
    }
    EXPECT_TRUE(sender.TestSound(false, {}));
    EXPECT_FALSE(sender.TestSound(true, "/no/such.wav"));
}

TEST_F(LocalSenders, FailWhenTheHelperProgramIsMissing) {
    const std::string path = getenv("PATH");
    setenv("PATH", Folder().c_str(), 1);
    CSoundSender(Context()).Send(Group(R"(<method id="3" do="1" div="beep"></method>)"), ProductionAlert());
    CWinPopupSender(Context()).Send(Group(R"(<method id="0" do="1"><account value="pc1"></account></method>)"),
                                    ProductionAlert());
    setenv("PATH", path.c_str(), 1);
    EXPECT_THAT(RowTexts(), ElementsAre("Failure. Down alert", "Failure. Recipient:pc1 Down alert"));
}

TEST_F(LocalSenders, SendWinPopupsToEachAccountButNoOption) {
    Options().winpopup_body_en = "%s %m";
    CWinPopupSender sender(Context());
    sender.Send(Group(R"(<method id="0" do="1"><account value="pc1"></account><account value="-c id"></account>)"
                      R"(<account value="pc 2"></account></method>)"),
                ProductionAlert());
    EXPECT_THAT(RowTexts(), ElementsAre("Success. Recipient:pc1 Down alert", "Failure. Recipient:-c id Down alert",
                                        "Success. Recipient:pc 2 Down alert"));
    EXPECT_THAT(RowFlags(), ElementsAre(0, 1, 0));
    EXPECT_FALSE(sender.TestSend("-N"));
    EXPECT_TRUE(sender.TestSend("pc1"));
}

class SmsSender : public LocalSenders {
protected:
    SmsSender() {
        Options().sms_id = "station";
        Options().sms_sender = "Ops";
        Options().sms_body = "%g %m";
        Options().sms_phone1 = "010";
        Options().sms_phone3 = "5678";
    }

    void SendTo(std::vector<std::string> phones, TAlert alert = ProductionAlert()) {
        std::string accounts;
        for (const std::string& phone : phones)
            accounts += R"(<account phone=")" + phone + R"("></account>)";
        m_sender.Send(Group(R"(<method id="2" do="1">)" + accounts + "</method>"), alert);
    }

    CSmsSender m_sender{Context()};
};

TEST_F(SmsSender, RunsTheScriptWithEightArguments) {
    SetScriptAnswer(79, "queued as 7");
    SendTo({"01012345678"}, HostileAlert());
    EXPECT_THAT(Runs(), ElementsAre(ElementsAre("1", "station", "Ops", "01012345678",
                                                "Production " + HostileAlert().result.message, "010", "", "5678")));
    EXPECT_THAT(RowTexts(), ElementsAre("Success. Phone:01012345678 queued as 7 Down alert"));
    EXPECT_FALSE(fs::exists("x"));
}

TEST_F(SmsSender, JudgesTheScriptsAnswer) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {1, "sent", "Success. Phone:1 sent Down alert"},
        {0, "nothing set", "Failure. Phone:1 nothing set Down alert"},
        {-1, "busy", "Failure. Phone:1 busy Down alert"},
    };
    for (const auto& [status, message, row] : cases) {
        SetScriptAnswer(status, message);
        SendTo({"1"});
        EXPECT_EQ(RowTexts().back(), row) << status;
    }
    SetScriptError();
    SendTo({"1"});
    EXPECT_THAT(RowTexts().back(),
                testing::StartsWith("Failure. Phone:1 File:" + (ProgramFolder() / "smscall.vbs").string() +
                                    ", Line:1, Error:"));
    EXPECT_EQ(Rows().back().alertret, 1);
}

TEST_F(SmsSender, SaysThatTheDeliveredScriptHasNoService) {
    SendTo({"1"});
    EXPECT_THAT(RowTexts(), ElementsAre("Failure. Phone:1 No SMS service configured Down alert"));
}

TEST_F(SmsSender, SkipsAnAccountWithoutCreditUntilMonitoringStarts) {
    SetScriptAnswer(68, "no coins");
    SendTo({"1"});
    SendTo({"2", "3"});
    EXPECT_THAT(Runs(), SizeIs(1));
    EXPECT_THAT(RowTexts(), ElementsAre("Failure. Phone:1 no coins Down alert", "Id:station Phone:2 Not enough coins",
                                        "Id:station Phone:3 Not enough coins"));
    m_sender.Initialize();
    SendTo({"4"});
    EXPECT_THAT(Runs(), SizeIs(2));
}

TEST_F(SmsSender, PausesForTenSecondsAfterTenFailures) {
    SetScriptAnswer(-1, "busy");
    for (int i = 0; i < 10; ++i)
        SendTo({"1"});
    SendTo({"2"});
    EXPECT_THAT(Runs(), SizeIs(10));
    EXPECT_EQ(RowTexts().back(), "Failure. Phone:2 Sending notification message has been failed 10 times contiuously. "
                                 "So do not send this notification message. Down alert");
    Clock().Advance(std::chrono::seconds(10));
    SendTo({"3"});
    EXPECT_THAT(Runs(), SizeIs(10));
    Clock().Advance(std::chrono::milliseconds(1));
    SendTo({"4"});
    EXPECT_THAT(Runs(), SizeIs(11));
}

TEST_F(SmsSender, TestsOnItsOwn) {
    SetScriptAnswer(68, "no coins");
    SendTo({"1"});
    CSmsSender tester(Context());
    std::string answer;
    SetScriptAnswer(1, "ok");
    EXPECT_TRUE(tester.TestSend("5", answer));
    EXPECT_EQ(answer, "ok");
    EXPECT_EQ(Runs().back()[4], "Quorvane SMS TEST");
    SendTo({"2"});
    EXPECT_EQ(RowTexts().back(), "Id:station Phone:2 Not enough coins");
}

} // namespace

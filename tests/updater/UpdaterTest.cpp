#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Language.h"
#include "platform/NamedLock.h"
#include "support/Nginx.h"
#include "support/Sandbox.h"
#include "support/ScriptedPeer.h"
#include "support/Waiting.h"
#include "support/Windows.h"
#include "updater/actions/Cabinet.h"
#include "updater/list/ProductLibrary.h"
#include "updater/renewlib/RenewLib.h"
#include "updater/startup/UpdateCheckThread.h"
#include "updater/window/UpdateDlg.h"

#include <QProgressBar>
#include <QTextBrowser>

#include <gmock/gmock.h>

using namespace testing;
namespace fs = std::filesystem;

namespace {

constexpr const char* kOffered = "The latest updates '2027-01-15' are available for your software.";
constexpr const char* kInstalled = "Installing of the latest updates '2027-01-15' are completed.";
constexpr const char* kFailed = "The latest updates '2027-01-15' failed to install.";
constexpr const char* kCancelled = "Installing of the latest updates '2027-01-15' are canceled.";
constexpr const char* kLatest = "Your software is the latest version.";
constexpr const char* kInvalid = "Invalid update information.";
constexpr const char* kUnreachable = "Cannot receive application update information.";

constexpr const char* kCopyProgram = R"(<copy src="program" dest="%SETUP%\program"></copy>)";

/// A shell script that notes how it was called.
constexpr const char* kRecorder = R"(#!/bin/sh
{ printf '%s' "${0##*/}"; printf ' [%s]' "$@"; echo; } >>"$HOME/diary"
[ "$1" != broken ])";

std::string Diary() {
    return fs::exists(HomeFolder() / "diary") ? ReadFile(HomeFolder() / "diary") : "";
}

/// A publisher with a key and a web server, and a copy of the program folder that trusts them.
class Updater : public Test {
protected:
    Updater() {
        for (const char* name : {"renewlib.so", "renewlibinf.so", "Renewo.ini"})
            fs::copy_file(ProgramFolder() / name, m_program / name);
        WriteFileAtomically(m_program / "program", "old");
        RunTool("minisign", {"-GW", "-p", "key.pub", "-s", "key"}, m_site);
        m_key = Split(ReadFile(m_site / "key.pub"), '\n')[1];
        Configure(m_nginx.Url("/update.xml?lang=%LANG%"));
    }

    void Configure(const std::string& address) {
        std::string text = ReadFile(ProgramFolder() / "Renewo.ini");
        text = ReplaceAll(ReplaceAll(text, "URL=", "URL=" + address), "Key=", "Key=" + m_key);
        WriteFileAtomically(m_program / "Renewo.ini", text);
    }

    /// Puts a file on the server, and returns its entry.
    std::string File(const std::string& name, const std::string& content, const std::string& url = {}) {
        WriteFileAtomically(m_site / name, content);
        return fmt::format(R"(<file name="{}" url="{}" size="{}" sha256="{}"></file>)", name,
                           url.empty() ? m_nginx.Url("/" + name) : url, content.size(),
                           RunTool("sha256sum", {m_site / name}).substr(0, 64));
    }

    static std::string Cabinet(const std::map<std::string, std::string>& members) {
        const CTemporaryFolder folder;
        std::vector<std::string> arguments{"-cz", "made.cab"};
        for (const auto& [name, content] : members) {
            CreateFolders((folder / name).parent_path());
            WriteFileAtomically(folder / name, content);
            arguments.push_back(name);
        }
        RunTool("gcab", arguments, folder.Path());
        return ReadFile(folder / "made.cab");
    }

    void PublishText(const std::string& text, const char* signing = "-S") {
        WriteFileAtomically(m_site / "update.xml", text);
        RunTool("minisign", {signing, "-s", "key", "-m", "update.xml"}, m_site);
    }

    void Publish(const std::string& entries) {
        PublishText("<?xml version=\"1.0\"?>\n<update no=\"411\" date=\"2027-01-15\">\n" + entries + "</update>\n");
    }

    struct TInfo {
        int result;
        int localNo = -1;
        int remoteNo = -1;
        TUpdateDate localDate;
        TUpdateDate remoteDate;
    };

    TInfo Info() const {
        CLibrary library(m_program / "renewlib.so");
        TInfo info{};
        info.result = library.Find<decltype(GetRenewoInfoEx)>("GetRenewoInfoEx")(&info.localNo, &info.remoteNo,
                                                                                 &info.localDate, &info.remoteDate);
        return info;
    }

    std::string Heading() const { return Child<QLabel>(*m_window, "heading").text().toStdString(); }
    bool IsOffered() const { return Child<QPushButton>(*m_window, "update").isEnabled(); }

    /// Opens the window, and returns what it says once it has asked the server.
    std::string Open() {
        m_window.reset();
        m_window.emplace(m_product.emplace(m_program.Path()));
        m_window->show();
        EXPECT_TRUE(WaitUntil([&] { return !Heading().empty() && m_window->cursor().shape() != Qt::BusyCursor; }));
        return Heading();
    }

    std::string AwaitVerdict() const {
        EXPECT_TRUE(WaitUntil([&] { return Heading() != kOffered; }));
        return Heading();
    }

    std::string Install(const std::string& entries) {
        Publish(entries);
        EXPECT_EQ(Open(), kOffered);
        Click(*m_window, "update");
        return AwaitVerdict();
    }

    void ExpectNothingInstalled() const {
        EXPECT_EQ(ReadFile(m_program / "program"), "old");
        EXPECT_EQ(Info().localNo, 410);
        EXPECT_TRUE(!fs::exists(m_program / "update") || fs::is_empty(m_program / "update"));
    }

    /// Puts the recorder in the place of the system's `service`.
    void StandInForService() const {
        WriteFileAtomically(m_site / "service", kRecorder, 0755);
        setenv("PATH", (m_site.string() + ":" + getenv("PATH")).c_str(), 1);
    }

    CNginx m_nginx;
    fs::path m_site = m_nginx.Folder() / "www";
    CTemporaryFolder m_program;
    std::string m_key;
    CUser m_user;
    std::optional<CProductLibrary> m_product;
    std::optional<CUpdateDlg> m_window;
};

TEST_F(Updater, OffersAndInstallsAnUpdate) {
    fs::permissions(m_program / "program", fs::perms(0772));
    Publish(R"(<run path="%SETUP%/update/tools/finish" param="broken &dq;b c&dq; $HOME;"></run>)" +
            std::string(kCopyProgram) + File("411.CAB", Cabinet({{"program", "new"}, {"tools/finish", kRecorder}})));
    EXPECT_THAT(Info(), FieldsAre(0, 410, 411, TUpdateDate{}, TUpdateDate{2027, 1, 15}));

    EXPECT_EQ(Open(), kOffered);
    Click(*m_window, "update");
    EXPECT_EQ(AwaitVerdict(), kInstalled);
    EXPECT_THAT(m_user.TakeMessages(), ElementsAre(kInstalled));
    EXPECT_EQ(Child<QProgressBar>(*m_window).value(), 3);
    EXPECT_EQ(Child<QPushButton>(*m_window, "close").text(), "Quit");

    EXPECT_EQ(ReadFile(m_program / "program"), "new");
    EXPECT_EQ(fs::status(m_program / "program").permissions(), fs::perms(0772));
    EXPECT_EQ(Diary(), "finish [broken] [b c] [$HOME;]\n");
    EXPECT_TRUE(fs::is_empty(m_program / "update"));
    EXPECT_THAT(Info(), FieldsAre(0, 411, 411, TUpdateDate{2027, 1, 15}, TUpdateDate{2027, 1, 15}));
    EXPECT_THAT(ReadFile(m_program / "Renewo.ini"), StartsWith("; The settings"));
    EXPECT_EQ(Open(), kLatest);
    EXPECT_FALSE(IsOffered());
}

TEST_F(Updater, RunsTheActionsInTheOrderOfTheirKinds) {
    StandInForService();
    EXPECT_EQ(Install(R"(<service name="agent" action="start"></service>
                         <service name="ignored" action="Stop"></service>
                         <DELETE PATH="%SETUP%/tool"></DELETE>
                         <run path="tool" param="ran"></run>
                         <register comfile="%SETUP%/sample.so"></register>
                         <copy src="tool" dest="%SETUP%/tool" reboot="true"></copy>
                         <copy src="sample.so" dest="%SETUP%/sample.so"></copy>
                         <service name="agent" action="stop"></service>)" +
                      File("tool", kRecorder) + File("sample.so", ReadFile(SAMPLE_REGISTRATION))),
              kInstalled);
    EXPECT_EQ(Diary(), "service [agent] [stop]\nregistered\ntool [ran]\nservice [agent] [start]\n");
    EXPECT_FALSE(fs::exists(m_program / "tool"));
    EXPECT_THAT(m_user.TakeMessages(), ElementsAre(EndsWith("restart this computer to finish updating.")));
}

TEST_F(Updater, InstallsNothingOfAFaultyDownload) {
    const CScriptedPeer cutting([](CScriptedPeer::CConnection& client) {
        client.ReadUntil("\r\n\r\n");
        client.Send("HTTP/1.1 200 OK\r\nContent-Length: 30\r\n\r\nnew");
    });
    const std::string cabinet = Cabinet({{"program", "new"}, {"zz/x", "outside"}});
    std::string corrupt = cabinet;
    corrupt[corrupt.size() - 4] ^= 1;

    const std::pair<std::string, std::string> cases[] = {
        {File("program", "new", m_nginx.Url("/missing")), "HTTP status 404"},
        {File("program", "new", fmt::format("http://127.0.0.1:{}/", cutting.Port())), "before its reply was complete"},
        {File("program", "new", m_nginx.Url("/index.html")), "not the one that was published"},
        {File("program", "new", "file://" + (m_site / "program").string()), ErrorText(kErrorInvalidUrl)},
        {File("text.cab", "no cabinet"), "damaged"},
        {File("corrupt.cab", corrupt), "damaged"},
        {File("escaping.cab", ReplaceAll(cabinet, "zz\\x", "../x")), "../x: Access is denied"},
    };
    for (const auto& [entry, message] : cases) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(Install(entry + kCopyProgram), kFailed);
        EXPECT_THAT(m_user.TakeMessages(), ElementsAre(HasSubstr(message)));
        ExpectNothingInstalled();
    }
    EXPECT_FALSE(fs::exists(m_program / "x"));
}

TEST_F(Updater, KeepsTheNumberWhenAnActionFails) {
    fs::copy_file(SAMPLE_REGISTRATION, m_program / "sample.so");
    CreateFolders(HomeFolder() / "diary"); // so that the sample cannot register
    const std::pair<std::string, std::string> cases[] = {
        {R"(<service name="no-such-service" displayname="Agent" action="stop"></service>)",
         "The 'Agent' service failed to stop."},
        {R"(<service name="no-such-service" displayname="Agent" action="start"></service>)",
         "The 'Agent' service failed to start."},
        {kCopyProgram, "update/program: The file was not found."},
        {R"(<register comfile="program"></register>)", "too short"},
        {R"(<register comfile="renewlibinf.so"></register>)", "DllRegisterServer"},
        {R"(<register comfile="sample.so"></register>)", "The 'sample.so' library failed to register. (5)"},
        {R"(<run path="missing"></run>)", "the 'missing' application failed to run."},
        {R"(<delete path="missing"></delete><delete path="program"></delete>)", "The 'missing' file failed to delete."},
    };
    for (const auto& [entry, message] : cases) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(Install(entry), kFailed);
        EXPECT_THAT(m_user.TakeMessages(), ElementsAre(HasSubstr(message)));
        ExpectNothingInstalled();
    }
    fs::remove(HomeFolder() / "diary");

    EXPECT_EQ(
        Install(fmt::format(R"(<run path="/bin/chmod" param="a-w {}/Renewo.ini"></run>)", m_program.Path().string())),
        kFailed);
    EXPECT_THAT(m_user.TakeMessages(), ElementsAre(HasSubstr("Renewo.ini: Access is denied")));
    EXPECT_THAT(Open(), HasSubstr("cannot run the Renewo"));
    EXPECT_THAT(Info(), FieldsAre(kErrorAccessDenied, 0, 0, _, _));
}

TEST_F(Updater, TriesACopyAgainUntilTheUserGivesUp) {
    m_user.Answer(QMessageBox::Retry);
    m_user.Answer(QMessageBox::Cancel);
    EXPECT_EQ(Install(File("program", "new") + R"(<copy src="program" dest="missing/program"></copy>)"), kFailed);
    EXPECT_THAT(m_user.TakeMessages(), AllOf(SizeIs(2), Each(HasSubstr("missing/program"))));
}

TEST_F(Updater, StopsADownloadOnlyWhenTheUserConfirms) {
    std::atomic<bool> goOn = false;
    const CScriptedPeer slow([&](CScriptedPeer::CConnection& client) {
        client.ReadUntil("\r\n\r\n");
        client.Send("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nne");
        while (!goOn)
            client.Pause(10ms);
        client.Send("w");
    });
    Publish(File("program", "new", fmt::format("http://127.0.0.1:{}/", slow.Port())) + kCopyProgram);

    for (const auto answer : {QMessageBox::Yes, QMessageBox::No}) {
        ExpectNothingInstalled();
        Open();
        Click(*m_window, "update");
        EXPECT_TRUE(
            WaitUntil([&] { return Child<QLabel>(*m_window, "progressText").text() == "Downloading program..."; }));
        m_user.Answer(answer);
        m_window->close();
        EXPECT_TRUE(m_window->isVisible());
        EXPECT_THAT(m_user.TakeMessages(), ElementsAre("Do you want to stop updating?"));
        goOn = answer == QMessageBox::No;
        EXPECT_EQ(AwaitVerdict(), goOn ? kInstalled : kCancelled);
    }
}

TEST_F(Updater, InstallsNothingWhileTheStationRuns) {
    const auto station = CMachineLock::TryAcquire(StationLockOfAccount());
    Publish(File("program", "new") + kCopyProgram);
    Open();
    Click(*m_window, "update");
    EXPECT_THAT(m_user.TakeMessages(), ElementsAre(StartsWith("Quorvane Network Monitor is running.")));
    Click(*m_window, "close");
    EXPECT_FALSE(m_window->isVisible());
    ExpectNothingInstalled();
}

TEST_F(Updater, OffersOnlyASoundAndSignedList) {
    const auto edit = [&](const char* file, const char* from, const char* to) {
        WriteFileAtomically(m_site / file, ReplaceAll(ReadFile(m_site / file), from, to));
    };
    const auto signWithAnotherKey = [&] {
        RunTool("minisign", {"-GW", "-p", "other.pub", "-s", "other"}, m_site);
        RunTool("minisign", {"-S", "-s", "other", "-m", "update.xml"}, m_site);
    };
    const std::tuple<std::function<void()>, std::string, int> cases[] = {
        {[&] { Publish(std::string(500'000, ' ')); }, kOffered, 0},
        {[&] { PublishText(R"(<UPDATE NO="411" DATE="2027-01-15"></UPDATE>)", "-Sl"); }, kOffered, 0},
        {[&] { PublishText(R"(<update no="410"></update>)"); }, kLatest, 0},
        {[&] { PublishText("<html>Sorry</html>"); }, kLatest, kErrorInvalidData},
        {[&] { edit("update.xml", "411", "412"); }, kInvalid, kErrorInvalidData},
        {[&] { edit("update.xml.minisig", "timestamp", "forged"); }, kInvalid, kErrorInvalidData},
        {signWithAnotherKey, kInvalid, kErrorInvalidData},
        {[&] { fs::remove(m_site / "update.xml.minisig"); }, kInvalid, kErrorInvalidData},
        {[&] { PublishText("<updates></updates>"); }, kInvalid, kErrorInvalidData},
        {[&] { Publish(std::string(1 << 20, ' ')); }, kInvalid, kErrorInvalidData},
        {[&] { fs::remove(m_site / "update.xml"); }, kUnreachable, kErrorInvalidReply},
        {[&] { m_nginx.Stop(); }, kUnreachable, kErrorConnectionRefused},
    };
    int row = 0;
    for (const auto& [prepare, heading, result] : cases) {
        SCOPED_TRACE(row++);
        Publish("");
        prepare();
        EXPECT_EQ(Open(), heading);
        EXPECT_EQ(IsOffered(), heading == kOffered);
        EXPECT_EQ(m_user.TakeMessages().size(), heading == kInvalid || heading == kUnreachable);
        EXPECT_THAT(Info(), FieldsAre(result, 410, Conditional(result == 0, Ge(410), 0), _, _));
    }
}

TEST_F(Updater, AsksUnderItsNameAndVerifiesTheServer) {
    const CScriptedPeer server([](CScriptedPeer::CConnection& client) {
        client.ReadUntil("\r\n\r\n");
        client.Send("HTTP/1.0 200 OK\r\n\r\n<update>");
    });
    Configure(fmt::format("http://127.0.0.1:{}/update.asp?lang=%LANG%", server.Port()));
    InBothLanguages([&] { Info(); });
    EXPECT_THAT(server.Received(), AllOf(HasSubstr("GET /update.asp?lang=kr?pno=410 "),
                                         HasSubstr("GET /update.asp.minisig?lang=en?pno=410 "),
                                         HasSubstr("User-Agent: Halvex Renewo\r\n")));

    Publish("");
    CTestAuthority stranger;
    const CNginx secure(8080,
                        fmt::format("listen 443 ssl; root {}; {}", m_site.string(), stranger.Issue("IP:127.0.0.1")));
    Configure("http://127.0.0.1:8080/update.xml");
    EXPECT_EQ(Open(), kOffered);
    Configure("https://127.0.0.1/update.xml");
    EXPECT_EQ(Open(), kUnreachable);
}

TEST_F(Updater, IsStartedByTheStationOnlyForANewerUpdate) {
    WriteFileAtomically(m_program / "Renewo", kRecorder, 0755);
    for (const char* list : {R"(<update no="410">)", R"(<update no="411">)"}) {
        PublishText(list);
        std::atomic<uint32_t> installed = 0;
        const CUpdateCheckThread check(m_program.Path(), [&](uint32_t number) { installed = number; });
        EXPECT_TRUE(WaitUntil([&] { return installed == 410; }));
    }
    EXPECT_TRUE(WaitUntil([] { return Diary().ends_with('\n'); }));
    EXPECT_EQ(Diary(), "Renewo []\n");

    const CScriptedPeer silent(CScriptedPeer::Silent());
    Configure(fmt::format("http://127.0.0.1:{}/", silent.Port()));
    const CStopwatch watch;
    {
        const CUpdateCheckThread check(m_program.Path(), [](uint32_t) {});
        EXPECT_TRUE(WaitUntil([&] { return silent.ConnectionCount() == 1; }));
    }
    EXPECT_LT(watch.Elapsed(), 25s) << "the end of the station waited for the server";
}

TEST_F(Updater, GivesTheStationTheInstalledNumberEvenWhenItIsZero) {
    WriteFileAtomically(m_program / "Renewo.ini",
                        ReplaceAll(ReadFile(m_program / "Renewo.ini"), "Update No=410", "Update No=0"));
    std::atomic<int64_t> installed = -1;
    {
        const CUpdateCheckThread check(m_program.Path(), [&](uint32_t number) { installed = number; });
        EXPECT_TRUE(WaitUntil([&] { return installed != -1; }));
    }
    EXPECT_EQ(installed, 0);
}

TEST_F(Updater, StaysQuietAsDelivered) {
    fs::copy_file(ProgramFolder() / "Renewo.ini", m_program / "Renewo.ini", fs::copy_options::overwrite_existing);
    EXPECT_EQ(Open(), "No update address is set.");
    EXPECT_FALSE(IsOffered());
    EXPECT_THAT(m_user.TakeMessages(), IsEmpty());

    fs::remove(m_program / "Renewo.ini");
    EXPECT_THAT(Info(), FieldsAre(Ne(0), 410, 0, _, _));
    EXPECT_THAT(ReadFile(m_program / "Renewo.ini"), HasSubstr("Update No=410\n"));
}

TEST_F(Updater, ShowsTheSummaryWithoutScriptsOrLocalFiles) {
    const std::string picture = ProgramFolder() / "pictures/renewo.svg";
    m_nginx.WriteFile("www/411.html", fmt::format(R"(<h2>Update 411 · 업데이트</h2><script>alert(1)</script>
        <ul><li>The HTTP probe is faster.<li>Reports start sooner.</ul><img src="{}">)",
                                                  picture));
    Publish(fmt::format(R"(<summary url="{0}"></summary><readme url="{0}"></readme><delete path="x"></delete>)",
                        m_nginx.Url("/411.html")));

    InBothLanguages([&] {
        Open();
        const auto& summary = Child<QTextBrowser>(*m_window);
        ASSERT_TRUE(WaitUntil([&] { return summary.toPlainText().startsWith("Update 411 · 업데이트"); }));
        EXPECT_FALSE(summary.toPlainText().contains("alert"));
        EXPECT_EQ(
            summary.document()->resource(QTextDocument::ImageResource, ToQString(picture)).value<QImage>().width(), 1);
        EXPECT_TRUE(Child<QLabel>(*m_window, "link").isVisible());
        ExpectFits(*m_window, "renewo");

        const std::string offer = Heading();
        Click(*m_window, "update");
        EXPECT_TRUE(WaitUntil([&] { return Heading() != offer; }));
        ExpectFits(*m_window, "renewo-failed");
    });
}

TEST(UpdateList, RefusesWhatIsUnsafe) {
    const auto parse = [](const std::string& entries) {
        return CUpdateList::Parse("<update>" + entries + "</update>", CUpdatePaths("/opt/q"));
    };
    for (const char* entries : {
             R"(<file name="a"></file>)",
             R"(<file name="../a" sha256="0"></file>)",
             R"(<file name="a/.." sha256="0"></file>)",
             R"(<file sha256="0"></file>)",
             R"(<copy src="a\..\..\b"></copy>)",
             R"(<copy src="/etc/passwd"></copy>)",
             R"(<service name="../../bin/sh" action="stop"></service>)",
             R"(<service name="--status-all" action="start"></service>)",
             R"(<delete path="a"><delete path="b">)",
         })
        EXPECT_FALSE(parse(entries)) << entries;
    // Empty-element tags stand each for itself.
    EXPECT_EQ(parse(R"(<delete path="a"/> <delete path="b"/>)").value().TotalSteps(),
              parse(R"(<delete path="a"></delete><delete path="b"></delete>)").value().TotalSteps());

    const auto list = parse(R"(<readme url="file:///etc/passwd"></readme><summary url="javascript:go"></summary>
        <file name="a" size="10000" sha256="0"></file><file name="b" size="4096" sha256="0"></file>)");
    EXPECT_EQ(list.value().ReadmeAddress() + list->SummaryAddress(), "");
    EXPECT_EQ(list->TotalSteps(), 4);
}

TEST(UpdatePaths, ExpandsOneKindOfMacro) {
    const CUpdatePaths paths("/opt/q");
    EXPECT_EQ(paths.ExpandPathMacros("%SETUP%\\%WINNT%"), "/opt/q/%WINNT%");
    EXPECT_EQ(paths.ExpandPathMacros("%COMMON%/a"), "/usr/local/share/Halvex/a");
}

TEST_F(Updater, NoticesAFullDiskWhileExtracting) {
    WriteFileAtomically(m_site / "small.cab", Cabinet({{"program", "new"}}));
    CSmallDisk disk;
    disk.Fill();
    EXPECT_THROW(ExtractCabinet(m_site / "small.cab", disk.Path()), CSystemError);
}

TEST(Renewo, LeavesTheFieldToTheCopyThatRuns) {
    CProcess first({ProgramFolder() / "Renewo"});
    ASSERT_TRUE(WaitUntil([] { return CNamedLock::IsHeld("Renewo"); }));
    EXPECT_EQ(RunProcess({ProgramFolder() / "Renewo"}, CDeadline(60s)).exitCode, EXIT_SUCCESS);
    EXPECT_EQ(first.ExitCode(), std::nullopt) << first.ErrorOutput();
}

} // namespace

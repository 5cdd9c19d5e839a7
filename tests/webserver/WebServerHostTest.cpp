#include "webserver/control/WebServerHost.h"

#include "platform/NamedLock.h"
#include "platform/Process.h"
#include "support/Sandbox.h"
#include "support/ScriptedPeer.h"
#include "support/Waiting.h"
#include "webserver/control/StatusRing.h"

#include <gmock/gmock.h>

#include <csignal>

using namespace testing;
namespace fs = std::filesystem;

namespace {

/// What the signal brings, which must not come before the event loop runs.
template <typename Result>
Result Await(CWebServerHost& host, void (CWebServerHost::*signal)(Result), const std::function<void()>& request) {
    std::optional<Result> result;
    const QObject listener;
    QObject::connect(&host, signal, &listener, [&](Result value) { result = value; });
    request();
    EXPECT_FALSE(result);
    EXPECT_TRUE(WaitUntil([&] { return result.has_value(); }, 90s));
    return result.value();
}

class WebServerHost : public Test {
protected:
    WebServerHost() {
        CreateFolders(m_settings.rootFolder);
        WriteFileAtomically(m_settings.rootFolder / "index.htm", "status");
    }
    ~WebServerHost() override { Stop(m_host); }

    TWebHostStart Start(CWebServerHost& host) {
        return Await(host, &CWebServerHost::StartFinished, [&] { host.Start(m_settings); });
    }
    TWebHostStart Restart(CWebServerHost& host) {
        return Await(host, &CWebServerHost::StartFinished, [&] { host.Restart(m_settings); });
    }
    static bool Stop(CWebServerHost& host) {
        return Await(host, &CWebServerHost::StopFinished, [&] { host.Stop(); });
    }

    CTemporaryFolder m_folder;
    TWebHostSettings m_settings{"none", 8080, m_folder / "a \"web\" $root", "index.htm"};
    CWebServerHost m_host{nullptr, ProgramFolder() / "webhost", 60s};
};

TEST_F(WebServerHost, StartsRestartsAndStopsTheHost) {
    CStatusRing().Write(kStartFailed); // left by an earlier host
    EXPECT_EQ(Start(m_host), TWebHostStart::Started);
    EXPECT_TRUE(CWebServerHost::IsRunning());
    EXPECT_EQ(RunTool("curl", {"-sf", "127.0.0.2:8080"}), "status");
    EXPECT_EQ(Start(m_host), TWebHostStart::AlreadyRunning);

    m_settings.address = "127.0.0.3";
    EXPECT_EQ(Restart(m_host), TWebHostStart::Started);
    EXPECT_EQ(RunTool("curl", {"-sf", "127.0.0.3:8080"}), "status");
    EXPECT_ANY_THROW(RunTool("curl", {"-sf", "127.0.0.2:8080"}));

    EXPECT_TRUE(Stop(m_host));
    EXPECT_FALSE(CWebServerHost::IsRunning());
    EXPECT_ANY_THROW(RunTool("curl", {"-sf", "127.0.0.3:8080"}));
}

TEST_F(WebServerHost, ReportsAHostThatCannotServe) {
    const CScriptedPeer occupant(CScriptedPeer::Silent(), 8081);
    const TWebHostSettings cases[] = {
        {"none", 8081, m_folder.Path()}, {"none", 65536 + 8080, m_folder.Path()}, {"none", 8080, ""}};
    for (const TWebHostSettings& settings : cases) {
        m_settings = settings;
        EXPECT_EQ(Start(m_host), TWebHostStart::Failed) << settings.port;
        EXPECT_FALSE(CWebServerHost::IsRunning());
    }
    CWebServerHost missing(nullptr, m_folder / "webhost");
    EXPECT_EQ(Start(missing), TWebHostStart::Failed);
}

TEST_F(WebServerHost, NamesWhatItCannotServeOn) {
    const CScriptedPeer occupant(CScriptedPeer::Silent(), 8081);
    const std::string folder = m_folder.Path().string();
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"none", "8081", folder}, "0.0.0.0:8081: "},
        {{"127.0.0.1", "0", folder}, "127.0.0.1:0: "},
        {{"none", "8080", ""}, "The web server has no root folder to publish."},
    };
    for (const auto& [arguments, named] : cases) {
        TCommand command{ProgramFolder() / "webhost", {"-start"}};
        command.arguments.insert(command.arguments.end(), arguments.begin(), arguments.end());
        command.arguments.emplace_back("");
        const TProcessResult result = RunProcess(command, CDeadline(60s));
        EXPECT_EQ(result.exitCode, EXIT_FAILURE) << named;
        EXPECT_THAT(result.errorOutput, StartsWith(named));
    }
}

TEST_F(WebServerHost, GivesUpOnAHostThatDoesNotAnswer) {
    CWebServerHost mute(nullptr, "/bin/true", 200ms);
    EXPECT_EQ(Start(mute), TWebHostStart::NoVerdict);

    const auto stuck = CNamedLock::TryAcquire(kWebHostLockName);
    EXPECT_FALSE(Stop(mute));
    EXPECT_EQ(Restart(mute), TWebHostStart::Failed);
}

TEST_F(WebServerHost, RunsOnceAndEndsInOrderOnASignal) {
    const auto command = [&](const char* port) {
        return TCommand{ProgramFolder() / "webhost", {"-start", "none", port, m_folder.Path(), ""}};
    };
    CProcess first(command("8080"));
    ASSERT_TRUE(WaitUntil(CWebServerHost::IsRunning));
    EXPECT_EQ(RunProcess(command("8081"), CDeadline(60s)).exitCode, EXIT_FAILURE);
    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(CDeadline(60s)), EXIT_SUCCESS) << first.ErrorOutput();
}

TEST_F(WebServerHost, CopiesTheWebFilesEvenOntoThemselves) {
    const fs::path from = m_settings.rootFolder;
    const fs::path to = m_folder / "new/root";
    CreateFolders(from / "images/folder");
    WriteFileAtomically(from / "web.css", "style");
    WriteFileAtomically(from / "images/up.png", "picture");

    CWebServerHost::CopyWebFiles(from, to);
    CWebServerHost::CopyWebFiles(to, to / ".");
    CWebServerHost::CopyWebFiles(m_folder / "missing", to);
    EXPECT_EQ(ReadFile(to / "web.css"), "style");
    EXPECT_EQ(ReadFile(to / "images/up.png"), "picture");
    EXPECT_FALSE(fs::exists(to / "index.htm"));
}

TEST(StatusRing, GoesRoundAndTrustsNothingInItsFile) {
    CStatusRing::Discard();
    CStatusRing ring;
    for (int i = 0; i < 130; ++i) {
        CStatusRing().Write(std::to_string(i));
        EXPECT_EQ(ring.Take(), std::to_string(i));
        EXPECT_EQ(ring.Take(), std::nullopt);
    }

    CFile file(CStatusRing::Path(), O_RDWR);
    EXPECT_EQ(file.Size(), 33020);
    file.WriteAt(0, std::string(file.Size(), 'x'));
    {
        const CFileLock writing(file, CFileLock::Side::Writer);
        EXPECT_EQ(ring.Take(), std::nullopt);
    }
    EXPECT_EQ(ring.Take(), std::string(260, 'x'));
}

} // namespace

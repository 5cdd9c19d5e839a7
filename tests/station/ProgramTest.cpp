// The station as users start it: a program of its own, once for each account, that ends in order on a signal.

#include "base/XmlParser.h"
#include "core/engine/Monitoring.h"
#include "platform/Folders.h"
#include "platform/NamedLock.h"
#include "platform/Process.h"
#include "support/Nginx.h"
#include "support/Sandbox.h"
#include "support/ScriptedPeer.h"
#include "support/Waiting.h"

#include <gmock/gmock.h>

#include <csignal>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TCommand Station() {
    return {.program = ProgramFolder() / "Velmar", .environment = {{"QT_QPA_PLATFORM", "offscreen"}}};
}

bool StationRuns() {
    return CNamedLock::IsHeld(kStationLockName);
}

/// Services of the real plug-ins, stored as the wizards would store them; the station then starts monitoring by
/// itself.
class CPreparedHome {
public:
    CPreparedHome() : m_doc(m_env, m_plugins) {
        m_doc.Load();
        m_env.SetEtcFlags(kMonitorAtLaunch, kMonitorAtLaunch);
    }

    int AddHttp(const std::string& address, const std::string& url) {
        CDeviceNode* device = m_doc.AddDevice({.groupName = "Web", .address = address});
        CServiceNode* service = device ? m_doc.CreateService(*device, "HTTP") : nullptr;
        if (!service)
            throw std::runtime_error("no service could be added");
        const std::unique_ptr<CXmlNode> settings = ParseXml(service->ConfigText());
        settings->EnsurePath("isp/requests/request").SetAttribute("url", url);
        if (!service->SaveConfig(settings->ToString()))
            throw std::runtime_error("the service could not be stored");
        return service->Id();
    }

    std::filesystem::path LogFolder() const { return m_env.Options()->logging_savefolder; }

private:
    CAppEnv m_env{DocumentsFolder()};
    CProbePluginRegistry m_plugins{ProgramFolder()};
    CStationDoc m_doc;
};

std::vector<int> LoggedStatuses(const std::filesystem::path& folder, int serviceId) {
    CPollingLog log;
    log.Open(DayFilesOf(folder, QDate::currentDate()), CPollingLog::Mode::ReadOnly);
    std::vector<int> statuses;
    TPollingLog record;
    TLogPosition position;
    for (bool more = log.GetFirst(serviceId, record, position); more; more = log.GetNext(record, position))
        statuses.push_back(record.status);
    return statuses;
}

TEST(Station, RunsOnceForEachAccountAndAgainAfterACrash) {
    CProcess first(Station());
    ASSERT_TRUE(WaitUntil(StationRuns));
    const TProcessResult second = RunProcess(Station(), CDeadline(30s));
    EXPECT_EQ(second.exitCode, EXIT_FAILURE);
    EXPECT_THAT(second.errorOutput, HasSubstr("The same account already has running Quorvane."));
    EXPECT_FALSE(first.ExitCode()) << "the first station goes on";

    first.Signal(SIGKILL);
    first.Wait(CDeadline(10s));
    CProcess again(Station());
    ASSERT_TRUE(WaitUntil(StationRuns)) << again.ErrorOutput();
    again.Signal(SIGTERM);
    EXPECT_EQ(again.Wait(CDeadline(10s)), 0);
}

TEST(Station, EndsSoonOnASignalDuringAPollAndKeepsTheResultsItHad) {
    const CNginx nginx;
    const CScriptedPeer silent(CScriptedPeer::Silent());
    std::filesystem::path logFolder;
    int healthy = 0;
    {
        CPreparedHome home;
        healthy = home.AddHttp("127.0.0.1", nginx.Url());
        home.AddHttp("127.0.0.2", fmt::format("http://127.0.0.2:{}/", silent.Port()));
        logFolder = home.LogFolder();
    }
    CProcess station(Station());
    ASSERT_TRUE(WaitUntil([&] { return silent.ConnectionCount() > 0; })) << station.ErrorOutput();
    // The healthy poll began beside the silent one, and its answer takes nginx a few milliseconds.
    std::this_thread::sleep_for(500ms);

    const auto signalled = std::chrono::steady_clock::now();
    station.Signal(SIGTERM);
    EXPECT_EQ(station.Wait(CDeadline(10s)), 0) << station.ErrorOutput();
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, 3s);
    EXPECT_THAT(LoggedStatuses(logFolder, healthy), ElementsAre(EXT_STATUS_OK));
}

} // namespace

#include "platform/Clock.h"
#include "probes/support/LoadedProbe.h"
#include "support/ScriptedPeer.h"

#include <future>

namespace {

using testing::_;
using testing::AnyOf;

constexpr int kPort = 2000;

std::vector<CLoadedProbe> TcpProbes() {
    std::vector<CLoadedProbe> probes;
    for (const char* plugin : {"portprobe", "smtpprobe", "pop3probe", "ftpprobe", "ldapprobe"})
        probes.emplace_back(plugin, "port=2000", "<greeting use=yes text=^220></greeting>");
    for (const std::string scheme : {"http", "https"})
        probes.emplace_back("httpprobe", "", "<requests><request url=\"" + scheme + "://127.0.0.1:2000/\">");
    return probes;
}

std::vector<TPollOutcome> PollAll(const std::vector<CLoadedProbe>& probes, std::chrono::seconds timeout) {
    std::vector<std::future<TPollOutcome>> polls;
    polls.reserve(probes.size());
    for (const CLoadedProbe& probe : probes)
        polls.push_back(std::async(std::launch::async, [&] { return probe.Poll({timeout, 60s}); }));
    std::vector<TPollOutcome> outcomes;
    for (auto& poll : polls)
        outcomes.push_back(poll.get());
    return outcomes;
}

TEST(TcpProbes, OutlastNoHostilePeer) {
    const auto error = [](const char* code, const char* ldapCode) {
        return IsResult(EXT_STATUS_ERROR, AnyOf(code, ldapCode));
    };
    const auto noAnswer = IsResult(EXT_STATUS_ERROR, _);
    const auto failed = IsResult(EXT_STATUS_FAILED, _);
    const std::string garbage("\xFF\x00\xC3\x28\x80\r\n", 7);
    const auto babble = [&](CScriptedPeer::CConnection& client) {
        client.Send(garbage);
        client.Pause(200ms);
    };
    const std::tuple<const char*, CScriptedPeer::Script, testing::Matcher<TPollOutcome>> cases[] = {
        {"silent", CScriptedPeer::Silent(), error("1460", "0x55")},
        {"dripping", CScriptedPeer::Dripping(), noAnswer},
        {"flooding", CScriptedPeer::Flooding(), noAnswer},
        // To plain HTTP an empty response is a wrong one.
        {"hanging up", CScriptedPeer::HangingUp(), AnyOf(noAnswer, IsResult(EXT_STATUS_FAILED, "", ""))},
        {"babbling", babble, AnyOf(noAnswer, failed)},
    };
    const std::vector<CLoadedProbe> probes = TcpProbes();
    EXPECT_THAT(PollAll(probes, 20s), testing::Each(error("10061", "0x51"))) << "closed";
    for (const auto& [name, script, result] : cases) {
        const CScriptedPeer peer(script, kPort);
        const CStopwatch watch;
        EXPECT_THAT(PollAll(probes, 1s), testing::Each(result)) << name;
        EXPECT_LT(watch.Elapsed(), 15s) << name;
    }
}

TEST(TcpProbes, EndWhenMonitoringStops) {
    const CScriptedPeer peer(CScriptedPeer::Silent(), kPort);
    const std::vector<CLoadedProbe> probes = TcpProbes();
    auto outcomes = std::async(std::launch::async, [&] { return PollAll(probes, 200s); });
    EXPECT_TRUE(WaitUntil([&] { return peer.ConnectionCount() == std::ssize(probes); }));
    MonitoringStop().Raise();
    EXPECT_THAT(outcomes.get(), testing::Each(IsResult(EXT_STATUS_ERROR, "995")));
    MonitoringStop().Reset();
}

TEST(NetworkProbes, PagesFit) {
    for (const char* type : {"dns", "ftp", "http", "ldap", "ping", "pop3", "port", "smtp"})
        CLoadedProbe(type + std::string("probe")).ExpectPagesFit();
}

} // namespace

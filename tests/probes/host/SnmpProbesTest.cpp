#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/StopSignal.h"
#include "probes/host/snmp/common/SnmpSession.h"
#include "probes/support/LoadedProbe.h"
#include "support/Daemons.h"
#include "support/Sandbox.h"

#include <QDoubleSpinBox>
#include <QListWidget>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <thread>

namespace {

using testing::_;
using testing::StartsWith;

constexpr const char* kPublic = "community=public";
constexpr TPollLimits kShortLimits{500ms, 60s};

/// An agent whose disk, load, process, memory and CPU figures are fixed.
const std::string kFixedValues = R"(disk /
load 12 10 5
proc snmpd
proc sshd
override .1.3.6.1.4.1.2021.9.1.9.1 integer 91
override .1.3.6.1.4.1.2021.10.1.3.1 octet_str "2.30"
override .1.3.6.1.4.1.2021.10.1.5.1 integer 230
override .1.3.6.1.4.1.2021.4.4.0 integer 1048575
override .1.3.6.1.4.1.2021.4.5.0 integer 1048576
override .1.3.6.1.4.1.2021.4.11.0 octet_str "8589934592"
override .1.3.6.1.4.1.2021.11.9.0 integer 61
override .1.3.6.1.2.1.1.1.0 octet_str "Quorvane test agent"
override .1.3.6.1.4.1.99999.1.0 integer 9
override .1.3.6.1.4.1.99999.2.0 octet_str "UP"
override .1.3.6.1.4.1.99999.3.0 octet_str "1234 processes"
override .1.3.6.1.4.1.99999.4.0 octet_str "5000000000"
override .1.3.6.1.4.1.99999.5.0 uinteger 4294967295
override .1.3.6.1.4.1.99999.6.0 octet_str ")" +
                                 std::string(300, 'x') + R"("
)";

/// A broken agent on UDP port 161 that answers every request with one and the same binding.
class CStuckAgent {
public:
    explicit CStuckAgent(std::vector<uint32_t> oid) : m_oid(std::move(oid)) {
        m_socket = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{AF_INET, htons(161), {htonl(INADDR_LOOPBACK)}, {}};
        EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        m_thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    }
    ~CStuckAgent() {
        m_thread.request_stop();
        m_thread.join();
        close(m_socket);
    }

    int Requests() const { return m_requests; }

private:
    static std::string Tlv(char tag, const std::string& content) {
        return std::string{tag, static_cast<char>(content.size())} + content;
    }

    /// The content of the next element, which it steps over; `into` enters a constructed one instead.
    static std::string_view Next(std::string_view& message, bool into = false) {
        const size_t length = static_cast<uint8_t>(message[1]);
        const size_t header = length < 0x80 ? 2 : 2 + (length & 0x7F);
        const size_t size = length < 0x80 ? length : static_cast<uint8_t>(message[header - 1]);
        const std::string_view content = message.substr(header, size);
        message.remove_prefix(into ? header : header + size);
        return content;
    }

    std::string Answer(std::string_view request) const {
        Next(request, true);
        Next(request);
        const std::string community(Next(request));
        Next(request, true);
        const std::string id(Next(request));
        std::string oid{static_cast<char>(m_oid[0] * 40 + m_oid[1])};
        for (size_t i = 2; i < m_oid.size(); ++i) {
            std::string part{static_cast<char>(m_oid[i] & 0x7F)};
            for (uint32_t rest = m_oid[i] >> 7; rest; rest >>= 7)
                part.insert(part.begin(), static_cast<char>(0x80 | (rest & 0x7F)));
            oid += part;
        }
        const std::string binding = Tlv(0x30, Tlv(0x06, oid) + Tlv(0x04, "Load-1"));
        const std::string pdu =
            Tlv(0x02, id) + Tlv(0x02, std::string(1, 0)) + Tlv(0x02, std::string(1, 0)) + Tlv(0x30, binding);
        return Tlv(0x30, Tlv(0x02, std::string(1, 0)) + Tlv(0x04, community) + Tlv(static_cast<char>(0xA2), pdu));
    }

    void Serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd ready{m_socket, POLLIN, 0};
            if (poll(&ready, 1, 50) != 1)
                continue;
            char buffer[1500];
            sockaddr_in peer{};
            socklen_t peerSize = sizeof peer;
            const ssize_t size =
                recvfrom(m_socket, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&peer), &peerSize);
            ++m_requests;
            const std::string answer = Answer({buffer, static_cast<size_t>(size)});
            sendto(m_socket, answer.data(), answer.size(), 0, reinterpret_cast<sockaddr*>(&peer), peerSize);
        }
    }

    std::vector<uint32_t> m_oid;
    int m_socket;
    std::atomic<int> m_requests = 0;
    std::jthread m_thread;
};

struct TCase {
    const char* plugin;
    std::string query;
    testing::Matcher<TPollOutcome> result;
};

testing::Matcher<TPollOutcome> IsValue(int status, const char* code, const std::string& message, int value) {
    return testing::FieldsAre(status, value, code, message);
}

TEST(UnixProbes, JudgeTheRowsAndFiguresOfTheAgent) {
    const CSnmpDaemon agent(kFixedValues);
    const TCase cases[] = {
        {"unixdiskprobe", "diskpath=/ maxusage=90",
         IsValue(EXT_STATUS_FAILED, "ERR", "Disk(/) usage(91%) is over limit[90%].", 91)},
        {"unixdiskprobe", "diskpath=/ maxusage=91", IsValue(EXT_STATUS_OK, "OK", "Disk(/) usage : 91%", 91)},
        {"unixdiskprobe", "diskpath=/ maxusage=0", IsValue(EXT_STATUS_OK, "OK", "Disk(/) usage : 91%", 91)},
        {"unixdiskprobe", "diskpath=/srv maxusage=90",
         IsValue(EXT_STATUS_FAILED, "ERR", "Can not find the specified disk.", 0)},
        // The agents of other tests may run beside this one, and the agent counts them all.
        {"unixprocprobe", "process=snmpd", IsResult(EXT_STATUS_OK, "OK", StartsWith("snmpd : "))},
        {"unixprocprobe", "process=sshd", IsValue(EXT_STATUS_FAILED, "ERR", "sshd : No sshd process running", 0)},
        {"unixprocprobe", "process=SNMPD", IsValue(EXT_STATUS_FAILED, "ERR", "Can not find the specified process.", 0)},
        // The threshold keeps its two decimals: 2.30 is 230 hundredths, not 229.
        {"unixloadprobe", "load=Load-1 threshold=2.30", IsValue(EXT_STATUS_OK, "OK", "Load-1 : 2.30", 230)},
        {"unixloadprobe", "load=Load-1 threshold=2.3", IsValue(EXT_STATUS_OK, "OK", "Load-1 : 2.30", 230)},
        {"unixloadprobe", "load=Load-1 threshold=2.29",
         IsValue(EXT_STATUS_FAILED, "ERR", "Load-1 : 2.30 (Threshold : 2.29)", 230)},
        {"unixloadprobe", "load=Load-1 threshold=0", IsValue(EXT_STATUS_OK, "OK", "Load-1 : 2.30", 230)},
        {"unixloadprobe", "load=Load-3",
         IsValue(EXT_STATUS_FAILED, "ERR", "Can not find the specified load average.", 0)},
        {"unixmemprobe", "oid=.1.3.6.1.4.1.2021.4.4.0 oidname=memAvailSwap",
         IsValue(EXT_STATUS_OK, "OK", "memAvailSwap Usage : 1023 MB", 1023)},
        {"unixmemprobe", "oid=.1.3.6.1.4.1.2021.4.5.0 oidname=memTotalReal comp=yes comptype=4 usage=1023",
         IsValue(EXT_STATUS_OK, "OK", "memTotalReal Usage : 1024 MB", 1024)},
        {"unixmemprobe", "oid=.1.3.6.1.4.1.2021.4.4.0 oidname=memAvailSwap comp=yes comptype=4 usage=1023",
         IsValue(EXT_STATUS_FAILED, "ERR", "memAvailSwap Usage : 1023 MB. (Condition : Greater than (>) 1023 MB)",
                 1023)},
        {"unixmemprobe", "oid=.1.3.6.1.4.1.2021.4.4.0 oidname=memAvailSwap comp=yes comptype=-1",
         IsValue(EXT_STATUS_FAILED, "ERR", "memAvailSwap Usage : 1023 MB. (Condition :  0 MB)", 1023)},
        // 8 TB in kilobytes would wrap at 32 bits.
        {"unixmemprobe", "oid=.1.3.6.1.4.1.2021.4.11.0 oidname=memTotalFree comp=yes comptype=5 usage=4194304",
         IsValue(EXT_STATUS_OK, "OK", "memTotalFree Usage : 8388608 MB", 8388608)},
        {"unixmemprobe", "oid=.1.3.6.1.4.1.2021.4.99.0 oidname=memX",
         IsResult(EXT_STATUS_FAILED, "ERR", "(noSuchName) There is no such variable name in this MIB.")},
        {"unixcpuprobe", "oid=.1.3.6.1.4.1.2021.11.9.0 oidname=ssCpuUser maxusage=60",
         IsValue(EXT_STATUS_FAILED, "ERR", "The usage of ssCpuUser(61%) is over limit[60%].", 61)},
        {"unixcpuprobe", "oid=.1.3.6.1.4.1.2021.11.9.0 oidname=ssCpuUser maxusage=61",
         IsValue(EXT_STATUS_OK, "OK", "ssCpuUser Usage : 61%", 61)},
        {"unixcpuprobe", "oid=.1.3.6.1.4.1.2021.11.9.0 oidname=ssCpuUser maxusage=0",
         IsValue(EXT_STATUS_OK, "OK", "ssCpuUser Usage : 61%", 61)},
        {"unixcpuprobe", "oid=1.3.x oidname=ssCpuUser",
         IsResult(EXT_STATUS_FAILED, "ERR", "Unknown or invalid OID specified. (1.3.x)")},
    };
    for (const auto& [plugin, query, result] : cases)
        EXPECT_THAT(CLoadedProbe(plugin, kPublic, "<query " + query + ">").Poll(), result) << plugin << " " << query;
}

TEST(UnixDiskProbe, SeesADiskFillUp) {
    CSmallDisk small;
    const std::string path = small.Path().string();
    const CLoadedProbe probe("unixdiskprobe", kPublic, fmt::format("<query diskpath={} maxusage=90>", path));
    {
        const CSnmpDaemon agent("disk " + path + "\n");
        EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_OK, "OK"));
    }
    // The agent keeps what it has read for a while.
    small.Fill();
    const CSnmpDaemon agent("disk " + path + "\n");
    EXPECT_THAT(probe.Poll(),
                IsValue(EXT_STATUS_FAILED, "ERR", fmt::format("Disk({}) usage(100%) is over limit[90%].", path), 100));
}

TEST(UnixProbes, KeepOnlyTheFailuresOfTheAgentAsResponse) {
    const CSnmpDaemon agent(kFixedValues);
    const CLoadedProbe disk("unixdiskprobe", kPublic, "<query diskpath=/ maxusage=90>");
    EXPECT_THAT(disk.Poll(), IsResult(EXT_STATUS_FAILED, "ERR"));
    EXPECT_EQ(disk->GetResponseText(), "");
    const CLoadedProbe cpu("unixcpuprobe", kPublic, "<query oid=.1.3.6.1.4.1.2021.11.9.0 oidname=ssCpuUser>");
    EXPECT_THAT(cpu.Poll(), IsResult(EXT_STATUS_FAILED, "ERR"));
    EXPECT_EQ(cpu->GetResponseText(), "The usage of ssCpuUser(61%) is over limit[60%].");
}

TEST(SnmpProbe, ReadsAndComparesOneObject) {
    const CSnmpDaemon agent(kFixedValues);
    const auto query = [](const char* oid, const char* comparison = "") {
        return fmt::format("<query oid={} {}>", oid, comparison);
    };
    const std::pair<std::string, testing::Matcher<TPollOutcome>> cases[] = {
        {query("1.3.6.1.2.1.1.1"), IsValue(EXT_STATUS_OK, "OK", "Quorvane test agent", 0)},
        {query(".1.3.6.1.2.1.1.1.0"), IsValue(EXT_STATUS_OK, "OK", "Quorvane test agent", 0)},
        // Numbers are compared as numbers.
        {query("1.3.6.1.4.1.99999.1", "comp=yes comptype=2 threshold=1000"), IsValue(EXT_STATUS_OK, "OK", "9", 9)},
        {query("1.3.6.1.4.1.99999.1", "comp=yes comptype=4 threshold=1000"),
         IsValue(EXT_STATUS_FAILED, "ERR", "9 (Condition : Greater than (>) 1000)", 9)},
        {query("1.3.6.1.4.1.99999.2", "comp=yes comptype=0 threshold=up"), IsValue(EXT_STATUS_OK, "OK", "UP", 0)},
        {query("1.3.6.1.4.1.99999.2", "comp=yes comptype=2 threshold=down"),
         IsValue(EXT_STATUS_FAILED, "ERR", "UP (Condition : Less than (<) down)", 0)},
        {query("1.3.6.1.4.1.99999.2", "comp=yes comptype=0 threshold=\"\""), IsValue(EXT_STATUS_OK, "OK", "UP", 0)},
        {query("1.3.6.1.4.1.99999.2", "comp=no comptype=0 threshold=down"), IsValue(EXT_STATUS_OK, "OK", "UP", 0)},
        {query("1.3.6.1.4.1.99999.3"), IsValue(EXT_STATUS_OK, "OK", "1234 processes", 1234)},
        {query("1.3.6.1.4.1.99999.4", "comp=yes comptype=4 threshold=4294967296"),
         IsValue(EXT_STATUS_OK, "OK", "5000000000", INT_MAX)},
        {query("1.3.6.1.4.1.99999.5"), IsValue(EXT_STATUS_OK, "OK", "4294967295", INT_MAX)},
        {query("1.3.6.1.4.1.99999.5", "comp=yes comptype=7 threshold=1000"),
         IsValue(EXT_STATUS_FAILED, "ERR", "4294967295 (Condition :  1000)", INT_MAX)},
        // What the agent says is cut to the message's size.
        {query("1.3.6.1.4.1.99999.6"), IsResult(EXT_STATUS_OK, "OK", std::string(255, 'x'))},
        // A table cell cannot be read: ".0" is appended.
        {query("1.3.6.1.2.1.2.2.1.10.1"),
         IsResult(EXT_STATUS_FAILED, "ERR", "(noSuchName) There is no such variable name in this MIB.")},
        {query("1.3.6.x.1"), IsResult(EXT_STATUS_FAILED, "ERR", "Unknown or invalid OID specified. (.1.3.6.x.1.0)")},
    };
    for (const auto& [settings, result] : cases)
        EXPECT_THAT(CLoadedProbe("snmpprobe", kPublic, settings).Poll(), result) << settings;
}

TEST(SnmpProbes, FailWhenTheAgentCannotBeAsked) {
    const std::string load = "<query load=Load-1>";
    const std::string object = "<query oid=1.3.6.1.2.1.1.1>";
    {
        const CSnmpDaemon agent("load 12 10 5\n");
        // Version 1 agents do not answer a community that they do not know.
        EXPECT_THAT(CLoadedProbe("unixloadprobe", "community=wrong", load).Poll(kShortLimits),
                    IsResult(EXT_STATUS_FAILED, "ERR", "Timeout"));
        EXPECT_THAT(CLoadedProbe("snmpprobe", "community=wrong", object).Poll(kShortLimits),
                    IsResult(EXT_STATUS_FAILED, "ERR", "Timeout"));
        EXPECT_THAT(CLoadedProbe("unixloadprobe", kPublic, load).Poll(), IsResult(EXT_STATUS_OK, "OK"));
    }
    for (const char* plugin : {"unixloadprobe", "snmpprobe"}) {
        const std::string isp = plugin == std::string("snmpprobe") ? object : load;
        const CLoadedProbe stopped(plugin, kPublic, isp);
        EXPECT_THAT(stopped.Poll(kShortLimits), IsResult(EXT_STATUS_FAILED, "ERR", "Timeout")) << plugin;
        EXPECT_EQ(stopped->GetResponseText(), "Timeout");
        for (const char* host : {"10.0.0.256", "udp:127.0.0.1:161", "tcp:127.0.0.1", ""}) {
            const CLoadedProbe invalid(plugin, kPublic, isp, host);
            EXPECT_THAT(invalid.Poll(kShortLimits), IsResult(EXT_STATUS_ERROR, "ERR", "Invalid IP address.")) << host;
            EXPECT_EQ(invalid->GetResponseText(), "Invalid IP address.");
        }
    }
}

TEST(SnmpProbes, GiveUpAWalkThatDoesNotGoOn) {
    const CStuckAgent agent({1, 3, 6, 1, 4, 1, 2021, 10, 1, 2, 1});
    EXPECT_THAT(CLoadedProbe("unixloadprobe", kPublic, "<query load=Load-1>").Poll(),
                IsResult(EXT_STATUS_FAILED, "ERR", "The agent answered with an identifier that does not increase."));
    EXPECT_EQ(agent.Requests(), 2);
}

TEST(SnmpProbes, EndWhenMonitoringStops) {
    const CLoadedProbe probe("unixloadprobe", kPublic, "<query load=Load-1>");
    std::thread stop([] {
        std::this_thread::sleep_for(300ms);
        MonitoringStop().Raise();
    });
    const CStopwatch watch;
    EXPECT_THAT(probe.Poll({200s, 60s}), IsResult(EXT_STATUS_FAILED, "ERR", "The request was stopped."));
    EXPECT_LT(watch.Elapsed(), 10s);
    stop.join();
    MonitoringStop().Reset();
}

TEST(SnmpProbes, SealTheCommunityAndStandInTheDefault) {
    const CSnmpDaemon agent("rocommunity quimby 127.0.0.1\n");
    const CLoadedProbe probe("snmpprobe", "community=\"\"", "<query oid=1.3.6.1.2.1.1.5>");
    EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_OK, "OK"));
    EXPECT_THAT(probe.Stored("isp/server", "community"), StartsWith("sealed1:"));
    EXPECT_THAT(probe->GetServiceInfo(),
                testing::ElementsAre(TInfoRow{"IP", "127.0.0.1"}, TInfoRow{"Community", "********"},
                                     TInfoRow{"Object ID", "1.3.6.1.2.1.1.5"}, TInfoRow{"Compare", "No"}));

    // A stored clear community is still read, and sealed when it is written again.
    const CLoadedProbe clear("unixcpuprobe", kPublic, "");
    EXPECT_THAT(clear.Stored("isp/server", "community"), StartsWith("sealed1:"));
    EXPECT_EQ(clear.Stored("isp/query", "maxusage"), "60");
    EXPECT_EQ(CLoadedProbe("unixloadprobe", "", "<query threshold=2.3>").Stored("isp/query", "threshold"), "2.30");
}

TEST(SnmpProbes, AnswerFromManyThreadsAtOnce) {
    const CSnmpDaemon agent("load 12 10 5\n");
    constexpr int kThreads = 100;
    constexpr int kPollsEach = 20;
    // As in the station: the plug-ins are loaded first, and no request has been made before the workers start.
    std::vector<CLoadedProbe> probes;
    for (int i = 0; i < kThreads; ++i) {
        probes.emplace_back(i % 2 ? "unixloadprobe" : "snmpprobe", kPublic,
                            i % 2 ? "<query load=Load-5>" : "<query oid=1.3.6.1.2.1.1.3>");
    }
    std::atomic<int> passed = 0;
    std::vector<std::string> failures(kThreads);
    {
        std::vector<std::jthread> workers;
        for (int i = 0; i < kThreads; ++i) {
            workers.emplace_back([&, i] {
                for (int poll = 0; poll < kPollsEach; ++poll) {
                    const TPollOutcome outcome = probes[i].Poll();
                    if (outcome.status == EXT_STATUS_OK)
                        ++passed;
                    else
                        failures[i] = outcome.message;
                }
            });
        }
    }
    EXPECT_EQ(passed, kThreads * kPollsEach) << Join(failures, " ");
}

} // namespace

#include "platform/Language.h"
#include "probes/host/wmi/common/WmiConnection.h"
#include "probes/support/LoadedProbe.h"
#include "support/Sandbox.h"
#include "support/WmiHost.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <atomic>
#include <thread>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

std::string Logon(const std::string& password = CWmiHost::kPassword) {
    return fmt::format(R"(<wmi account="{}" password="{}"></wmi>)", "CORP\\monitor", password);
}

/// Two samples of a processor-time counter of one instance, 100 ns ticks apart.
std::string TimeSamples(const std::string& className, const std::string& name, int64_t first, int64_t second,
                        int64_t ticks) {
    const auto sample = [&](int64_t value, int64_t time) {
        return fmt::format(R"([{{"Name": "{}", "PercentProcessorTime": "{}", "Timestamp_Sys100NS": "{}", )"
                           R"("Timestamp_PerfTime": "{}", "Frequency_PerfTime": "10000000"}}])",
                           name, value, time, time);
    };
    return fmt::format(R"({{"classes": {{"{}": {{"samples": [{}, {}]}}}}}})", className, sample(first, 130000000),
                       sample(second, 130000000 + ticks));
}

constexpr const char* kProcessor = "Win32_PerfRawData_PerfOS_Processor";
constexpr const char* kProcess = "Win32_PerfRawData_PerfProc_Process";

struct TCpuCase {
    std::string data;
    std::string cpu;
    testing::Matcher<TPollOutcome> result;
    int value;
};

TEST(WmiCpuProbe, MeasuresTheProcessorOverTwoSamples) {
    const TCpuCase cases[] = {
        // The processor's counter counts idle time.
        {TimeSamples(kProcessor, "_Total", 1000000, 1100000, 2000000), R"(maxusage="90")",
         IsResult(EXT_STATUS_FAILED, "ERR", "The usage of CPU (95%) is over limit(90%)."), 95},
        {TimeSamples(kProcessor, "_Total", 1000000, 1100000, 2000000), R"(maxusage="0")",
         IsResult(EXT_STATUS_OK, "OK", "CPU Usage : 95%"), 95},
        {TimeSamples(kProcessor, "_Total", 1000000, 1100000, 2000000), R"(maxusage="96")",
         IsResult(EXT_STATUS_OK, "OK", "CPU Usage : 95%"), 95},
        {TimeSamples(kProcess, "sqlservr", 7000000, 7500000, 2000000), R"(process="sqlservr" maxusage="25")",
         IsResult(EXT_STATUS_FAILED, "ERR", "sqlservr's CPU usage(25%) is over limit(25%)."), 25},
        {TimeSamples(kProcess, "sqlservr", 7000000, 7500000, 2000000), R"(process="SQLSERVR" maxusage="90")",
         IsResult(EXT_STATUS_OK, "OK", "SQLSERVR's CPU usage : 25%"), 25},
        // A process that is gone, or a clock that did not move, is no figure.
        {TimeSamples(kProcess, "sqlservr", 7000000, 7500000, 2000000), R"(process="ghost" maxusage="90")",
         IsResult(EXT_STATUS_FAILED, "0x80041002", "Not found."), 0},
        {TimeSamples(kProcessor, "_Total", 1000000, 1100000, 0), R"(maxusage="90")",
         IsResult(EXT_STATUS_FAILED, "0x800007D6", HasSubstr("did not move")), 0},
    };
    for (const TCpuCase& test : cases) {
        const CWmiHost host(test.data);
        const CLoadedProbe probe("wmicpuprobe", "", Logon() + "<cpu " + test.cpu + "></cpu>");
        const TPollOutcome outcome = probe.Poll();
        EXPECT_THAT(outcome, test.result) << test.cpu;
        EXPECT_EQ(outcome.rtt, test.value) << test.cpu;
    }
}

/// Two samples of one instance of a class, each given as its JSON properties.
std::string Sampled(const std::string& className, const std::string& first, const std::string& second) {
    return fmt::format(R"({{"classes": {{"{}": {{"samples": [[{{{}}}], [{{{}}}]]}}}}}})", className, first, second);
}

struct TMemoryCase {
    std::string plugin;
    std::string data;
    std::string mem;
    testing::Matcher<TPollOutcome> result;
    int value;
};

TEST(WmiMemoryProbes, ReadTheWorkingSetAndTheCommittedMemory) {
    const std::string threeGiB = Sampled(kProcess, R"("Name": "sqlservr", "WorkingSet": "3221225472")",
                                         R"("Name": "sqlservr", "WorkingSet": "3221225472")");
    const std::string memory = "Win32_PerfRawData_PerfOS_Memory";
    const auto committed = [&](const char* base) {
        const std::string sample = fmt::format(R"("PercentCommittedBytesInUse": "3000", )"
                                               R"("PercentCommittedBytesInUse_Base": "{}", )"
                                               R"("CommitLimit": "8589934592", "CommittedBytes": "6442450944")",
                                               base);
        return Sampled(memory, sample, sample);
    };
    const TMemoryCase cases[] = {
        {"wmiprocmemprobe", threeGiB, R"(process="sqlservr" maxusage="0")",
         IsResult(EXT_STATUS_OK, "OK", "Memory usage of sqlservr : 3145728KB"), 3145728},
        {"wmiprocmemprobe", threeGiB, R"(process="sqlservr" maxusage="3145728")",
         IsResult(EXT_STATUS_FAILED, "ERR",
                  "The memory usage of sqlservr (3145728KB) exceeded the threshold value(3145728KB)."),
         3145728},
        // The working set is the mean of the two samples: 10,240 bytes.
        {"wmiprocmemprobe",
         Sampled(kProcess, R"("Name": "w3wp", "WorkingSet": "10239")", R"("Name": "w3wp", "WorkingSet": "10241")"),
         R"(process="w3wp" maxusage="11")", IsResult(EXT_STATUS_OK, "OK", "Memory usage of w3wp : 10KB"), 10},
        {"wmiprocmemprobe", threeGiB, R"(process="ghost" maxusage="0")",
         IsResult(EXT_STATUS_FAILED, "0x80041002", "Not found."), 0},
        {"wmimemprobe", committed("4000"), R"(maxusage="80")",
         IsResult(EXT_STATUS_OK, "OK", "Memory Usage : 75% (6144MB / 8192MB)"), 75},
        {"wmimemprobe", committed("4000"), R"(maxusage="75")",
         IsResult(EXT_STATUS_FAILED, "ERR", "The memory usage (75%) exceeded the limit(75%)."), 75},
        {"wmimemprobe", committed("0"), R"(maxusage="75")", IsResult(EXT_STATUS_FAILED, "0x800007D6"), 0},
    };
    for (const TMemoryCase& test : cases) {
        const CWmiHost host(test.data);
        const CLoadedProbe probe(test.plugin, "", Logon() + "<mem " + test.mem + "></mem>");
        const TPollOutcome outcome = probe.Poll();
        EXPECT_THAT(outcome, test.result) << test.plugin << " " << test.mem;
        EXPECT_EQ(outcome.rtt, test.value) << test.plugin << " " << test.mem;
    }
}

struct TReadCase {
    std::string plugin;
    std::string isp;
    testing::Matcher<TPollOutcome> result;
    int value;
};

TEST(WmiReadingProbes, JudgeDisksFilesAndProcesses) {
    const CWmiHost host(R"({"classes": {
        "Win32_LogicalDisk": [{"DeviceID": "C:", "FreeSpace": "104857600"}, {"DeviceID": "D:", "FreeSpace": "629145600"},
                              {"DeviceID": "E:", "FreeSpace": "5497558138880"}, {"DeviceID": "F:", "FreeSpace": null}],
        "CIM_LogicalFile": [{"Name": "C:\\logs\\app.log", "FileSize": "100"},
                            {"Name": "C:\\logs\\it's.log", "FileSize": "2097152"},
                            {"Name": "C:\\pagefile.sys", "FileSize": null}],
        "Win32_Process": [{"Handle": "4", "Name": "System"}, {"Handle": "812", "Name": "notepad.exe"}]}})");
    const TReadCase cases[] = {
        {"wmidiskprobe", R"(<disks><disk drive="D:" freespace="512"></disk></disks>)",
         IsResult(EXT_STATUS_OK, "OK", "Overall D: free space : 600MB"), 600},
        {"wmidiskprobe", R"(<disks><disk drive="C:" freespace="512"></disk></disks>)",
         IsResult(EXT_STATUS_FAILED, "ERR", "Insufficient C: free space(100MB) : Free space limit(512MB)"), 100},
        {"wmidiskprobe", R"(<disks><disk drive="C:" freespace="0"></disk></disks>)",
         IsResult(EXT_STATUS_OK, "OK", "Overall C: free space : 100MB"), 100},
        {"wmidiskprobe", R"(<disks><disk drive="E:" freespace="512"></disk></disks>)",
         IsResult(EXT_STATUS_OK, "OK", "Overall E: free space : 5242880MB"), 5242880},
        {"wmidiskprobe", R"(<disks><disk drive="Z:" freespace="512"></disk></disks>)",
         IsResult(EXT_STATUS_FAILED, "0x80041002", "Not found."), 0},
        {"wmidiskprobe", R"(<disks><disk drive="F:" freespace="512"></disk></disks>)",
         IsResult(EXT_STATUS_FAILED, "ERR", HasSubstr("no medium")), 0},
        // A file of 100 bytes is 1 KB, and a size at the limit passes.
        {"wmifileprobe", R"(<file name="C:\logs\app.log" filesize="1"></file>)",
         IsResult(EXT_STATUS_OK, "OK", "app.log size : 1KB"), 1},
        {"wmifileprobe", R"(<file name="C:\logs\it's.log" filesize="2048"></file>)",
         IsResult(EXT_STATUS_OK, "OK", "it's.log size : 2048KB"), 2048},
        {"wmifileprobe", R"(<file name="C:\logs\it's.log" filesize="2047"></file>)",
         IsResult(EXT_STATUS_FAILED, "ERR", "it's.log size(2048KB) is over limit(2047KB)."), 2048},
        {"wmifileprobe", R"(<file name="C:\logs\gone.log" filesize="0"></file>)",
         IsResult(EXT_STATUS_FAILED, "0x80041002"), 0},
        {"wmifileprobe", R"(<file name="C:\pagefile.sys" filesize="0"></file>)",
         IsResult(EXT_STATUS_FAILED, "ERR", "The size of pagefile.sys cannot be read."), 0},
        {"wmiprocprobe", R"(<process name="Notepad.EXE"></process>)",
         IsResult(EXT_STATUS_OK, "OK", "The process Notepad.EXE is running."), 1},
        {"wmiprocprobe", R"(<process name="notepad"></process>)",
         IsResult(EXT_STATUS_FAILED, "ERR", "The process notepad is not running."), 0},
    };
    for (const TReadCase& test : cases) {
        const CLoadedProbe probe(test.plugin, "", Logon() + test.isp);
        const TPollOutcome outcome = probe.Poll();
        EXPECT_THAT(outcome, test.result) << test.isp;
        EXPECT_EQ(outcome.rtt, test.value) << test.isp;
    }

    // A host that cannot list its processes does not say that the process is not running.
    host.SetData(R"({"fault": {"Win32_Process": 2147749907}})");
    EXPECT_THAT(CLoadedProbe("wmiprocprobe", "", Logon() + R"(<process name="notepad.exe"></process>)").Poll(),
                IsResult(EXT_STATUS_FAILED, "0x80041013", "Provider load failure."));
}

TEST(WmiNetworkProbe, MeasuresTheBytesPerSecondOfAnAdapter) {
    // 200,000 bytes in 0.2 s of a clock that ticks 10,000,000 times a second.
    const auto sample = [](int bytes, int ticks) {
        return fmt::format(R"("Name": "Intel[R] Ethernet", "BytesTotalPerSec": "{}", "BytesSentPerSec": "0", )"
                           R"("Timestamp_PerfTime": "{}", "Frequency_PerfTime": "10000000")",
                           bytes, ticks);
    };
    const CWmiHost host(
        Sampled("Win32_PerfRawData_Tcpip_NetworkInterface", sample(1000000, 5000000), sample(1200000, 7000000)));
    const std::pair<std::string, testing::Matcher<TPollOutcome>> cases[] = {
        {R"(counter="Bytes Total/sec" maxbytes="0")",
         IsResult(EXT_STATUS_OK, "OK", "Bytes Total/sec : 1000000 Bytes.")},
        {R"(counter="bytes total/sec" maxbytes="1000000")",
         IsResult(EXT_STATUS_FAILED, "ERR", "bytes total/sec(1000000 Bytes) exceeded the max limit(1000000 Bytes).")},
        {R"(counter="Packets/sec" maxbytes="0")", IsResult(EXT_STATUS_FAILED, "0x80041002")},
    };
    for (const auto& [network, result] : cases) {
        host.SetData(
            Sampled("Win32_PerfRawData_Tcpip_NetworkInterface", sample(1000000, 5000000), sample(1200000, 7000000)));
        const_cast<CWmiHost&>(host).Restart();
        const CLoadedProbe probe("wminetprobe", "",
                                 Logon() + R"(<network adapter="Intel[R] Ethernet" )" + network + "></network>");
        EXPECT_THAT(probe.Poll(), result) << network;
    }
    // The English text leaves the adapter out, and the Korean one names it.
    InBothLanguages([&] {
        host.SetData(
            Sampled("Win32_PerfRawData_Tcpip_NetworkInterface", sample(1000000, 5000000), sample(1200000, 7000000)));
        const_cast<CWmiHost&>(host).Restart();
        const CLoadedProbe probe("wminetprobe", "",
                                 Logon() + R"(<network adapter="Intel[R] Ethernet" counter="Bytes Total/sec">)");
        EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_OK, "OK",
                                           IsKorean() ? "Intel[R] Ethernet 어댑터의 Bytes Total/sec : 1000000바이트."
                                                      : "Bytes Total/sec : 1000000 Bytes."));
    });
}

/// An event of a log, "Application" unless named, as the host lists it.
std::string Event(int number, int type, const std::string& source, const std::string& message,
                  const std::string& log = "Application") {
    return fmt::format(R"({{"Logfile": "{}", "RecordNumber": "{}", "EventType": "{}", "SourceName": "{}", )"
                       R"("Message": {}, "InsertionStrings": ["first insert", "second insert"]}})",
                       log, number, type, source, message == "null" ? message : "\"" + message + "\"");
}

/// A log of events, given oldest first; the host lists them newest first.
std::string EventLog(std::vector<std::string> events) {
    std::ranges::reverse(events);
    return fmt::format(R"({{"classes": {{"Win32_NTLogEvent": [{}]}}}})", fmt::join(events, ", "));
}

constexpr int kError = 1;
constexpr int kInformation = 3;

TEST(WmiEventProbe, ReportsOneCountedEventAPollOfThoseSinceTheLastOne) {
    const CWmiHost host(EventLog({Event(1, kError, "Disk", "before the probe")}));
    const CLoadedProbe probe("wmieventprobe", "",
                             Logon() + R"(<event logfile="Application" source="*" type="1" match="">)"
                                       R"(<ignore source="Backup,Srv" type="1" match="^nightly"></ignore></event>)");
    // What the log held before the logon is never reported.
    EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_OK, "OK"));

    host.SetData(EventLog({Event(1, kError, "Disk", "before the probe"), Event(2, kInformation, "Disk", "fine"),
                           Event(3, kError, "Srv", "nightly run failed"), Event(4, kError, "Disk", "boom"),
                           Event(5, kError, "Srv", "not at night"), Event(6, kError, "Backup", "null")}));
    TPollOutcome outcome = probe.Poll();
    EXPECT_THAT(outcome, IsResult(EXT_STATUS_FAILED, "ERR", "Source: Disk Type: [Error] Description: boom"));
    EXPECT_EQ(outcome.rtt, 1);
    EXPECT_THAT(probe.Poll(),
                IsResult(EXT_STATUS_FAILED, "ERR", "Source: Srv Type: [Error] Description: not at night"));
    // Without a message, the first insertion string describes the event.
    EXPECT_THAT(probe.Poll(),
                IsResult(EXT_STATUS_FAILED, "ERR", "Source: Backup Type: [Error] Description: first insert"));
    EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_OK, "OK"));

    // After the host restarts, the next poll logs on anew and reads on.
    host.SetData(EventLog({Event(6, kError, "Backup", "null"), Event(7, kError, "Disk", "after the restart")}));
    const_cast<CWmiHost&>(host).Restart();
    EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_FAILED, "ERR", HasSubstr("after the restart")));

    // A cleared log numbers its events from 1 again.
    host.SetData(EventLog({Event(1, kError, "Disk", "after the clearing")}));
    EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_FAILED, "ERR", HasSubstr("after the clearing")));

    // The events while the service was disabled are not reported.
    probe->SetEnabled(false);
    host.SetData(EventLog({Event(1, kError, "Disk", "after the clearing"), Event(2, kError, "Disk", "while off")}));
    probe->SetEnabled(true);
    EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_OK, "OK"));

    // A host that cannot list the log fails the poll, and is asked again with a new logon.
    host.SetData(R"({"fault": {"Win32_NTLogEvent": 2147749907}})");
    EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_ERROR, "0x80041013"));
    host.SetData(EventLog({Event(2, kError, "Disk", "while off"), Event(3, kError, "Disk", "back")}));
    EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_FAILED, "ERR", HasSubstr("back")));

    // The message holds 200 characters, whatever their bytes.
    std::string accents;
    for (int i = 0; i < 30; ++i)
        accents += "é";
    host.SetData(
        EventLog({Event(3, kError, "Disk", "back"), Event(4, kError, "Disk", std::string(150, 'x') + accents)}));
    EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_FAILED, "ERR",
                                       "Source: Disk Type: [Error] Description: " + std::string(150, 'x') +
                                           accents.substr(0, 10 * std::string("é").size())));
}

TEST(WmiEventProbe, WorksThroughALongBacklogPollByPoll) {
    const CWmiHost host(EventLog({}));
    const CLoadedProbe probe("wmieventprobe", "", Logon() + R"(<event type="1"></event>)");
    EXPECT_THAT(probe.Poll(), IsResult(EXT_STATUS_OK, "OK"));

    // Meanwhile the host wrote 3,000 events, and it answers slowly: reading them all takes longer than a poll may.
    std::vector<std::string> backlog;
    for (int number = 1; number <= 3000; ++number)
        backlog.push_back(number % 1500 == 0 ? Event(number, kError, "Disk", fmt::format("error {}", number))
                                             : Event(number, kInformation, "Disk", "fine"));
    host.SetData(R"({"delay": 0.15, )" + EventLog(backlog).substr(1));
    std::vector<std::string> reported;
    for (int poll = 0; poll < 50 && reported.size() < 2; ++poll) {
        const TPollOutcome outcome = probe.Poll({3s, 60s});
        ASSERT_NE(outcome.status, EXT_STATUS_ERROR) << outcome.code << " " << outcome.message;
        if (outcome.status == EXT_STATUS_FAILED)
            reported.push_back(outcome.message);
    }
    EXPECT_THAT(reported, testing::ElementsAre(HasSubstr("error 1500"), HasSubstr("error 3000")));
}

TEST(WmiEventProbe, SelectsBySourceAndPattern) {
    const CWmiHost host(EventLog({}));
    const CLoadedProbe bySource("wmieventprobe", "",
                                Logon() + R"(<event source="Srv, Disk" type="1">)"
                                          R"(</event>)");
    const CLoadedProbe badPattern("wmieventprobe", "", Logon() + R"(<event type="1" match="(unclosed"></event>)");
    const CLoadedProbe byPattern("wmieventprobe", "", Logon() + R"(<event type="1" match="disk\s+full"></event>)");
    const CLoadedProbe system("wmieventprobe", "", Logon() + R"(<event logfile="System" type="1"></event>)");
    // A source in quotes, as a writer of standard XML puts them.
    const CLoadedProbe quoted("wmieventprobe", "",
                              Logon() + R"(<event source="&quot;Backup, nightly&quot;" type="1"></event>)");
    // A broken pattern of the criteria of ignorance ignores nothing, and says why.
    const std::string badIgnore = R"(<ignore source="*" type="1" match="(unclosed"></ignore>)";
    const CLoadedProbe notIgnored("wmieventprobe", "", Logon() + R"(<event type="1">)" + badIgnore + "</event>");
    const CLoadedProbe notMatched("wmieventprobe", "",
                                  Logon() + R"(<event type="1" match="^never$">)" + badIgnore + "</event>");
    EXPECT_EQ(quoted.Stored("isp/event", "source"), R"("Backup, nightly")");
    for (const CLoadedProbe* probe : {&bySource, &badPattern, &byPattern, &system, &quoted, &notIgnored, &notMatched})
        EXPECT_THAT(probe->Poll(), IsResult(EXT_STATUS_OK, "OK"));

    host.SetData(EventLog({Event(1, kError, "Backup", "Disk\\nfull"), Event(2, kError, "disk", "DISK  FULL")}));
    // Each log has events of its own.
    EXPECT_THAT(system.Poll(), IsResult(EXT_STATUS_OK, "OK"));
    host.SetData(EventLog({Event(1, kError, "Backup", "Disk\\nfull"), Event(2, kError, "disk", "DISK  FULL"),
                           Event(1, kError, "Tcpip", "address conflict", "System")}));
    EXPECT_THAT(system.Poll(), IsResult(EXT_STATUS_FAILED, "ERR", HasSubstr("address conflict")));
    EXPECT_THAT(bySource.Poll(),
                IsResult(EXT_STATUS_FAILED, "ERR", "Source: disk Type: [Error] Description: DISK  FULL"));
    EXPECT_THAT(badPattern.Poll(), IsResult(EXT_STATUS_FAILED, "ERR", "A bad regular expression is encountered."));
    EXPECT_THAT(byPattern.Poll(), IsResult(EXT_STATUS_FAILED, "ERR", HasSubstr("Source: Backup")));
    EXPECT_THAT(byPattern.Poll(), IsResult(EXT_STATUS_FAILED, "ERR", HasSubstr("Source: disk")));
    EXPECT_THAT(notIgnored.Poll(), IsResult(EXT_STATUS_FAILED, "ERR", HasSubstr("Source: Backup")));
    EXPECT_THAT(notMatched.Poll(), IsResult(EXT_STATUS_OK, "OK", StartsWith("REGEXP: ")));
    host.SetData(EventLog({Event(1, kError, "Backup", "Disk\\nfull"), Event(2, kError, "disk", "DISK  FULL"),
                           Event(3, kError, "Backup, nightly", "copied")}));
    EXPECT_THAT(quoted.Poll(), IsResult(EXT_STATUS_FAILED, "ERR", HasSubstr("Source: Backup, nightly")));
    EXPECT_THAT(byPattern->GetServiceInfo(),
                testing::ElementsAre(TInfoRow{"IP Address", "127.0.0.1"}, TInfoRow{"Event log file", "Application"},
                                     TInfoRow{"Event source", "*"}, TInfoRow{"Event type", "[Error]&nbsp;"},
                                     TInfoRow{"Match string", "disk\\s+full"},
                                     TInfoRow{"Criteria of Ignorance", "None"}));
}

TEST(WmiProbes, FailWithTheHostsCodeWhenTheLogonFails) {
    // Nothing answers on 5985: each probe says so, with an account and with the station's own (empty) one.
    const std::pair<const char*, const char*> probes[] = {
        {"wmicpuprobe", R"(<cpu maxusage="90"></cpu>)"},
        {"wmimemprobe", R"(<mem maxusage="90"></mem>)"},
        {"wmiprocmemprobe", R"(<mem process="w3wp" maxusage="0"></mem>)"},
        {"wminetprobe", R"(<network adapter="eth" counter="Bytes Total/sec" maxbytes="0"></network>)"},
        {"wmidiskprobe", R"(<disks><disk drive="C:" freespace="1"></disk></disks>)"},
        {"wmifileprobe", R"(<file name="C:\a.log" filesize="1"></file>)"},
        {"wmiprocprobe", R"(<process name="a.exe"></process>)"},
        {"wmieventprobe", R"(<event logfile="Application" source="*" type="1" match=""></event>)"},
    };
    for (const std::string& logon : {Logon(), std::string(R"(<wmi account="" password=""></wmi>)"), std::string()}) {
        for (const auto& [plugin, isp] : probes)
            EXPECT_THAT(CLoadedProbe(plugin, "", logon + isp).Poll(),
                        IsResult(EXT_STATUS_ERROR, "0x800706BA", "The RPC server is unavailable."))
                << plugin << " " << logon;
    }
    const std::string cpu = R"(<cpu maxusage="90"></cpu>)";

    const CWmiHost host(TimeSamples(kProcessor, "_Total", 1000000, 1100000, 2000000));
    EXPECT_THAT(CLoadedProbe("wmicpuprobe", "", Logon("wrong") + cpu).Poll(),
                IsResult(EXT_STATUS_ERROR, "0x80070005", "Access is denied."));

    // A host that goes silent once it is logged on ends the poll within its time-out. The time-out also covers
    // the logon, which takes its time on a loaded machine.
    host.SetData(R"({"answer": "silent"})");
    constexpr auto kTimeout = 5s;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(CLoadedProbe("wmicpuprobe", "", Logon() + cpu).Poll({kTimeout, 60s}),
                IsResult(EXT_STATUS_FAILED, "0x80072EE2"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, kTimeout + 5s);
}

TEST(WmiProbes, AnswerFromManyThreadsAtOnce) {
    const CWmiHost host(R"({"classes": {"Win32_LogicalDisk": [{"DeviceID": "C:", "FreeSpace": "1073741824"}]}})");
    constexpr int kThreads = 6;
    constexpr int kPollsEach = 3;
    std::vector<std::unique_ptr<CLoadedProbe>> probes;
    for (int i = 0; i < kThreads; ++i)
        probes.push_back(std::make_unique<CLoadedProbe>("wmidiskprobe", "", Logon()));
    std::atomic<int> passed = 0;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([&, i] {
                for (int poll = 0; poll < kPollsEach; ++poll)
                    passed += probes[i]->Poll().message == "Overall C: free space : 1024MB";
            });
    }
    EXPECT_EQ(passed, kThreads * kPollsEach);
}

TEST(WmiProbes, EndALogonThatWaitsForItsTurnAtTheDeadlineAndKeepNothingOfIt) {
    const CWmiHost host(R"({"classes": {"Win32_LogicalDisk": [{"DeviceID": "C:", "FreeSpace": "1073741824"}]}})");
    constexpr int kThreads = 12;
    std::vector<std::unique_ptr<CLoadedProbe>> probes;
    for (int i = 0; i < kThreads; ++i)
        probes.push_back(std::make_unique<CLoadedProbe>("wmidiskprobe", "", Logon()));
    std::atomic<int> answered = 0;
    std::atomic<int> timedOut = 0;
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([&, i] {
                // So short that most logons are still waiting for the one before them; the leak checker sees what
                // such a logon would keep.
                const TPollOutcome outcome = probes[i]->Poll({30ms, 60s});
                answered += outcome.message == "Overall C: free space : 1024MB";
                timedOut += outcome.status != EXT_STATUS_OK;
            });
    }
    EXPECT_EQ(answered + timedOut, kThreads);
    EXPECT_GT(timedOut, 0);
}

TEST(WmiProbes, SealThePasswordAndStandInTheDefaults) {
    const CLoadedProbe probe("wmicpuprobe", "", Logon());
    EXPECT_THAT(probe.Stored("isp/wmi", "password"), StartsWith("sealed1:"));
    EXPECT_THAT(probe->GetConfig(), testing::Not(HasSubstr(CWmiHost::kPassword)));
    EXPECT_EQ(probe.Stored("isp/wmi", "account"), "CORP\\monitor");
    EXPECT_EQ(probe.Stored("isp/cpu", "process"), "_Total");
    EXPECT_EQ(probe.Stored("isp/cpu", "maxusage"), "0");
    EXPECT_THAT(probe->GetServiceInfo(), testing::ElementsAre(TInfoRow{"IP Address", "127.0.0.1"},
                                                              TInfoRow{"Check CPU Usage", "_Total<br>Max usage : 0%"}));
    EXPECT_EQ(CLoadedProbe("wmimemprobe", "", "").Stored("isp/mem", "maxusage"), "60");
    // An old text without the logon element still loads, with an empty logon.
    EXPECT_EQ(CLoadedProbe("wmicpuprobe", "", "").Stored("isp/wmi", "account"), "");
}

TEST(WmiProbes, SummariseWhatTheyWatch) {
    const std::tuple<const char*, std::string, std::string, std::string> cases[] = {
        {"wmicpuprobe", R"(<cpu process="sqlservr" maxusage="90"></cpu>)", "Check CPU Usage",
         "Process : sqlservr<br>Max usage : 90%"},
        {"wmimemprobe", R"(<mem maxusage="70"></mem>)", "Check Memory Usage", "Max usage : 70%"},
        {"wmiprocmemprobe", R"(<mem process="w3wp" maxusage="2048"></mem>)", "Check Memory Usage",
         "Process : w3wp<br>Max usage : 2048KB"},
        {"wminetprobe", R"(<network adapter="Intel[R] Ethernet" counter="Bytes Sent/sec" maxbytes="5000"></network>)",
         "Check Network Adapter",
         "Adapter : Intel[R] Ethernet<br>Managed item : Bytes Sent/sec<br>Max limit : 5000Bytes"},
        {"wmidiskprobe", R"(<disks><disk drive="D:" freespace="600"></disk></disks>)", "Check Available space",
         "Drive : D:<br>Free space limit : 600MB"},
        {"wmifileprobe", R"(<file name="C:\logs\app.log" filesize="2048"></file>)", "Check File size",
         "File : C:\\logs\\app.log<br>Max size : 2048KB"},
        {"wmiprocprobe", R"(<process name="notepad.exe"></process>)", "Check Process", "notepad.exe"},
    };
    for (const auto& [plugin, isp, label, value] : cases)
        EXPECT_THAT(CLoadedProbe(plugin, "", Logon() + isp)->GetServiceInfo(),
                    testing::ElementsAre(TInfoRow{"IP Address", "127.0.0.1"}, TInfoRow{label, value}))
            << plugin;
}

TEST(WmiPages, Fit) {
    for (const char* plugin : {"wmicpuprobe", "wmimemprobe", "wmiprocmemprobe", "wmidiskprobe", "wmifileprobe",
                               "wmiprocprobe", "wmieventprobe", "wminetprobe"})
        CLoadedProbe(plugin, "", Logon()).ExpectPagesFit();
}

TEST(WmiPages, RefuseWhatNamesNoDriveFileOrProcess) {
    CUser user;
    const CLoadedProbe disk("wmidiskprobe", "", Logon());
    for (const char* drive : {"C", "C\\", "1:"})
        EXPECT_FALSE(disk.Configure(user, [&](QDialog& sheet) { Type(sheet, "drive", drive); })) << drive;
    EXPECT_THAT(user.TakeMessages(), testing::Each(testing::Eq("The name of disk drive is invalid.")));
    EXPECT_TRUE(disk.Configure(user, [&](QDialog& sheet) { Type(sheet, "drive", "d:"); }));
    EXPECT_EQ(disk.Stored("isp/disks/disk", "drive"), "d:");
    EXPECT_EQ(disk.Stored("isp/disks/disk", "freespace"), "512");

    EXPECT_FALSE(CLoadedProbe("wmifileprobe", "", Logon()).Configure(user, [](QDialog&) {}));
    EXPECT_FALSE(CLoadedProbe("wmiprocprobe", "", Logon()).Configure(user, [](QDialog&) {}));
    EXPECT_THAT(user.TakeMessages(), testing::ElementsAre("The file name and size are required.",
                                                          "Specify a valid process name(including file extention)."));
}

TEST(WmiPages, SetTheEventsThatCountAndThoseIgnored) {
    CUser user;
    const CLoadedProbe probe("wmieventprobe", "", Logon());
    EXPECT_FALSE(probe.Configure(user, [](QDialog& sheet) { Type(sheet, "logFile", ""); }));
    EXPECT_FALSE(probe.Configure(user, [](QDialog& sheet) { Type(sheet, "sources", ""); }));
    EXPECT_FALSE(probe.Configure(user, [](QDialog& sheet) { Child<QCheckBox>(sheet, "type1").setChecked(false); }));
    EXPECT_THAT(user.TakeMessages(), testing::ElementsAre("Event log file is required.", "Event source is required.",
                                                          "Event type is required."));
    EXPECT_TRUE(probe.Configure(user, [&](QDialog& sheet) {
        Type(sheet, "logFile", "System");
        Child<QCheckBox>(sheet, "type2").setChecked(true);
        user.OnDialog([](QDialog& dialog) {
            ExpectFits(dialog, "ignoreCriteria");
            Type(dialog, "ignoreSources", "Srv");
            Child<QCheckBox>(dialog, "ignoreType4").setChecked(true);
            dialog.accept();
        });
        Click(sheet, "ignore");
    }));
    EXPECT_EQ(probe.Stored("isp/event", "logfile"), "System");
    EXPECT_EQ(probe.Stored("isp/event", "type"), "3");
    EXPECT_EQ(probe.Stored("isp/event/ignore", "source"), "Srv");
    EXPECT_EQ(probe.Stored("isp/event/ignore", "type"), "4");
    EXPECT_EQ(
        probe->GetServiceInfo().back(),
        (TInfoRow{"Criteria of Ignorance", "Event Source: Srv<br>Event type: [Information]&nbsp;<br>Match string: "}));
}

TEST(WmiPages, PickTheAdapterFromTheHostAndOneOfItsCounters) {
    const CWmiHost host(R"({"classes": {"Win32_PerfRawData_Tcpip_NetworkInterface":
        [{"Name": "Intel[R] Ethernet"}, {"Name": "isatap"}]}})");
    CUser user;
    const CLoadedProbe probe("wminetprobe", "", Logon());
    EXPECT_FALSE(probe.Configure(user, [](QDialog&) {}));
    EXPECT_THAT(user.TakeMessages(), testing::ElementsAre("A network adapter is required."));
    EXPECT_TRUE(probe.Configure(user, [&](QDialog& sheet) {
        user.OnDialog([](QDialog& picker) {
            auto& list = Child<QListWidget>(picker, "values");
            ASSERT_TRUE(WaitUntil([&] { return list.count() == 2; }));
            list.setCurrentRow(0);
            picker.accept();
        });
        Click(sheet, "searchAdapter");
        user.OnDialog([](QDialog& picker) {
            auto& list = Child<QListWidget>(picker, "counters");
            ASSERT_EQ(list.count(), 3);
            list.setCurrentRow(1);
            EXPECT_THAT(Child<QPlainTextEdit>(picker, "explanation").toPlainText().toStdString(), HasSubstr("sent"));
            ExpectFits(picker, "counterPicker");
            picker.accept();
        });
        Click(sheet, "searchCounter");
    }));
    EXPECT_EQ(probe.Stored("isp/network", "adapter"), "Intel[R] Ethernet");
    EXPECT_EQ(probe.Stored("isp/network", "counter"), "Bytes Sent/sec");

    // The adapter that is chosen is the one selected, not the first whose name begins like it.
    host.SetData(R"({"classes": {"Win32_PerfRawData_Tcpip_NetworkInterface":
        [{"Name": "Intel[R] Ethernet #2"}, {"Name": "intel[r] ethernet"}]}})");
    EXPECT_TRUE(probe.Configure(user, [&](QDialog& sheet) {
        user.OnDialog([](QDialog& picker) {
            ASSERT_TRUE(
                WaitUntil([&] { return Child<QLabel>(picker, "label").text() == "List of network adapter :"; }));
            const auto* current = Child<QListWidget>(picker, "values").currentItem();
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(current->text().toStdString(), "intel[r] ethernet");
            picker.reject();
        });
        Click(sheet, "searchAdapter");
    }));
}

TEST(WmiPages, PickAProcessWithTheLogonOnTheSheet) {
    const CWmiHost host(R"({"classes": {"Win32_PerfRawData_PerfProc_Process":
        [{"Name": "_Total"}, {"Name": "Idle"}, {"Name": "sqlservr"}, {"Name": "svchost"}]}})");
    CUser user;
    const CLoadedProbe probe("wmicpuprobe", "", Logon("wrong"));
    // The password as typed, before OK, is the one that logs on.
    EXPECT_TRUE(probe.Configure(user, [&](QDialog& sheet) {
        Type(sheet, "password", CWmiHost::kPassword);
        user.OnDialog([](QDialog& picker) {
            auto& list = Child<QListWidget>(picker, "values");
            ASSERT_TRUE(WaitUntil([&] { return list.count() == 4; }));
            EXPECT_EQ(list.item(0)->text(), "_Total");
            // The current process is the first that begins with what is stored.
            EXPECT_EQ(list.currentItem()->text(), "_Total");
            ExpectFits(picker, "wmiPicker");
            list.setCurrentRow(2);
            picker.accept();
        });
        Click(sheet, "search");
        EXPECT_EQ(Child<QLineEdit>(sheet, "item").text(), "sqlservr");
    }));
    EXPECT_EQ(probe.Stored("isp/cpu", "process"), "sqlservr");

    // A refused logon is told, and the process stays.
    std::vector<std::string> messages;
    EXPECT_TRUE(probe.Configure(user, [&](QDialog& sheet) {
        Type(sheet, "password", "wrong");
        user.OnDialog([&](QDialog& picker) {
            ASSERT_TRUE(WaitUntil([&] { return Child<QLabel>(picker, "label").text() == "List of processes :"; }));
            messages = user.TakeMessages();
            EXPECT_EQ(Child<QListWidget>(picker, "values").count(), 0);
            EXPECT_FALSE(Child<QPushButton>(picker, "select").isEnabled());
            picker.reject();
        });
        Click(sheet, "search");
    }));
    EXPECT_THAT(messages, testing::ElementsAre("Access is denied. (0x80070005)"));
    EXPECT_EQ(probe.Stored("isp/cpu", "process"), "sqlservr");
    EXPECT_THAT(probe->GetConfig(), testing::Not(HasSubstr("wrong")));

    // The picker of a process's memory leaves out the total of all processes.
    std::vector<std::string> offered;
    EXPECT_FALSE(CLoadedProbe("wmiprocmemprobe", "", Logon()).Configure(user, [&](QDialog& sheet) {
        user.OnDialog([&](QDialog& picker) {
            ASSERT_TRUE(WaitUntil([&] { return Child<QLabel>(picker, "label").text() == "List of processes :"; }));
            const auto& list = Child<QListWidget>(picker, "values");
            for (int row = 0; row < list.count(); ++row)
                offered.push_back(list.item(row)->text().toStdString());
            picker.reject();
        });
        Click(sheet, "search");
    }));
    EXPECT_THAT(offered, testing::ElementsAre("Idle", "sqlservr", "svchost"));
    EXPECT_THAT(user.TakeMessages(), testing::ElementsAre("The managed process is required."));
}

} // namespace

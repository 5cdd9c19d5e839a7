// 2,000 polls on 100 threads, each poll its own session: a GET through the SNMP plug-in and a walk of the load
// table through the load-average plug-in, each beside the same requests made bare through the library.

#include "Bench.h"
#include "base/Text.h"
#include "probes/support/LoadedProbe.h"
#include "support/Daemons.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <thread>

namespace {

constexpr int kThreads = 100;
constexpr int kPollsEach = 20;
constexpr int kRounds = 3;
const std::vector<oid> kUpTime = {1, 3, 6, 1, 2, 1, 1, 3, 0};
const std::vector<oid> kLoadTable = {1, 3, 6, 1, 4, 1, 2021, 10};

/// Runs `poll` kPollsEach times on each of the threads and returns the failures.
int OnAllThreads(const std::function<bool(int)>& poll) {
    std::atomic<int> failures = 0;
    std::vector<std::jthread> workers;
    for (int i = 0; i < kThreads; ++i) {
        workers.emplace_back([&, i] {
            for (int n = 0; n < kPollsEach; ++n)
                failures += !poll(i);
        });
    }
    workers.clear();
    return failures;
}

/// One GET of the object, or a GETNEXT walk of the subtree, in a session of its own.
bool Bare(const std::vector<oid>& name, bool walk) {
    netsnmp_session settings;
    snmp_sess_init(&settings);
    std::string peer = "udp:127.0.0.1:161";
    std::string community = "public";
    settings.peername = peer.data();
    settings.version = SNMP_VERSION_1;
    settings.community = reinterpret_cast<u_char*>(community.data());
    settings.community_len = community.size();
    void* session = snmp_sess_open(&settings);
    if (!session)
        return false;
    std::vector<oid> next = name;
    bool good = true;
    for (;;) {
        netsnmp_pdu* request = snmp_pdu_create(walk ? SNMP_MSG_GETNEXT : SNMP_MSG_GET);
        snmp_add_null_var(request, next.data(), next.size());
        netsnmp_pdu* answer = nullptr;
        good = snmp_sess_synch_response(session, request, &answer) == STAT_SUCCESS && answer &&
               answer->errstat == SNMP_ERR_NOERROR && answer->variables;
        if (good)
            next.assign(answer->variables->name, answer->variables->name + answer->variables->name_length);
        if (answer)
            snmp_free_pdu(answer);
        if (!good || !walk || next.size() < name.size() || !std::equal(name.begin(), name.end(), next.begin()))
            break;
    }
    snmp_sess_close(session);
    return good;
}

void Measure(benchmark::State& state, const char* plugin, const char* query, const std::vector<oid>& name, bool walk) {
    const CSnmpDaemon agent("load 12 10 5\n");
    // The library was set up when the plug-in was loaded, before any worker began.
    std::vector<CLoadedProbe> probes;
    for (int i = 0; i < kThreads; ++i)
        probes.emplace_back(plugin, "community=public", query);
    double ours = 0;
    double bare = 0;
    int failures = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        failures += OnAllThreads([&](int i) { return probes[i].Poll().status == EXT_STATUS_OK; });
        ours += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
        start = std::chrono::steady_clock::now();
        failures += OnAllThreads([&](int) { return Bare(name, walk); });
        bare += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
    }
    state.counters["plug-in"] = ours;
    state.counters["bare"] = bare;
    state.counters["failures"] = failures;
}

void Get(benchmark::State& state) {
    Measure(state, "snmpprobe", "<query oid=1.3.6.1.2.1.1.3>", kUpTime, false);
}

void Walk(benchmark::State& state) {
    Measure(state, "unixloadprobe", "<query load=Load-5>", kLoadTable, true);
}

BENCHMARK(Get)->Iterations(kRounds)->Unit(benchmark::kSecond);
BENCHMARK(Walk)->Iterations(kRounds)->Unit(benchmark::kSecond);

} // namespace

void JudgeFigures() {
    for (const char* benchmark : {"Get", "Walk"}) {
        ExpectAtMost(fmt::format("2,000 polls ({})", benchmark), Counter(benchmark, "plug-in"),
                     1.5 * Counter(benchmark, "bare"), "s, 1.5 times the bare requests");
        ExpectAtMost(fmt::format("failures ({})", benchmark), Counter(benchmark, "failures"), 0, "");
    }
}

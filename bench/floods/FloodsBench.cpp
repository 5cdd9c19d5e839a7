// 100 services of the plug-ins that read what a peer sends, over several cycles, against peers that answer as they
// should and then against peers that flood every reply: the station's resident memory after each cycle.

#include "Bench.h"
#include "core/fixture/TestCore.h"
#include "support/Nginx.h"
#include "support/ScriptedPeer.h"
#include "support/Usage.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>

#include <csignal>

namespace {

constexpr int kServicesOfEachType = 25;
constexpr int kCycles = 5;

double ResidentMb() {
    return static_cast<double>(ResidentBytes()) / (1024 * 1024);
}

/// A scripted peer in a process of its own, so that the threads of its connections, which it keeps until it ends,
/// do not count in the station's memory.
class CPeerProcess {
public:
    explicit CPeerProcess(const CScriptedPeer::Script& script) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe for a peer");
        const CDescriptor reading(ends[0]);
        CDescriptor writing(ends[1]);
        m_pid = fork();
        if (m_pid == 0) {
            const CScriptedPeer peer(script);
            const int port = peer.Port();
            if (write(writing.Get(), &port, sizeof port) != sizeof port)
                _exit(EXIT_FAILURE);
            while (true)
                pause();
        }
        writing.Reset();
        if (m_pid < 0 || read(reading.Get(), &m_port, sizeof m_port) != sizeof m_port)
            throw std::runtime_error("a peer did not start");
    }
    ~CPeerProcess() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
    }
    CPeerProcess(const CPeerProcess&) = delete;
    CPeerProcess& operator=(const CPeerProcess&) = delete;

    int Port() const { return m_port; }

private:
    pid_t m_pid = -1;
    int m_port = 0;
};

struct TPeers {
    int web;
    int mail;
    int other; ///< for FTP and TCP PORT
};

void Populate(CTestCore& core, const TPeers& peers) {
    for (int server = 0; server < kServicesOfEachType; ++server) {
        const std::string address = fmt::format("127.0.0.{}", server + 1);
        CServiceNode& web = core.AddService(address, "HTTP");
        core.SetAttribute(web, "isp/requests/request", "url", fmt::format("http://{}:{}/", address, peers.web));
        core.SetAttribute(core.AddService(address, "POP3"), "isp/server", "port", std::to_string(peers.mail));
        core.SetAttribute(core.AddService(address, "FTP"), "isp/server", "port", std::to_string(peers.other));
        CServiceNode& port = core.AddService(address, "TCP PORT");
        core.SetAttribute(port, "isp/server", "port", std::to_string(peers.other));
        core.SetAttribute(port, "isp/greeting", "use", "yes");
    }
}

/// The resident memory after each cycle.
void Cycles(benchmark::State& state, const TPeers& peers) {
    for (auto _ : state) {
        CTestCore core(ProgramFolder());
        Populate(core, peers);
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            core.RunCycle();
            state.counters[fmt::format("cycle{}_mb", cycle + 1)] = ResidentMb();
        }
        core.Stop();
    }
}

void Calm(benchmark::State& state) {
    const CNginx nginx;
    const CPeerProcess mail(CScriptedPeer::Answering("+OK ready\r\n", {"+OK bye\r\n"}));
    const CPeerProcess other(CScriptedPeer::Answering("220 ready\r\n", {"221 bye\r\n"}));
    Cycles(state, {80, mail.Port(), other.Port()});
}

void Flooded(benchmark::State& state) {
    const CPeerProcess flood(CScriptedPeer::Flooding());
    Cycles(state, {flood.Port(), flood.Port(), flood.Port()});
}

BENCHMARK(Calm)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(Flooded)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

double AfterCycle(const std::string& benchmark, int cycle) {
    return Counter(benchmark, fmt::format("cycle{}_mb", cycle));
}

} // namespace

void JudgeFigures() {
    for (const char* benchmark : {"Calm", "Flooded"}) {
        std::string figures;
        for (int cycle = 1; cycle <= kCycles; ++cycle)
            figures += fmt::format(" {:.0f}", AfterCycle(benchmark, cycle));
        fmt::print("{} peers, MB after each cycle:{}\n", benchmark, figures);
    }
    ExpectAtMost("memory beside flooding peers", AfterCycle("Flooded", kCycles) - AfterCycle("Calm", kCycles), 64,
                 "MB more than beside peers that answer");
    ExpectAtMost("growth over the flooded cycles", AfterCycle("Flooded", kCycles) - AfterCycle("Flooded", 2), 16,
                 "MB from the second cycle to the last");
}

// HTTP services on a local nginx through the whole road of a poll, beside a bare connect-GET-close loop on as many
// threads; the same with silent hosts among them; and the processor time of one HTTPS poll.

#include "Bench.h"
#include "base/Text.h"
#include "core/fixture/TestCore.h"
#include "platform/Descriptor.h"
#include "probes/support/LoadedProbe.h"
#include "support/Nginx.h"
#include "support/ScriptedPeer.h"

#include <QEventLoop>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kServers = 1000;
constexpr int kServicesPerServer = 10;
constexpr int kChecks = kServers * kServicesPerServer;
constexpr int kSilentHosts = 50;
constexpr int kHttpsPolls = 200;

/// Each server has an address of its own in 127.0.0.0/8, all of which nginx answers.
std::string Address(int server) {
    return fmt::format("127.0.{}.{}", 1 + server / 250, 1 + server % 250);
}

void Populate(CTestCore& core, int silentPort) {
    std::vector<TDeviceRow> rows;
    for (int server = 0; server < kServers; ++server)
        rows.push_back({fmt::format("Rack {}", server / 50), {}, Address(server)});
    std::vector<TNewService> added;
    for (CDeviceNode* device : core.Doc().AddDevices(rows))
        added.insert(added.end(), kServicesPerServer, {device, "HTTP"});
    core.Doc().AddServices(added);
    if (!silentPort)
        return;
    for (int host = 0; host < kSilentHosts; ++host) {
        CServiceNode& silent = core.AddService(fmt::format("127.1.0.{}", host + 1), "HTTP", "Silent");
        core.SetAttribute(silent, "isp/requests/request", "url",
                          fmt::format("http://127.1.0.{}:{}/", host + 1, silentPort));
    }
}

struct TFigures {
    double seconds = 0;
    double cpuPerCheckUs = 0;
};

/// Polls every service twice, and measures the second cycle up to its last healthy result: the first makes the
/// probe objects.
TFigures PollThroughTheRoad(int silentPort) {
    CTestCore core(ProgramFolder());
    Populate(core, silentPort);
    QEventLoop loop;
    int healthy = 0;
    QObject::connect(&core.Doc(), &CStationDoc::PollResultApplied, &loop, [&](CServiceNode* service) {
        if (service->LastResult().status == EXT_STATUS_OK && ++healthy % kChecks == 0)
            loop.quit();
    });
    TFigures figures;
    for (int cycle = 0; cycle < 2; ++cycle) {
        const double cpu = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        core.BeginCycle();
        if (healthy < (cycle + 1) * kChecks)
            loop.exec();
        figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        figures.cpuPerCheckUs = (CpuSeconds() - cpu) * 1e6 / kChecks;
        core.EndCycle();
    }
    if (healthy != 2 * kChecks)
        throw std::runtime_error("healthy services failed");
    return figures;
}

void FetchRoot() {
    const CDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(80), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (::connect(socket.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("nginx refused a connection");
    constexpr std::string_view kRequest = "GET / HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
    if (::send(socket.Get(), kRequest.data(), kRequest.size(), MSG_NOSIGNAL) != std::ssize(kRequest))
        throw std::runtime_error("nginx took no request");
    char reply[4096];
    while (::read(socket.Get(), reply, sizeof reply) > 0) {
    }
}

void HttpRoad(benchmark::State& state) {
    const CNginx nginx;
    for (auto _ : state) {
        const TFigures figures = PollThroughTheRoad(0);
        state.counters["rate"] = kChecks / figures.seconds;
        state.counters["cpu_us"] = figures.cpuPerCheckUs;
    }
}

void HttpRoadWithSilentHosts(benchmark::State& state) {
    const CNginx nginx;
    const CScriptedPeer silent(CScriptedPeer::Silent());
    for (auto _ : state)
        state.counters["healthy_s"] = PollThroughTheRoad(silent.Port()).seconds;
}

/// The yardstick: as many threads as the engine has workers, each connecting, asking and reading to the end.
void BareFetches(benchmark::State& state) {
    const CNginx nginx;
    for (auto _ : state) {
        const double cpu = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        std::atomic<int> next = 0;
        {
            std::vector<std::jthread> threads;
            for (size_t thread = 0; thread < CMonitorEngine::kMaxPollWorkers; ++thread)
                threads.emplace_back([&] {
                    while (next++ < kChecks)
                        FetchRoot();
                });
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["rate"] = kChecks / seconds;
        state.counters["cpu_us"] = (CpuSeconds() - cpu) * 1e6 / kChecks;
        state.counters["seconds"] = seconds;
    }
}

void HttpsPoll(benchmark::State& state) {
    CTestAuthority authority;
    authority.Trust();
    const CNginx nginx(80, {}, fmt::format("server {{ listen 443 ssl; {} }}", authority.Issue("IP:127.0.0.1")));
    const CLoadedProbe probe("httpprobe", {}, R"(<requests><request url="https://127.0.0.1/"></requests>)");
    probe.Poll();
    for (auto _ : state) {
        const double cpu = CpuSeconds();
        for (int poll = 0; poll < kHttpsPolls; ++poll)
            if (probe.Poll().status != EXT_STATUS_OK)
                state.SkipWithError("an HTTPS poll failed");
        state.counters["cpu_ms"] = (CpuSeconds() - cpu) * 1e3 / kHttpsPolls;
    }
}

BENCHMARK(HttpRoad)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BareFetches)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(HttpRoadWithSilentHosts)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(HttpsPoll)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

void JudgeFigures() {
    ExpectAtLeast("the rate of HTTP checks", Counter("HttpRoad", "rate") / Counter("BareFetches", "rate"), 0.6,
                  "times that of bare fetches");
    ExpectAtMost("the CPU of an HTTP check", Counter("HttpRoad", "cpu_us") / Counter("BareFetches", "cpu_us"), 2,
                 fmt::format("times that of a bare fetch ({:.0f} us)", Counter("BareFetches", "cpu_us")));
    ExpectAtMost("healthy checks beside silent hosts",
                 Counter("HttpRoadWithSilentHosts", "healthy_s") * Counter("HttpRoad", "rate") / kChecks, 2,
                 "times their time alone");
    ExpectAtMost("an HTTPS poll", Counter("HttpsPoll", "cpu_ms"), 5, "ms of CPU");
}

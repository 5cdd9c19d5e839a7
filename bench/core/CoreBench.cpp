// Loading the model, and the road of a poll, with a plug-in that answers at once.

#include "Bench.h"
#include "base/Text.h"
#include "core/fixture/TestCore.h"

#include <QEventLoop>

namespace {

constexpr int kServicesPerServer = 10;
constexpr int kResults = 100'000;

void Populate(CTestCore& core, int services) {
    std::vector<TDeviceRow> rows;
    for (int server = 0; server < services / kServicesPerServer; ++server)
        rows.push_back({fmt::format("Rack {}", server / 50), {}, fmt::format("server{}", server)});
    std::vector<TNewService> added;
    for (CDeviceNode* device : core.Doc().AddDevices(rows))
        added.insert(added.end(), kServicesPerServer, {device, kTestProbe});
    core.Doc().AddServices(added);
}

void LoadModel(benchmark::State& state) {
    const auto services = static_cast<int>(state.range());
    CTestCore core;
    Populate(core, services);
    core.Restart(false);
    QEventLoop loop;
    QObject::connect(&core.Doc(), &CStationDoc::Loaded, &loop, &QEventLoop::quit);
    const double before = CpuSeconds();
    for (auto _ : state) {
        core.Doc().LoadAsync();
        loop.exec();
    }
    state.counters["cpu_us"] = (CpuSeconds() - before) * 1e6 / services;
    if (std::ssize(core.Doc().Services()) != services)
        state.SkipWithError("services are missing");
}

/// From the scheduler through the workers to the log, the model and the alert decision. The first cycle, which
/// makes the probe objects and the blocks of the day file, is left out.
void Road(benchmark::State& state) {
    const auto services = static_cast<int>(state.range());
    CTestCore core;
    Populate(core, services);
    core.RunCycle();

    QEventLoop loop;
    int results = 0;
    QObject::connect(&core.Doc(), &CStationDoc::PollResultApplied, &loop, [&] {
        if (++results % services == 0)
            loop.quit();
    });
    double cpu = 0;
    std::vector<double> flushMs;
    for (auto _ : state) {
        while (results < kResults) {
            const double before = CpuSeconds();
            const int expected = results + services;
            core.BeginCycle();
            if (results < expected)
                loop.exec();
            cpu += CpuSeconds() - before;

            const CStopwatch flush;
            core.Monitoring().LogWriter().Flush();
            flushMs.push_back(flush.ElapsedMs());
            core.EndCycle();
        }
    }
    std::ranges::sort(flushMs);
    state.counters["cpu_us"] = cpu * 1e6 / results;
    state.counters["flush_ms"] = flushMs[flushMs.size() / 2];
}

/// The yardstick: jobs that do nothing, handed to 100 threads with one wake-up each.
void BareHandOver(benchmark::State& state) {
    std::mutex mutex;
    std::condition_variable_any jobWaits;
    int waiting = 0;
    std::vector<std::jthread> workers(CMonitorEngine::kMaxPollWorkers);
    for (std::jthread& worker : workers) {
        worker = std::jthread([&](const std::stop_token& stop) {
            std::unique_lock lock(mutex);
            while (jobWaits.wait(lock, stop, [&] { return waiting > 0; }))
                --waiting;
        });
    }
    const double before = CpuSeconds();
    for (auto _ : state) {
        for (int job = 0; job < kResults; ++job) {
            const std::scoped_lock lock(mutex);
            ++waiting;
            jobWaits.notify_one();
        }
        workers.clear();
    }
    state.counters["cpu_us"] = (CpuSeconds() - before) * 1e6 / kResults;
}

BENCHMARK(LoadModel)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Road)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BareHandOver)->Iterations(1)->Unit(benchmark::kMillisecond);

double Growth(const std::string& benchmark) {
    return Counter(benchmark + "/10000", "cpu_us") / Counter(benchmark + "/1000", "cpu_us");
}

} // namespace

void JudgeFigures() {
    ExpectAtMost("loading 10,000 services", Seconds("LoadModel/10000"), 1, "s");
    ExpectAtMost("a result", Counter("Road/10000", "cpu_us"), 40,
                 fmt::format("us of CPU, beside {:.3g} for a bare hand-over", Counter("BareHandOver", "cpu_us")));
    ExpectAtMost("the flush after a cycle", Counter("Road/10000", "flush_ms"), 100, "ms");
    ExpectAtMost("loading a service among 10,000", Growth("LoadModel"), 1.5, "times the cost among 1,000");
    ExpectAtMost("a result among 10,000", Growth("Road"), 1.5, "times the cost among 1,000");
}

// The whole station with its windows and 10,000 services on 1,000 servers, on a plug-in that answers at once: the
// start, a cycle's results arriving, its memory and its rest between cycles.

#include "Bench.h"
#include "base/Text.h"
#include "station/fixture/TestStation.h"
#include "support/Usage.h"

#include <QElapsedTimer>

namespace {

constexpr int kServers = 1000;
constexpr int kServicesPerServer = 10;
constexpr int kServices = kServers * kServicesPerServer;

double ResidentKilobytes() {
    return static_cast<double>(ResidentBytes()) / 1024;
}

void Populate(CTestStation& station) {
    std::vector<TDeviceRow> rows;
    for (int server = 0; server < kServers; ++server)
        rows.push_back({fmt::format("Rack {}", server / 50), {}, fmt::format("server{}", server)});
    std::vector<TNewService> added;
    for (CDeviceNode* device : station.Doc().AddDevices(rows))
        added.insert(added.end(), kServicesPerServer, {device, kTestProbe});
    station.Doc().AddServices(added);
}

/// Notes the longest time that the event loop went without turning while it lives.
class CStallWatch {
public:
    CStallWatch() {
        m_since.start();
        QObject::connect(&m_timer, &QTimer::timeout, [this] { m_longest = std::max(m_longest, m_since.restart()); });
        m_timer.start(0);
    }

    qint64 LongestMs() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

void Station(benchmark::State& state) {
    CTestStation station;
    const double emptyKb = ResidentKilobytes();
    Populate(station);
    for (auto _ : state) {
        const CStopwatch start;
        station.Restart();
        station.Frame().show();
        QCoreApplication::processEvents();
        state.counters["start_s"] = start.ElapsedMs() / 1000.0;

        station.RunCycle();
        int applied = 0;
        QObject::connect(&station.Doc(), &CStationDoc::PollResultApplied, [&] { ++applied; });
        {
            const CStallWatch watch;
            station.BeginCycle();
            if (!WaitUntil([&] { return applied >= kServices; }))
                state.SkipWithError("the results did not arrive");
            station.EndCycle();
            state.counters["stall_ms"] = static_cast<double>(watch.LongestMs());
        }
        state.counters["kb_per_service"] = (ResidentKilobytes() - emptyKb) / kServices;

        // Between cycles: the window is shown, and nothing is due.
        const double cpu = CpuSeconds();
        const CStopwatch idle;
        QEventLoop rest;
        QTimer::singleShot(3s, &rest, &QEventLoop::quit);
        rest.exec();
        state.counters["idle_percent"] = (CpuSeconds() - cpu) * 100 * 1000 / idle.ElapsedMs();
    }
}

BENCHMARK(Station)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

void JudgeFigures() {
    ExpectAtMost("a usable window", Counter("Station", "start_s"), 3, "s after the start");
    ExpectAtMost("the longest stall while a cycle's results arrive", Counter("Station", "stall_ms"), 100, "ms");
    ExpectAtMost("memory", Counter("Station", "kb_per_service"), 20, "KB a service beyond the empty station");
    ExpectAtMost("rest between cycles", Counter("Station", "idle_percent"), 1, "% of a core");
}

// 2,000 services of the real plug-ins over 2,000 cycles and two midnights, against peers that flap, hang and send
// garbage, with services edited and deleted meanwhile.

#include "Bench.h"
#include "soak/fixture/Soak.h"

#include <fmt/format.h>

namespace {

TSoakFigures figures;

void Soak(benchmark::State& state) {
    for (auto _ : state)
        figures = RunSoak({.services = 2000, .cycles = 2000, .start = "2026-03-02T23:00:00", .reportEvery = 100});
    state.counters["polls"] = static_cast<double>(figures.polls);
    state.counters["alerts"] = static_cast<double>(figures.alerts);
}

BENCHMARK(Soak)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

void JudgeFigures() {
    fmt::print("{} cycles over {} days in {:.0f} s: {} polls, {} in the day files; {} alerts, {} rows; {} services "
               "edited, {} services and {} servers deleted for new ones\n",
               figures.cycles, figures.days, figures.seconds, figures.polls, figures.logged, figures.alerts,
               figures.alertRows, figures.edited, figures.replaced, figures.serversReplaced);
    fmt::print("highest in the first half, then in the second: {:.1f} and {:.1f} MB, {} and {} threads, {} and {} "
               "descriptors\n",
               figures.early.residentMb, figures.late.residentMb, figures.early.threads, figures.late.threads,
               figures.early.descriptors, figures.late.descriptors);
    for (const std::string& fault : figures.faults)
        fmt::print("broken: {}\n", fault);
    ExpectAtMost("broken checks", static_cast<double>(figures.faults.size()), 0, "");
    ExpectAtLeast("day files", figures.days, 3, "");
}

#include "Bench.h"

#include "support/Sandbox.h"
#include "widgets/Application.h"

#include <QApplication>

#include <fmt/format.h>

#include <ctime>
#include <map>

namespace {

std::map<std::string, benchmark::BenchmarkReporter::Run> runs;
bool missed = false;

class CKeepingReporter final : public benchmark::ConsoleReporter {
public:
    CKeepingReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& finished) override {
        for (const Run& run : finished) {
            missed |= run.error_occurred;
            runs[run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args)] = run;
        }
        ConsoleReporter::ReportRuns(finished);
    }
};

void Judge(std::string_view what, double figure, std::string_view bound, double target, std::string_view unit,
           bool met) {
    fmt::print("{:<6} {}: {:.4g} {} (target: {} {:g})\n", met ? "met" : "MISSED", what, figure, unit, bound, target);
    missed |= !met;
}

} // namespace

double Seconds(const std::string& benchmark) {
    const auto& run = runs.at(benchmark);
    return run.real_accumulated_time / static_cast<double>(run.iterations);
}

double Counter(const std::string& benchmark, const std::string& counter) {
    return runs.at(benchmark).counters.at(counter);
}

void ExpectAtMost(std::string_view what, double figure, double target, std::string_view unit) {
    Judge(what, figure, "at most", target, unit, figure <= target);
}

void ExpectAtLeast(std::string_view what, double figure, double target, std::string_view unit) {
    Judge(what, figure, "at least", target, unit, figure >= target);
}

double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

int main(int argc, char** argv) {
    const CSandbox sandbox(argv);
    const QApplication application(argc, argv);
    InitApplication();

    benchmark::Initialize(&argc, argv);
    CKeepingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (benchmark::GetBenchmarkFilter().empty())
        JudgeFigures();
    return missed ? 1 : 0;
}

#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

/// Each benchmark program defines this. It runs after the program's benchmarks, in the same sandbox as a
/// test, and compares their figures with the targets.
void JudgeFigures();

/// The real seconds that one iteration of the benchmark with that name took.
double Seconds(const std::string& benchmark);
double Counter(const std::string& benchmark, const std::string& counter);

/// Prints a figure beside its target. A miss makes the program end with 1.
void ExpectAtMost(std::string_view what, double figure, double target, std::string_view unit);
void ExpectAtLeast(std::string_view what, double figure, double target, std::string_view unit);

/// The processor time of all of this process's threads so far.
double CpuSeconds();

#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <type_traits>
#include <vector>

/// Speed is stated as a ratio to a yardstick measured in the same run, which makes it comparable between
/// machines. A benchmark program registers both with Google Benchmark and names the pair:
///
///     BENCHMARK(BoundCall);
///     BENCHMARK(HandWrittenCall);
///
///     int main(int argc, char** argv) {
///         return Bench::Run(argc, argv, {{"bound call", "BoundCall", "HandWrittenCall", 1.2}});
///     }
namespace Bench {

struct Ratio {
    std::string title;
    /// Benchmark names, with their arguments if they have any: "Instantiate/1000". Either may instead name a
    /// counter after a colon, "Poll:MB late", whose value then stands in for the time.
    std::string subject;
    std::string yardstick;
    /// The ratio of wall-clock time per iteration, or of counters, that we aim to stay under.
    double goal = 1;
};

/// Runs the registered benchmarks a few times each and prints one line per ratio, from the best times,
/// with the subject's counters. A missed goal is reported, but only a failure gives a status other than 0: a
/// benchmark that skipped with an error or raised; a ratio that could not be measured, since a benchmark that
/// it names did not run or gave no such counter, unless `--benchmark_filter` picked some benchmarks; a ratio
/// that is not a finite number above 0; no ratio at all; or an error, failed assertion or exception in the
/// engine log from the program's start. Last, it writes "M of N ratios measured" to the file that
/// THORNWAKE_BENCH_VERDICT names, if that is set: `scripts/bench` reads it.
int Run(int argc, char** argv, const std::vector<Ratio>& ratios);

/// Whether this is a brief run, which only shows that each benchmark works: the environment variable
/// THORNWAKE_BENCH_BRIEF is 1, as `scripts/bench --brief` sets it. `Run` then runs each benchmark once, and
/// prints each ratio without judging it.
bool Brief();

/// The size of a whole run, or in a brief one the size that keeps a single pass short.
template <typename T>
T Sized(T whole, std::type_identity_t<T> brief) {
    return Brief() ? brief : whole;
}

} // namespace Bench

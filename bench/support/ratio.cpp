#include "support/ratio.h"

#include "base/errors.h"
#include "engine/scene/system/engine_log.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>

namespace Bench {
namespace {

/// Errors, failed assertions and exceptions in the engine log, which echoes each to standard error. Counted
/// from before `main`, so that those of a benchmark's setup count too.
std::atomic<int> loggedFailures = 0;
[[maybe_unused]] const int failureObserver =
    Engine::EngineLog::AddObserver([](std::string_view, std::string_view, Engine::LogType type) {
        if (Engine::IsFailure(type)) {
            ++loggedFailures;
        }
    });

struct Measurement {
    double seconds = 0; ///< Per iteration.
    benchmark::UserCounters counters;
};

/// Keeps the best run of each benchmark: whatever else the machine does can only add time.
class BestRuns final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                fmt::print(stderr, "{} failed: {}\n", run.benchmark_name(), run.error_message);
                failed.insert(Name(run));
            } else if (run.run_type == Run::RT_Iteration) {
                Keep(run);
            }
        }
    }

    std::map<std::string, Measurement> best;
    /// The benchmarks of which a run failed.
    std::set<std::string> failed;

private:
    /// As a ratio names it.
    static std::string Name(const Run& run) {
        const benchmark::BenchmarkName& name = run.run_name;
        return name.function_name + (name.args.empty() ? "" : "/" + name.args);
    }

    void Keep(const Run& run) {
        const Measurement now{run.real_accumulated_time / static_cast<double>(run.iterations), run.counters};
        Measurement& kept = best.try_emplace(Name(run), now).first->second;
        if (now.seconds < kept.seconds) {
            kept = now;
        }
    }
};

std::string Duration(double seconds) {
    if (seconds < 1e-6) {
        return fmt::format("{:.1f} ns", seconds * 1e9);
    }
    return seconds < 1e-3 ? fmt::format("{:.1f} us", seconds * 1e6) : fmt::format("{:.1f} ms", seconds * 1e3);
}

/// A time, or a counter of one benchmark.
struct Side {
    std::string benchmark;
    std::string counter;

    explicit Side(std::string_view name) {
        const std::size_t colon = name.find(':');
        benchmark = name.substr(0, colon);
        counter = colon == std::string_view::npos ? "" : name.substr(colon + 1);
    }

    const Measurement* Find(const BestRuns& runs) const {
        const auto found = runs.best.find(benchmark);
        if (found == runs.best.end() || (!counter.empty() && !found->second.counters.contains(counter))) {
            return nullptr;
        }
        return &found->second;
    }

    /// Why `Find` finds nothing.
    std::string Absence(const BestRuns& runs) const {
        return runs.best.contains(benchmark) ? fmt::format("\"{}\" has no counter \"{}\"", benchmark, counter)
                                             : fmt::format("\"{}\" did not run", benchmark);
    }

    double Value(const Measurement& measurement) const {
        return counter.empty() ? measurement.seconds : measurement.counters.at(counter).value;
    }

    std::string Text(const Measurement& measurement) const {
        return counter.empty() ? Duration(measurement.seconds) : fmt::format("{:.4g}", Value(measurement));
    }
};

enum class Outcome {
    kMeasured,
    /// A benchmark that it names failed, which the failures list already.
    kFailed,
    /// Though neither benchmark failed: one did not run, or gave no such counter.
    kUnmeasured,
    /// Zero, negative, infinite or not a number, which no speed or size can be.
    kInvalid,
};

/// Prints one line.
Outcome Print(const Ratio& ratio, const BestRuns& runs) {
    const Side subject(ratio.subject);
    const Side yardstick(ratio.yardstick);
    if (runs.failed.contains(subject.benchmark) || runs.failed.contains(yardstick.benchmark)) {
        fmt::print("{:<56} failed\n", ratio.title);
        return Outcome::kFailed;
    }
    const Measurement* measured = subject.Find(runs);
    const Measurement* against = yardstick.Find(runs);
    if (!measured || !against) {
        fmt::print("{:<56} not measured: {}\n", ratio.title, (measured ? yardstick : subject).Absence(runs));
        return Outcome::kUnmeasured;
    }
    const double value = subject.Value(*measured) / yardstick.Value(*against);
    fmt::print("{:<56} {:>10} / {:>10} = {:6.2f}  ", ratio.title, subject.Text(*measured),
               yardstick.Text(*against), value);
    if (!std::isfinite(value) || value <= 0) {
        fmt::print("(not a finite positive number)\n");
        fmt::print(stderr, "{}: the ratio is {}, not a finite positive number\n", ratio.title, value);
        return Outcome::kInvalid;
    }
    if (Brief()) {
        fmt::print("(brief run)");
    } else {
        fmt::print("(goal {:g}{})", ratio.goal, value <= ratio.goal ? "" : ", MISSED");
    }
    for (const auto& [name, counter] : measured->counters) {
        fmt::print("  {} {:g}", name, counter.value);
    }
    fmt::print("\n");
    return Outcome::kMeasured;
}

/// Writes how many of the declared ratios were measured to the file that THORNWAKE_BENCH_VERDICT names, if
/// any, once all else is done: `scripts/bench` takes a program that ends with 0 but never wrote it, having
/// returned before its benchmarks or been ended by one, for one that failed.
void SayVerdict(std::size_t measured, std::size_t declared) {
    const char* path = std::getenv("THORNWAKE_BENCH_VERDICT");
    if (!path || !*path) {
        return;
    }
    std::FILE* file = std::fopen(path, "w");
    if (!file) {
        fmt::print(stderr, "Cannot write the verdict to {}\n", path);
        return;
    }
    fmt::print(file, "{} of {} ratios measured\n", measured, declared);
    std::fclose(file);
}

/// Whether the command line picks some of the benchmarks, so that the others' ratios go unmeasured.
bool Picked(int argc, char** argv) {
    return std::any_of(argv + 1, argv + argc,
                       [](std::string_view argument) { return argument.starts_with("--benchmark_filter"); });
}

} // namespace

int Run(int argc, char** argv, const std::vector<Ratio>& ratios) {
    // A minimum time of 0 stops each benchmark after its first iteration.
    std::string repetitions = Brief() ? "--benchmark_repetitions=1" : "--benchmark_repetitions=5";
    std::string minimumTime = Brief() ? "--benchmark_min_time=0" : "--benchmark_min_time=0.1";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments{argv[0], repetitions.data(), minimumTime.data(), interleaving.data()};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 2;
    }

    BestRuns runs;
    bool stopped = false;
    try {
        benchmark::RunSpecifiedBenchmarks(&runs);
    } catch (...) {
        fmt::print(stderr, "The benchmarks stopped: {}\n", Base::DescribeCurrentException());
        stopped = true;
    }
    benchmark::Shutdown();

    std::map<Outcome, std::size_t> outcomes;
    for (const Ratio& ratio : ratios) {
        ++outcomes[Print(ratio, runs)];
    }
    const std::size_t unmeasured = outcomes[Outcome::kUnmeasured];
    const bool missing = unmeasured > 0 && !Picked(argc, argv);
    if (missing) {
        fmt::print(stderr, "Not measured: {} of {} ratios.\n", unmeasured, ratios.size());
    }
    if (ratios.empty()) {
        fmt::print(stderr, "The program declares no ratio.\n");
    }
    if (loggedFailures > 0) {
        const int failures = loggedFailures;
        fmt::print(stderr, "The engine logged {} {}.\n", failures, failures == 1 ? "failure" : "failures");
    }
    const bool failed = stopped || missing || ratios.empty() || outcomes[Outcome::kInvalid] > 0 ||
                        !runs.failed.empty() || loggedFailures > 0;
    SayVerdict(outcomes[Outcome::kMeasured], ratios.size());
    return failed ? 1 : 0;
}

bool Brief() {
    static const bool brief = [] {
        const char* value = std::getenv("THORNWAKE_BENCH_BRIEF");
        return value && std::string_view(value) == "1";
    }();
    return brief;
}

} // namespace Bench

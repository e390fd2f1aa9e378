#include "support/ratio.h"

#include <fmt/format.h>

#include <map>

namespace Bench {
namespace {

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
                failed = true;
            } else if (run.run_type == Run::RT_Iteration) {
                Keep(run);
            }
        }
    }

    std::map<std::string, Measurement> best;
    bool failed = false;

private:
    void Keep(const Run& run) {
        const benchmark::BenchmarkName& name = run.run_name;
        const Measurement now{run.real_accumulated_time / static_cast<double>(run.iterations), run.counters};
        Measurement& kept =
            best.try_emplace(name.function_name + (name.args.empty() ? "" : "/" + name.args), now)
                .first->second;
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

void Print(const Ratio& ratio, const Measurement& subject, const Measurement& yardstick) {
    const double value = subject.seconds / yardstick.seconds;
    fmt::print("{:<56} {:>10} / {:>10} = {:6.2f}  (goal {:g}{})", ratio.title, Duration(subject.seconds),
               Duration(yardstick.seconds), value, ratio.goal, value <= ratio.goal ? "" : ", MISSED");
    for (const auto& [name, counter] : subject.counters) {
        fmt::print("  {} {:g}", name, counter.value);
    }
    fmt::print("\n");
}

} // namespace

int Run(int argc, char** argv, const std::vector<Ratio>& ratios) {
    std::string repetitions = "--benchmark_repetitions=5";
    std::string minimumTime = "--benchmark_min_time=0.1";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments{argv[0], repetitions.data(), minimumTime.data(), interleaving.data()};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 2;
    }

    BestRuns runs;
    benchmark::RunSpecifiedBenchmarks(&runs);
    benchmark::Shutdown();

    for (const Ratio& ratio : ratios) {
        if (runs.best.contains(ratio.subject) && runs.best.contains(ratio.yardstick)) {
            Print(ratio, runs.best.at(ratio.subject), runs.best.at(ratio.yardstick));
        } else {
            fmt::print("{:<56} not measured\n", ratio.title);
        }
    }
    return runs.failed ? 1 : 0;
}

} // namespace Bench

#include "support/ratio.h"

#include <fmt/format.h>

#include <map>
#include <string_view>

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

    double Value(const Measurement& measurement) const {
        return counter.empty() ? measurement.seconds : measurement.counters.at(counter).value;
    }

    std::string Text(const Measurement& measurement) const {
        return counter.empty() ? Duration(measurement.seconds) : fmt::format("{:.4g}", Value(measurement));
    }
};

void Print(const Ratio& ratio, const BestRuns& runs) {
    const Side subject(ratio.subject);
    const Side yardstick(ratio.yardstick);
    const Measurement* measured = subject.Find(runs);
    const Measurement* against = yardstick.Find(runs);
    if (!measured || !against) {
        fmt::print("{:<56} not measured\n", ratio.title);
        return;
    }
    const double value = subject.Value(*measured) / yardstick.Value(*against);
    fmt::print("{:<56} {:>10} / {:>10} = {:6.2f}  (goal {:g}{})", ratio.title, subject.Text(*measured),
               yardstick.Text(*against), value, ratio.goal, value <= ratio.goal ? "" : ", MISSED");
    for (const auto& [name, counter] : measured->counters) {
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
        Print(ratio, runs);
    }
    return runs.failed ? 1 : 0;
}

} // namespace Bench

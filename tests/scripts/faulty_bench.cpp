// A benchmark program that fails as its name says, for bench_test.py: `raises_bench`, `aborts_bench` and the
// others of `kFaults`, and `sound_bench`, which does not fail.

#include "base/errors.h"
#include "engine/scene/system/engine_log.h"
#include "support/ratio.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace {

/// Says so first, so that a test can tell when it hangs.
[[noreturn]] void Hang() {
    constexpr std::string_view kNotice = "Hanging\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kNotice.data(), kNotice.size());
    for (;;) {
        pause();
    }
}

/// What the subject does before it measures anything.
const std::map<std::string, std::function<void(benchmark::State&)>, std::less<>> kFaults{
    {"raises", [](benchmark::State&) { throw Base::ArgumentError("a fault of the test"); }},
    {"logs_an_error", [](benchmark::State&) { Engine::EngineLog::Error("a fault of the test"); }},
    {"gives_a_wrong_result", [](benchmark::State& state) { state.SkipWithError("the result is wrong"); }},
    {"aborts", [](benchmark::State&) { std::abort(); }},
    {"exits", [](benchmark::State&) { std::exit(0); }},
    {"exits_at_once", [](benchmark::State&) { _exit(0); }},
    {"hangs", [](benchmark::State&) { Hang(); }},
    {"ignores_sigterm",
     [](benchmark::State&) {
         signal(SIGTERM, SIG_IGN);
         Hang();
     }},
    {"hangs_with_a_child_that_ignores_sigterm",
     [](benchmark::State&) {
         if (fork() == 0) {
             signal(SIGTERM, SIG_IGN);
         }
         Hang();
     }},
    {"hangs_with_a_child_in_a_session_of_its_own",
     [](benchmark::State&) {
         if (fork() == 0) {
             setsid();
         }
         Hang();
     }},
};

std::string fault;

void Yardstick(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(fault.data());
    }
}
BENCHMARK(Yardstick);

void Subject(benchmark::State& state) {
    if (const auto found = kFaults.find(fault); found != kFaults.end()) {
        found->second(state);
    }
    if (!state.error_occurred()) {
        Yardstick(state);
    }
    state.counters["none"] = 0;
    state.counters["one"] = 1;
    state.counters["less than none"] = -1;
}
BENCHMARK(Subject);

} // namespace

int main(int argc, char** argv) {
    const std::string name = std::filesystem::path(argv[0]).filename();
    fault = name.substr(0, name.rfind("_bench"));
    if (fault == "returns_early") {
        return 0;
    }
    if (fault == "declares_no_ratio") {
        return Bench::Run(argc, argv, {});
    }
    // A ratio that names a benchmark that has gone or a counter that it does not give, and ratios that no
    // speed or size can have.
    const std::map<std::string, std::pair<std::string, std::string>, std::less<>> kNamed{
        {"not_measured", {"Renamed", "Yardstick"}},
        {"lacks_a_counter", {"Subject:late", "Yardstick"}},
        {"gives_an_infinite_ratio", {"Subject:one", "Subject:none"}},
        {"gives_a_ratio_that_is_no_number", {"Subject:none", "Subject:none"}},
        {"gives_a_ratio_of_0", {"Subject:none", "Subject:one"}},
        {"gives_a_negative_ratio", {"Subject:less than none", "Subject:one"}},
    };
    const auto named = kNamed.find(fault);
    const auto [subject, yardstick] =
        named == kNamed.end() ? std::pair<std::string, std::string>("Subject", "Yardstick") : named->second;
    return Bench::Run(argc, argv, {{"subject / yardstick", subject, yardstick}});
}

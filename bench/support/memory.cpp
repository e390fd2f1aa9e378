#include "support/memory.h"

#include <fstream>
#include <limits>
#include <string>

namespace Bench {
namespace {

std::string CounterName(int frames) {
    std::string digits = std::to_string(frames);
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(at, ",");
    }
    return "MB after " + digits;
}

} // namespace

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string field;
    double kilobytes = 0;
    while (status >> field && field != "VmRSS:") {
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    status >> kilobytes;
    return kilobytes / 1024;
}

void CountResidentMemory(benchmark::State& state, const std::function<void()>& frame, int early, int frames) {
    for (int i = 1; i <= frames; ++i) {
        frame();
        if (i == early) {
            state.counters[CounterName(early)] = ResidentMegabytes();
        }
    }
    state.counters[CounterName(frames)] = ResidentMegabytes();
}

} // namespace Bench

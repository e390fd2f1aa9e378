/*
 * Samples the process's resident memory from Linux's /proc at two points in a run of frames, so
 * growth shows between two counters.
 */
#include "support/memory.h"

#include <fstream>
#include <limits>
#include <string>

namespace Bench {

double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string field;
    double kilobytes = 0;
    // Without such a field the loop ends at end of file, the read below fails, and the result is
    // 0.
    while (status >> field && field != "VmRSS:") {
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    status >> kilobytes;
    return kilobytes / 1024;
}

void CountResidentMemory(benchmark::State& state, const std::function<void()>& frame, int early, int frames) {
    for (int i = 1; i <= frames; ++i) {
        frame();
        // Counted from 1: an `early` of 0 or above `frames` leaves "MB early" unset.
        if (i == early) {
            state.counters["MB early"] = ResidentMegabytes();
        }
    }
    state.counters["MB late"] = ResidentMegabytes();
}

} // namespace Bench

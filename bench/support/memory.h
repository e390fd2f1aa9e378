#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace Bench {

/// Of the whole process.
double ResidentMegabytes();

/// Runs `frame` that many times, and sets the counters "MB early", after the first `early` frames, and "MB
/// late", after all, to the resident memory then.
void CountResidentMemory(benchmark::State& state, const std::function<void()>& frame, int early, int frames);

} // namespace Bench

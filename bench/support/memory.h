#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace Bench {

/// Of the whole process.
double ResidentMegabytes();

/// Runs `frame` that many times, and sets the counters "MB after <early>" and "MB after <frames>" to the
/// resident memory then, with the counts written as "1,000".
void CountResidentMemory(benchmark::State& state, const std::function<void()>& frame, int early, int frames);

} // namespace Bench

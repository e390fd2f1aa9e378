#pragma once

#include <cstdint>

namespace Base {

/// A small generator (SplitMix64) whose draws depend on the seed alone, on every machine and library. Not for
/// secrets. Take seeds from the engine, so that a run can be repeated.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t NextBits();

    /// Uniform in [0, limit); 0 gives 0, and a negative limit raises `ArgumentOutOfRange`.
    int Next(int limit) { return Range(0, limit); }

    /// Uniform in [low, high); equal ends give `low`, and high < low raises `ArgumentOutOfRange`.
    int Range(int low, int high);
    /// Uniform between the ends, both included, in either order.
    float Range(float from, float to);

private:
    std::uint64_t state_;
};

} // namespace Base

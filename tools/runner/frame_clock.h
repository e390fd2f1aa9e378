#pragma once

#include <chrono>
#include <optional>

namespace Runner {

/// Decides when each frame begins and how long it counts for.
class FrameClock {
public:
    /// With a step, in seconds, no frame waits; without, frames keep to the application's target rate.
    explicit FrameClock(std::optional<double> step) : step_(step) {}

    /// Waits until the next frame is due. Returns the seconds since the last.
    double AwaitFrame();

private:
    using Clock = std::chrono::steady_clock;

    std::optional<double> step_;
    Clock::time_point lastFrame_ = Clock::now();
    Clock::time_point due_ = lastFrame_;
};

} // namespace Runner

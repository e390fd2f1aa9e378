#pragma once

#include <cstdint>

namespace Engine {

/// Engine time, in seconds. It moves only between frames, so a run with a fixed step repeats exactly.
/// Main thread only.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02F;
    /// Whoever follows the wall clock caps a frame at this, so that a stall is not made up in fixed steps.
    static constexpr float kMaximumDeltaTime = 1.0F / 3;

    /// The scaled length of this frame, or during a fixed step of that step.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// Scaled time at the start of this frame, or during a fixed step of that step.
    static double Now();
    static double UnscaledNow();
    /// 0 before the first frame.
    static std::int64_t FrameCount();
    static bool InFixedStep();

    static float TimeScale();
    /// Takes effect with the next frame. Raises `ArgumentError` outside 0 to 100.
    static void SetTimeScale(float scale);

private:
    friend class FrameLoop;
    static void Advance(double seconds);
    /// Enters the next fixed step, or leaves the last one and returns false when none is due.
    static bool NextFixedStep();
};

} // namespace Engine

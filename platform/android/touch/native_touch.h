#pragma once

#include <cstdint>

/// The touch library. It reports every sample of the touch screen to one callback, in order, on a thread of
/// its own. Any thread may call it, except from inside the callback.
namespace Android::NativeTouch {

struct Sample {
    std::int32_t fingerId = 0;
    /// Fractions of the screen, from its lower left.
    float x = 0;
    float y = 0;
    /// Milliseconds.
    std::int64_t timestamp = 0;
    /// 0 began, 1 moved, 2 stationary, 3 ended, 4 canceled.
    std::int32_t phase = 0;
    float pressure = 1;
};

using Callback = void (*)(std::int32_t fingerId, float x, float y, std::int64_t timestamp, std::int32_t phase,
                          float pressure);

/// Replaces the callback. An exception from it is reported as an unhandled error.
void RegisterCallback(Callback callback);

/// The device's side: hands a sample to the library's thread. Without a callback the sample is dropped.
void Post(const Sample& sample);
/// Waits until the callback has returned for every sample posted so far. Hold no lock that it takes.
void Flush();

/// Drops the callback and the waiting samples, and ends the thread.
void Shutdown();

} // namespace Android::NativeTouch

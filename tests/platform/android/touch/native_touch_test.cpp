/*
 * Follows touches from the input device or a direct post to a callback on the library's own
 * thread. Touches given to the engine need a frame to get through, and posted samples are waited
 * for with a flush. The callback writes plain globals without a lock, so a test must let delivery
 * finish before it reads them.
 */
#include "android/touch/native_touch.h"

#include "base/errors.h"
#include "engine/scene/time.h"
#include "engine/toolkit/input/input_device.h"
#include "support/engine_test.h"

#include <thread>

namespace {

using namespace Engine;
namespace NativeTouch = Android::NativeTouch;

/// Written by the library's thread, and read only after a flush.
std::vector<NativeTouch::Sample> received;
std::thread::id receiver;

void Receive(std::int32_t finger, float x, float y, std::int64_t timestamp, std::int32_t phase,
             float pressure) {
    // The error lets a test check that a throwing callback is logged and the next sample still
    // arrives.
    if (finger < 0) {
        throw Base::ArgumentError("no such finger");
    }
    receiver = std::this_thread::get_id();
    received.push_back({finger, x, y, timestamp, phase, pressure});
}

using NativeTouchTest = Testing::EngineTest;

TEST_F(NativeTouchTest, ATouchArrivesWithTheNextFrameOnTheLibrarysThread) {
    InputDevice::SendTouch(1, {0, 0}, TouchPhase::Began); // Nobody listens yet.
    Step(2);
    NativeTouch::RegisterCallback(Receive);
    InputDevice::SendTouch(-1, {0, 0}, TouchPhase::Began);
    InputDevice::SendTouch(7, {480, 810}, TouchPhase::Canceled);
    Step();

    ASSERT_EQ(received.size(), 1U);
    const auto [finger, x, y, timestamp, phase, pressure] = received.front();
    // The position arrives as fractions, 480 / 1920 and 810 / 1080, and the phase as a plain
    // integer.
    EXPECT_EQ(std::tuple(finger, x, y, timestamp, phase, pressure), std::tuple(7, 0.25F, 0.75F, 60, 4, 1.0F));
    EXPECT_NE(receiver, std::this_thread::get_id());
    EXPECT_TRUE(engineLog.TakeError("no such finger"));
}

TEST_F(NativeTouchTest, SamplesFromSeveralThreadsKeepTheirOrder) {
    constexpr int kEach = 500;
    NativeTouch::RegisterCallback(Receive);
    {
        const std::jthread direct([] {
            for (int i = 0; i < kEach; ++i) {
                NativeTouch::Post({.fingerId = 0, .x = static_cast<float>(i)});
            }
        });
        const std::jthread throughTheEngine([] {
            for (int i = 0; i < kEach; ++i) {
                InputDevice::SendTouch(1, {static_cast<float>(i), 0}, TouchPhase::Moved);
            }
        });
        Step(20);
    }
    // The threads are joined by now, so this frame picks up touches sent after the last of the 20
    // steps.
    Step();
    NativeTouch::Flush();

    ASSERT_EQ(received.size(), 2U * kEach);
    std::array<float, 2> last{-1, -1};
    for (const NativeTouch::Sample& sample : received) {
        // Order holds per finger, not between the two. Starting from -1, the first x of 0 passes,
        // and a repeated or late sample fails the strict comparison.
        EXPECT_LT(std::exchange(last.at(sample.fingerId), sample.x), sample.x);
    }
}

} // namespace

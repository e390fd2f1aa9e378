#include "runner/frame_clock.h"

#include "engine/scene/system/application.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Runner {

using Engine::Application;

double FrameClock::AwaitFrame() {
    if (step_) {
        return *step_;
    }
    const int target = Application::TargetFrameRate();
    const auto period =
        Clock::duration(std::chrono::seconds(1)) / (target > 0 ? target : Application::kDefaultFrameRate);
    // A late frame moves the schedule, where catching up would bring a burst of short ones.
    due_ = std::max(due_ + period, Clock::now());
    std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double>(now - std::exchange(lastFrame_, now)).count();
}

} // namespace Runner

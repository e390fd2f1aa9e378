/*
 * Keeps the engine clock in globals. `Advance` moves scaled and unscaled time once per frame, and
 * `NextFixedStep` is then called until it returns false, since it measures the steps due against
 * the `now` that `Advance` left. While a step runs, `Now` and `DeltaTime` answer for that step.
 */
#include "engine/scene/time.h"

#include "base/errors.h"
#include "base/format.h"

namespace Engine {
namespace {

constexpr double kFixedStep = 0.02;
/// Forgives rounding, so that frames of 0.02 s take exactly one fixed step each.
constexpr double kSlack = 1e-5;

double now = 0;
double unscaledNow = 0;
float deltaTime = 0;
float unscaledDeltaTime = 0;
float timeScale = 1;
std::int64_t frameCount = 0;
std::int64_t fixedStepCount = 0;
bool inFixedStep = false;

} // namespace

float Time::DeltaTime() {
    return inFixedStep ? kFixedDeltaTime : deltaTime;
}

float Time::UnscaledDeltaTime() {
    return unscaledDeltaTime;
}

double Time::Now() {
    return inFixedStep ? static_cast<double>(fixedStepCount) * kFixedStep : now;
}

double Time::UnscaledNow() {
    return unscaledNow;
}

std::int64_t Time::FrameCount() {
    return frameCount;
}

bool Time::InFixedStep() {
    return inFixedStep;
}

float Time::TimeScale() {
    return timeScale;
}

void Time::SetTimeScale(float scale) {
    // Negated, so that NaN, which fails both comparisons, is refused too.
    if (!(scale >= 0 && scale <= 100)) {
        throw Base::ArgumentError(Base::Format("time scale {0} is not between 0 and 100", scale));
    }
    timeScale = scale;
}

void Time::Advance(double seconds) {
    ++frameCount;
    unscaledDeltaTime = static_cast<float>(seconds);
    unscaledNow += seconds;
    deltaTime = static_cast<float>(seconds * timeScale);
    now += seconds * timeScale;
}

bool Time::NextFixedStep() {
    // Multiplying a count keeps rounding from piling up. With `now` at 0.05, steps end at 0.02 and
    // 0.04; 0.06 is not due.
    inFixedStep = static_cast<double>(fixedStepCount + 1) * kFixedStep <= now + kSlack;
    fixedStepCount += inFixedStep ? 1 : 0;
    return inFixedStep;
}

} // namespace Engine

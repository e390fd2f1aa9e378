/*
 * Measures the frame rate after every frame and writes it into a text component. `OnWake` looks
 * for that text, and `OnLateFrame` passes the unscaled frame time to `Measure` before it rewrites
 * the text. The lowest rate and the average change only when a window closes, so both show 0 until
 * the first one has.
 */
#include "app/extras/frame_rate.h"

#include "app/cameras/global_cameras.h"
#include "base/format.h"
#include "base/math/scalar.h"
#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/toolkit/text/text.h"

#include <fmt/format.h>

#include <cmath>

namespace Quarlow {
namespace {

/// The small letter tells an inactive object from a disabled camera.
std::string MainCameraState() {
    const Ref<Engine::Camera> camera = GlobalCameras::GetCamera("Main");
    if (!camera) {
        return {};
    }
    return camera->Owner().ActiveInHierarchy() ? ToText(camera->Enabled()) : "false";
}

} // namespace

Description<FrameRate> FrameRate::Describe() {
    return Engine::Declare<FrameRate, Component>("Quarlow.FrameRate")
        .Field("timeInterval", &FrameRate::timeInterval);
}

void FrameRate::OnWake() {
    text_ = Owner().GetComponent<Engine::Text>();
    if (text_) {
        text_->SetText("");
    } else {
        Engine::Destroy(this);
    }
}

void FrameRate::OnLateFrame() {
    if (!text_) {
        return;
    }
    Measure(Time::UnscaledDeltaTime());
    text_->SetText(fmt::format("{} {}\r\n{:.7G} {}", RoundToInt(lastMinFrameRate_), RoundToInt(frameRate_),
                               avgFrameRate_, MainCameraState()));
}

void FrameRate::Measure(float frameTime) {
    // Zero, subnormal, infinite and NaN times are all left out, which keeps them from spoiling the
    // sums of the window.
    if (!std::isnormal(frameTime)) {
        return; // A frame that took no time has no rate.
    }
    frameRate_ = 1 / frameTime;
    window_.timer += frameTime;
    window_.minFrameRate = std::min(window_.minFrameRate, frameRate_);
    window_.totalFrameRate += frameRate_;
    ++window_.totalFrameCount;
    if (window_.timer >= timeInterval) {
        lastMinFrameRate_ = window_.minFrameRate;
        // The mean of the rates, not frames over time. Frames of 0.5, 0.25 and 0.25 seconds have
        // rates of 2, 4 and 4, which gives 3.33 where counting frames would give 3.
        avgFrameRate_ = window_.totalFrameRate / static_cast<float>(window_.totalFrameCount);
        window_ = {};
    }
}

} // namespace Quarlow

/*
 * Turns a screen size in pixels into a canvas size in units, measured against a reference
 * resolution. The setters bring their value into range and then have the canvas on the same object
 * fit itself again, as enabling does.
 */
#include "engine/toolkit/canvas/canvas_scaler.h"

#include "engine/scene/declaration.h"
#include "engine/toolkit/canvas/canvas.h"

namespace Engine {

Description<CanvasScaler> CanvasScaler::Describe() {
    return Declare<CanvasScaler, Component>("Engine.CanvasScaler")
        .Field("referenceResolution", &CanvasScaler::ReferenceResolution,
               &CanvasScaler::SetReferenceResolution)
        .Field("match", &CanvasScaler::Match, &CanvasScaler::SetMatch)
        .Requires<Canvas>()
        .OnePerObject();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    // At least 1 each way, since `CanvasSize` divides by both sides.
    reference_ = Max(resolution, Vector2::One());
    Apply();
}

void CanvasScaler::SetMatch(float match) {
    match_ = Clamp01(match);
    Apply();
}

// With a reference of 1920 by 1080, a screen of 1280 by 2160 has a factor of 2 at match 1, which
// gives 640 by 1080. At match 0 the factor is 2/3, which gives 1920 by 3240.
Vector2 CanvasScaler::CanvasSize(Vector2 pixels) const {
    // In double, so that the side which is kept comes out whole.
    const double factor = std::pow(double{pixels.x} / reference_.x, 1.0 - match_) *
                          std::pow(double{pixels.y} / reference_.y, match_);
    return {static_cast<float>(pixels.x / factor), static_cast<float>(pixels.y / factor)};
}

void CanvasScaler::Apply() const {
    if (const Ref<Canvas> canvas = Owner().GetComponent<Canvas>()) {
        canvas->FitIfRoot();
    }
}

} // namespace Engine

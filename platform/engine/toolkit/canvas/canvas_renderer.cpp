/*
 * Runs colour fades by moving `tint` from a start to a target. `CrossFadeColor` stores the fade
 * and enters the renderer in `fading`, `AdvanceFades` steps those in there, and `FinishFade` lands
 * on the target and takes the renderer out. Whatever is in the roster has its `fade_` set, which
 * `Advance` relies on.
 */
#include "engine/toolkit/canvas/canvas_renderer.h"

#include "engine/scene/declaration.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

Roster<CanvasRenderer> fading;

} // namespace

Description<CanvasRenderer> CanvasRenderer::Describe() {
    return Declare<CanvasRenderer, Component>("Engine.CanvasRenderer")
        .Field("tint", &CanvasRenderer::tint)
        .OnePerObject();
}

void CanvasRenderer::CrossFadeColor(Color target, float seconds) {
    fade_ = Fade{tint, target, seconds};
    if (seconds > 0 && tint != target && IsActiveAndEnabled()) {
        fading.Add(*this);
    } else {
        FinishFade();
    }
}

void CanvasRenderer::CrossFadeAlpha(float target, float seconds) {
    // Builds on the target of a running fade, not on the tint halfway, so a fade to red still ends
    // in red.
    CrossFadeColor((fade_ ? fade_->to : tint).WithAlpha(target), seconds);
}

void CanvasRenderer::AdvanceFades() {
    fading.ForEach([](CanvasRenderer& renderer) { renderer.Advance(Time::UnscaledDeltaTime()); });
}

void CanvasRenderer::Advance(float seconds) {
    fade_->elapsed += seconds;
    if (fade_->elapsed >= fade_->seconds || Approximately(fade_->elapsed, fade_->seconds)) {
        FinishFade();
    } else {
        // After 0.5 of 2 seconds, the tint is a quarter of the way.
        tint = Lerp(fade_->from, fade_->to, fade_->elapsed / fade_->seconds);
    }
}

void CanvasRenderer::FinishFade() {
    if (fade_) {
        tint = fade_->to;
        fade_.reset();
        fading.Remove(*this);
    }
}

} // namespace Engine

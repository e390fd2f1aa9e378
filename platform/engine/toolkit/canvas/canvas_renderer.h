#pragma once

#include "base/math/color.h"
#include "engine/scene/component.h"

namespace Engine {

/// Holds the tint by which the graphic on its object is multiplied, and fades it in unscaled time.
class CanvasRenderer final : public Component {
public:
    static Description<CanvasRenderer> Describe();

    /// Each replaces the fade under way. It is over at once when it takes no time or the object is inactive,
    /// and as soon as the object becomes so.
    void CrossFadeColor(Color target, float seconds);
    void CrossFadeAlpha(float target, float seconds);

    /// A step of every frame.
    static void AdvanceFades();

    Color tint = Color::White();

private:
    struct Fade {
        Color from;
        Color to;
        float seconds = 0;
        float elapsed = 0;
    };

    void OnDisable() override { FinishFade(); }
    void Advance(float seconds);
    void FinishFade();

    std::optional<Fade> fade_;
};

} // namespace Engine

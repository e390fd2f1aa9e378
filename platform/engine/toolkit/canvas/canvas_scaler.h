#pragma once

#include "base/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

/// Scales the root canvas on its object, so that it keeps the width or the height of a reference screen.
/// Changes take effect at once.
class CanvasScaler final : public Component {
public:
    static Description<CanvasScaler> Describe();

    /// In canvas units, at least 1 each way.
    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 resolution);
    /// 0 keeps the width and 1 the height; values between them blend the two scales geometrically.
    float Match() const { return match_; }
    void SetMatch(float match);

    /// The size of the canvas on a screen of that many pixels.
    Vector2 CanvasSize(Vector2 pixels) const;

private:
    void OnEnable() override { Apply(); }
    void Apply() const;

    Vector2 reference_{1920, 1080};
    float match_ = 1;
};

} // namespace Engine

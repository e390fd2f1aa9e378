#pragma once

#include "base/math/vector.h"
#include "engine/scene/component.h"

namespace Engine {

/// Something for the look controller on the same object to follow.
class FigureLookTarget : public Component {
public:
    static Description<FigureLookTarget> Describe();

    /// Zero is straight ahead; x and y reach from -1 to 1.
    virtual Vector3 GetPosition() const = 0;
    virtual bool IsActive() const = 0;
};

/// Shifts a figure's eyes towards its look target, late in each frame. Without an active one they rest.
class FigureLookController final : public Component {
public:
    static Description<FigureLookController> Describe();

    Ref<SceneObject> eyes;
    /// How far they move at most, in their parent's space.
    Vector2 reach;

private:
    void OnLateFrame() override;

    /// By how much they are shifted now. It is saved, so that a copy finds the same resting place.
    Vector2 shift_;
};

} // namespace Engine

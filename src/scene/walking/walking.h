#pragma once

#include "core/vocabulary.h"

namespace Quarlow::G7::Scene {

/// What scripts, timelines and scene drivers can ask of any actor that walks on a navigation mesh. Moving or
/// stopping one that has no agent raises `NullReference`.
class IWalking {
public:
    virtual void MoveToWorldPos(Vector3 target) = 0;
    /// Walks to the ground under a screen point, in pixels. Raises `InvalidOperation` without a main camera.
    virtual void MoveToScreenPos(Vector2 screen) = 0;
    /// One frame's step by joystick. `offset` is the stick's deflection, which chooses between walk and run.
    virtual void MoveTowards(Vector2 stick, float offset) = 0;
    /// Places the actor at once.
    virtual void FlyToWorldPos(Vector3 point) = 0;
    virtual bool IsReachable(Vector3 target) = 0;
    /// World units per second, without what running adds.
    virtual float GetSpeed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    /// The agent's flag, which a walk to a point does not change. True without an agent.
    virtual bool IsStopped() const = 0;
    /// Ends the walk in a standing pose.
    virtual void StopWalking() = 0;
    virtual bool HasAgent() const = 0;
    /// Writes the facing as it is given; see facing.h.
    virtual void SetActorOrientation(Vector2 facing) = 0;

protected:
    ~IWalking() = default;
};

} // namespace Quarlow::G7::Scene

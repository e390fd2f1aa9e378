#pragma once

#include "scene/walking/dungeon_move.h"
#include "scene/walking/facing.h"

namespace Quarlow::G7::Scene {

/// Plans one frame ahead, anew for every `MoveTowards`. With nothing left to walk, each step writes the
/// standing pose.
class JoystickMove : public DungeonMove {
public:
    using DungeonMove::DungeonMove;

    /// Leaves the walk to the agent's own steering.
    void MoveTo(Vector3 target) override;
    bool OnUpdate() override;

protected:
    /// The pose while it moves.
    float animatorRatio_ = kWalkingPose;

private:
    /// The direction to face after a displacement.
    virtual Vector2 Heading(Vector3 displacement) const = 0;
};

/// Slides along the walls that it is pushed against.
class DungeonJoystickMove final : public JoystickMove {
public:
    using JoystickMove::JoystickMove;

    void MoveTowards(Vector3 stick) override;
    bool OnUpdate() override;
    /// While the stick is held, whether the target can be reached, or else its part along x or along z.
    bool CalculatePath(Vector3 target) override;

private:
    Vector2 Heading(Vector3 displacement) const override;
    bool TargetReachable(Vector3 target);

    /// The snapped direction of the stick; zero when idle.
    Vector2 pushed_;
};

/// Walks along x, towards the line z = 0.
class LandscapeJoystickMove final : public JoystickMove {
public:
    using JoystickMove::JoystickMove;

    void MoveTowards(Vector3 stick) override;
    void FlyTo(Vector3 point) override;

private:
    Vector2 Heading(Vector3 displacement) const override { return Signs({displacement.x, 0}); }
};

} // namespace Quarlow::G7::Scene

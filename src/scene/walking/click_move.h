#pragma once

#include "scene/walking/dungeon_move.h"

namespace Quarlow::G7::Scene {

/// Follows a path to a point. At the end of a partial path it tries the point once more.
class DungeonClickMove : public DungeonMove {
public:
    using DungeonMove::DungeonMove;

    void MoveTo(Vector3 target) override { BuildSegments(target); }
    void MoveTowards(Vector3 stick) override;
    bool OnUpdate() override;

private:
    /// The direction to face on a leg, of unit length or zero.
    virtual Vector2 Heading(Vector3 leg) const { return ToXz(leg).Normalized(); }
    void Stop(Vector2 heading);
};

/// The same for a side view, where the actor faces only left or right.
class LandscapeClickMove final : public DungeonClickMove {
public:
    using DungeonClickMove::DungeonClickMove;

    /// Takes its argument for a point.
    void MoveTowards(Vector3 point) override { MoveTo(point); }

private:
    Vector2 Heading(Vector3 leg) const override;
};

} // namespace Quarlow::G7::Scene

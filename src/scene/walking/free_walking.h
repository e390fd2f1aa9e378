#pragma once

#include "scene/maps/grid_space.h"
#include "scene/walking/nav_mesh_walking.h"

namespace Quarlow::G7::Scene {

/// Walks on the x-z plane of a top-down scene. Traps know the player by this component.
class FreeWalking final : public NavMeshWalking {
public:
    static Description<FreeWalking> Describe();

    /// The point at height 0 under a screen point, for a main camera that looks down towards +z. Its x is
    /// that of the ray's start.
    static Vector3 CalculateWorldPos(Vector2 screen);

    void MoveTo(Vector2Int cell);
    void FlyTo(Vector2Int cell);
    /// A partial path counts. While the joystick is held, so does a slide along a wall.
    bool IsReachable(Vector3 target) override;
    /// Whether the agent itself has no way left, which holds during a mover's walk too.
    bool HasReachedDestination() const;

private:
    std::string_view LogTag() const override { return "FreeWalking"; }
    Movers MakeMovers() const override;
    Vector2 ToPlane(Vector3 world) const override { return ToXz(world); }
    Vector3 FromPlane(Vector2 plane) const override { return FromXz(plane); }
    Vector3 TapTarget(Vector2 screen) const override { return CalculateWorldPos(screen); }
    Vector2 HeadingAtEdge(Vector3 offset) const override;
};

} // namespace Quarlow::G7::Scene

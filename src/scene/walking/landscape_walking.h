#pragma once

#include "scene/walking/nav_mesh_walking.h"

namespace Quarlow::G7::Scene {

/// Walks left and right along x in a side-view scene. The scripts hear its x and y.
class LandscapeWalking final : public NavMeshWalking {
public:
    static Description<LandscapeWalking> Describe();

    /// Only a complete path counts.
    bool IsReachable(Vector3 target) override;
    /// Ends the walk too.
    void SetActorOrientation(Vector2 facing) override;

private:
    std::string_view LogTag() const override { return "LandscapeWalking"; }
    Movers MakeMovers() const override;
    void AdjustAgent(Engine::NavMeshAgent& agent) const override;
    Vector2 ToPlane(Vector3 world) const override { return world.Xy(); }
    Vector3 FromPlane(Vector2 plane) const override { return ToVector3(plane); }
    Vector3 TapTarget(Vector2 screen) const override { return {ScreenRay(screen).origin.x, 0, 0}; }
    Vector2 HeadingAtEdge(Vector3 offset) const override { return {0, offset.y}; }
};

} // namespace Quarlow::G7::Scene

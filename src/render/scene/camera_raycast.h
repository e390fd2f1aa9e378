#pragma once

#include "base/math/ray.h"
#include "base/ordered_map.h"
#include "render/scene/occlusion_target.h"

namespace Engine {
class Collider;
class Renderer;
} // namespace Engine

namespace Quarlow::G7::Render::OcclusionTransparent {

/// Fades the obstacles between its camera and the targets, on their renderers' own copies of the material.
/// An obstacle is a renderer with a child whose collider is on the layer "ObstacleCollider".
class CameraRaycast final : public Component {
public:
    static Description<CameraRaycast> Describe();

    void AddTarget(Target& target);
    void RemoveTarget(Target& target);
    /// Adds those of `targetList`, as on waking.
    void AddListedTargets();
    /// Forgets the obstacles, and leaves their materials as they are.
    void Clear();

    std::vector<Ref<Target>> targetList;
    float minOpacity = 0.4F;
    /// Opacity per second.
    float fadeSpeed = 2;

private:
    struct ObstacleInfo {
        bool isChangeToTransparent = false;
    };

    void OnWake() override { AddListedTargets(); }
    void OnLateFrame() override;

    void DetectObstacles(const Target& target);
    Ray SightLine(Vector3 point) const;
    void AddObstacle(const Engine::Collider& collider);
    /// False once there is nothing left to fade.
    bool Fade(Ref<Engine::Renderer> renderer, const ObstacleInfo& info) const;

    OrderedMap<int, Ref<Target>> targets_;
    OrderedMap<Ref<Engine::Renderer>, ObstacleInfo> obstacles_;
};

} // namespace Quarlow::G7::Render::OcclusionTransparent

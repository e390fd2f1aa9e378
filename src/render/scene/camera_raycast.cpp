/*
 * Keeps the targets visible by fading whatever the camera's rays hit on the way to them. Each late
 * frame clears the marks on the known obstacles, casts rays for each live target to mark them
 * again, and then moves every obstacle's opacity one step down or up. An obstacle leaves the map
 * once it is opaque again or its renderer or material is gone. The opacity itself lives in the
 * material, as one less the light pass ratio, so the map holds just the mark.
 */
#include "render/scene/camera_raycast.h"

#include "core/log/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/declaration.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace Quarlow::G7::Render::OcclusionTransparent {
namespace {

using Engine::Material;
using Engine::Renderer;

constexpr std::string_view kLogTag = "Occlusion Transparent";
constexpr std::string_view kFadeKeyword = "DISCARD_TRANSPARENT_ON";
constexpr float kMaxOpacity = 1;
// The limit is for one ray; hits beyond it are not reported.
constexpr int kMaxHits = 10;

/// One less the opacity.
Engine::PropertyId LightPassRatio() {
    static const Engine::PropertyId property = "_LightPassRatio";
    return property;
}

} // namespace

Description<CameraRaycast> CameraRaycast::Describe() {
    return Engine::Declare<CameraRaycast, Component>("Quarlow.G7.Render.OcclusionTransparent.CameraRaycast")
        .Requires<Engine::Camera>()
        .Field("targetList", &CameraRaycast::targetList)
        .Field("minOpacity", &CameraRaycast::minOpacity)
        .Field("fadeSpeed", &CameraRaycast::fadeSpeed);
}

void CameraRaycast::AddTarget(Target& target) {
    // A camera can outlive many scenes, whose targets nobody removes.
    for (const int id : targets_.Keys()) {
        // The map is keyed by ID, so an entry can still be removed when its reference has gone
        // empty.
        if (!targets_.At(id)) {
            targets_.Remove(id);
        }
    }
    targets_.Set(target.ID(), target);
}

void CameraRaycast::RemoveTarget(Target& target) {
    targets_.Remove(target.ID());
}

void CameraRaycast::AddListedTargets() {
    for (const Ref<Target> target : targetList) {
        if (target) {
            AddTarget(*target);
        }
    }
}

void CameraRaycast::Clear() {
    // An obstacle still in the way is added afresh at the next detection, and so starts again from
    // full opacity.
    obstacles_.Clear();
}

void CameraRaycast::OnLateFrame() {
    for (auto& [renderer, info] : obstacles_) {
        // Clearing the marks before the rays are cast is what lets an obstacle that is no longer
        // hit fade back.
        info.isChangeToTransparent = false;
    }
    for (const auto& [id, target] : targets_) {
        if (target) {
            DetectObstacles(*target);
        }
    }
    // Removal waits until the loop is over, because the map should not change while it is being
    // walked.
    std::vector<Ref<Renderer>> finished;
    for (const auto& [renderer, info] : obstacles_) {
        if (!Fade(renderer, info)) {
            finished.push_back(renderer);
        }
    }
    for (const Ref<Renderer> renderer : finished) {
        obstacles_.Remove(renderer);
    }
}

void CameraRaycast::DetectObstacles(const Target& target) {
    const Engine::RaycastFilter filter{.layers = Engine::Layers::Mask({"ObstacleCollider"})};
    const Engine::BoxCollider* box = target.collider.Get();
    const Vector3 middle = target.GetTransform().Position() + Vector3{box ? box->Center().x : 0, 0, 0};
    // The rays pass through the box's left edge, middle and right edge: a width of 2 gives offsets
    // of -1, 0 and 1. Without a box all three coincide at the target's position.
    const float halfWidth = box ? box->Size().x / 2 : 0;

    std::array<Engine::RaycastHit, kMaxHits> hits;
    for (const float offset : {-halfWidth, 0.0F, halfWidth}) {
        const int count = Engine::Physics::Raycast(SightLine(middle + Vector3{offset, 0, 0}), hits, filter);
        // The array is reused for each ray, so entries past the count may be left from the one
        // before.
        for (const Engine::RaycastHit& hit : std::span(hits).first(count)) {
            AddObstacle(*hit.collider);
        }
    }
}

Ray CameraRaycast::SightLine(Vector3 point) const {
    const Transform& eye = GetTransform();
    // Orthographic sight lines are parallel, so the ray starts at the point and runs back towards
    // the camera instead of out from the eye. The direction comes from pitch alone: 30 degrees
    // gives about (0, 0.5, -0.87).
    if (Owner().GetComponent<Engine::Camera>()->orthographic) {
        const float pitch = eye.EulerAngles().x * kDegToRad;
        return {point, {0, std::sin(pitch), -std::cos(pitch)}};
    }
    return {eye.Position(), point - eye.Position()};
}

void CameraRaycast::AddObstacle(const Engine::Collider& collider) {
    const Ref<SceneObject> parent = collider.Owner().Parent();
    const Ref<Renderer> renderer = parent ? parent->GetComponent<Renderer>() : nullptr;
    if (!renderer || !renderer->SharedMaterial()) {
        Log::LogErrorFormat(kLogTag, renderer ? "material is null : {0}" : "renderer is null : {0}",
                            collider.Owner().Path());
        return;
    }
    // Only a newly met renderer is reset to opaque. Doing so on every hit would restart the fade
    // each frame, and one that is halfway back keeps its opacity when it is hit again.
    if (!obstacles_.Contains(renderer)) {
        Material& material = *renderer->MaterialInstance();
        material.EnableKeyword(kFadeKeyword);
        material.SetFloat(LightPassRatio(), 0);
    }
    obstacles_[renderer].isChangeToTransparent = true;
}

bool CameraRaycast::Fade(Ref<Renderer> renderer, const ObstacleInfo& info) const {
    // The renderer may have been destroyed since it was added; returning false then drops its
    // entry.
    const Ref<Material> material = renderer ? renderer->MaterialInstance() : nullptr;
    if (!material) {
        return false;
    }
    // At the default speed of 2, a frame of 0.02 seconds moves opacity by 0.04, so fading from 1
    // to 0.4 takes 0.3 seconds.
    const float step = fadeSpeed * Time::DeltaTime();
    float opacity = 1 - material->GetFloat(LightPassRatio());
    if (!info.isChangeToTransparent) {
        opacity += step;
        if (opacity >= kMaxOpacity || Approximately(opacity, kMaxOpacity)) {
            // The ratio keeps its last value here, which is why AddObstacle sets it to 0 when the
            // renderer returns.
            material->DisableKeyword(kFadeKeyword);
            return false;
        }
    } else if (opacity > minOpacity) {
        opacity = std::max(minOpacity, opacity - step);
    }
    material->SetFloat(LightPassRatio(), 1 - opacity);
    // An obstacle resting at the minimum also stays in the map, since it has yet to fade back.
    return true;
}

} // namespace Quarlow::G7::Render::OcclusionTransparent

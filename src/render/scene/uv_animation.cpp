/*
 * Advances a texture offset by speed and frame time, and writes it to the driven material's main
 * texture. Pausing sets a flag that OnFrame reads, so scrolling later resumes from the same
 * offset. The static helpers find animations on objects, and pause or resume whole lists of them.
 */
#include "render/scene/uv_animation.h"

#include "engine/scene/declaration.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Quarlow::G7::Render::ShaderCommon {
namespace {

// Takes the method as a parameter so that PauseAll and ResumeAll share one null check; a list may
// outlive some of its animations.
void CallOnLiving(const std::vector<Ref<UVAnimation>>& animations, void (UVAnimation::*method)()) {
    for (const Ref<UVAnimation> animation : animations) {
        if (animation) {
            std::invoke(method, *animation);
        }
    }
}

} // namespace

Description<UVAnimation> UVAnimation::Describe() {
    return Engine::Declare<UVAnimation, MaterialDriver>("Quarlow.G7.Render.ShaderCommon.UVAnimation")
        .Field("currentUVOffset", &UVAnimation::currentUVOffset_)
        .Field("uvSpeed", &UVAnimation::uvSpeed);
}

Ref<UVAnimation> UVAnimation::GetUVAnimation(const SceneObject& object) {
    return object.GetComponent<UVAnimation>();
}

Ref<UVAnimation> UVAnimation::GetUVAnimation(const Transform& transform) {
    return GetUVAnimation(transform.Owner());
}

std::vector<Ref<UVAnimation>> UVAnimation::GetUVAnimationsInChildren(const Transform& transform) {
    return transform.Owner().GetComponentsInChildren<UVAnimation>();
}

void UVAnimation::PauseAll(const std::vector<Ref<UVAnimation>>& animations) {
    CallOnLiving(animations, &UVAnimation::Pause);
}

void UVAnimation::ResumeAll(const std::vector<Ref<UVAnimation>>& animations) {
    CallOnLiving(animations, &UVAnimation::Resume);
}

void UVAnimation::OnFrame() {
    if (Engine::Material* material = DrivenMaterial()) {
        // While paused the time step counts as 0, so the offset stands still but is still written
        // to the material.
        const Vector2 offset = currentUVOffset_ + uvSpeed * (paused_ ? 0 : Time::DeltaTime());
        // Wrapping each axis to one texture size keeps the numbers small, and so precise, however
        // long it runs: 0.9 plus a step of 0.25 becomes 0.15.
        currentUVOffset_ = {Repeat(offset.x, 1), Repeat(offset.y, 1)};
        material->SetTextureOffset(Engine::PropertyId::MainTexture(), currentUVOffset_);
    }
}

} // namespace Quarlow::G7::Render::ShaderCommon

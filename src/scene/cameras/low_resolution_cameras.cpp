/*
 * Lowers the screen's resolution as a camera wakes, and reroutes images between cameras as they
 * are rendered. Two of the cameras create the shared scene texture on waking and then copy each of
 * their images into it. `FirstLightMeshCamera` only reads that texture, so one of those two has to
 * have woken before it draws. The sprite mask camera leaves the scene texture alone and combines
 * its own image with another shared texture in a material.
 */
#include "scene/cameras/low_resolution_cameras.h"

#include "engine/graphics/graphics.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/screen.h"
#include "render/post/global_render_textures.h"
#include "render/post/render_texture_utility.h"
#include "scene/cameras/render_size.h"

namespace Quarlow {
namespace {

using Engine::Graphics;
using Engine::RenderTexture;
using Engine::Screen;
using G7::Render::GlobalRenderTextures;

// The casts keep the fraction of the aspect, which integer division would drop. A 1920 by 1080
// screen and a height of 240 give 426.67, and so 426 by 240.
Vector2Int SizeWithScreenAspect(int height) {
    return G7::Camera::SizeWithAspect(
        static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()), height);
}

// Point filtering keeps the pixels hard-edged when the small image is enlarged.
void CreateSceneTexture(Vector2Int size) {
    GlobalRenderTextures::SetSceneRenderTexture(Render::Texture::RenderTextureUtility::CreateRenderTexture(
        size.x, size.y, 24, Engine::RenderTextureFormat::ARGB32, Engine::RenderTextureReadWrite::Default,
        Engine::FilterMode::Point));
}

// Both copies read `source`, so the kept image does not depend on what `destination` is. The scene
// texture must exist by now, which the `OnWake` of each caller sees to.
void PassOnAndKeepCopy(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    Graphics::Blit(source, GlobalRenderTextures::SceneRenderTexture());
    Graphics::Blit(source, destination);
}

} // namespace

namespace G7::Camera {

Description<DungeonSceneObjectCamera> DungeonSceneObjectCamera::Describe() {
    return Engine::Declare<DungeonSceneObjectCamera, Component>("Quarlow.G7.Camera.DungeonSceneObjectCamera")
        .Field("resolutionHeight", &DungeonSceneObjectCamera::resolutionHeight);
}

void DungeonSceneObjectCamera::OnWake() {
    // Measured before `SetResolution` below, so the shape is that of the screen as it was when
    // this woke.
    const Vector2Int size = SizeWithScreenAspect(resolutionHeight);
    CreateSceneTexture(size);
    Screen::SetResolution(size.x, size.y, /*fullScreen=*/false);
}

void DungeonSceneObjectCamera::OnRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    PassOnAndKeepCopy(source, destination);
}

Description<FirstSceneCameraForEdit> FirstSceneCameraForEdit::Describe() {
    return Engine::Declare<FirstSceneCameraForEdit, Component>("Quarlow.G7.Camera.FirstSceneCameraForEdit");
}

void FirstSceneCameraForEdit::OnWake() {
    // Goes through the exact calculation and not the float aspect of the other cameras here. On a
    // 1920 by 1080 screen, 480 gives 853 by 480.
    const Vector2Int size = SizeWithScreenShape(480);
    Screen::SetResolution(size.x, size.y, /*fullScreen=*/true);
    CreateSceneTexture(size);
}

void FirstSceneCameraForEdit::OnRenderImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    PassOnAndKeepCopy(source, destination);
}

Description<FirstLightMeshCamera> FirstLightMeshCamera::Describe() {
    return Engine::Declare<FirstLightMeshCamera, Component>("Quarlow.G7.Camera.FirstLightMeshCamera")
        .Field("lightMeshPostEffectMaterial", &FirstLightMeshCamera::lightMeshPostEffectMaterial_)
        .Field("shader", &FirstLightMeshCamera::shader_);
}

// What this camera rendered itself is dropped.
void FirstLightMeshCamera::OnRenderImage(Ref<RenderTexture> /*source*/, Ref<RenderTexture> destination) {
    Graphics::Blit(GlobalRenderTextures::SceneRenderTexture(), destination);
}

} // namespace G7::Camera

Description<DungeonSceneObjectSpriteMaskCamera> DungeonSceneObjectSpriteMaskCamera::Describe() {
    using Self = DungeonSceneObjectSpriteMaskCamera;
    return Engine::Declare<Self, Component>("Quarlow.DungeonSceneObjectSpriteMaskCamera")
        .Field("resolutionHeight", &Self::resolutionHeight)
        .Field("dungeonMat", &Self::dungeonMat);
}

// Creates no scene texture, since `OnRenderImage` neither reads nor fills one.
void DungeonSceneObjectSpriteMaskCamera::OnWake() {
    const Vector2Int size = SizeWithScreenAspect(resolutionHeight);
    Screen::SetResolution(size.x, size.y, /*fullScreen=*/true);
}

void DungeonSceneObjectSpriteMaskCamera::OnRenderImage(Ref<RenderTexture> source,
                                                       Ref<RenderTexture> destination) {
    // Both textures are set again for each image, because `source` and the shared texture can be
    // different ones from frame to frame. `dungeonMat` has to be assigned before the first image
    // arrives.
    dungeonMat->SetMainTexture(source);
    dungeonMat->SetTexture("_SceneShadowMap", GlobalRenderTextures::DungeonSceneObjectRT());
    Graphics::Blit(source, destination, *dungeonMat);
}

} // namespace Quarlow

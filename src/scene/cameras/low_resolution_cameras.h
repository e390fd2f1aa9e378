#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/material.h"
#include "engine/graphics/rendering.h"

// The coarse look of the dungeon and the opening scene. These cameras lower the screen's own resolution, and
// share their image through `GlobalRenderTextures`, whose scene texture is that of the one that woke last.

namespace Quarlow::G7::Camera {

/// Keeps a copy of each image in the scene texture.
class DungeonSceneObjectCamera : public Component, public Engine::ImageFilter {
public:
    static Description<DungeonSceneObjectCamera> Describe();

    /// Pixels; read as it wakes.
    int resolutionHeight = 240;

private:
    void OnWake() override;
    void OnRenderImage(Ref<Engine::RenderTexture> source, Ref<Engine::RenderTexture> destination) override;
};

/// The same, 480 pixels high and full screen.
class FirstSceneCameraForEdit : public Component, public Engine::ImageFilter {
public:
    static Description<FirstSceneCameraForEdit> Describe();

private:
    void OnWake() override;
    void OnRenderImage(Ref<Engine::RenderTexture> source, Ref<Engine::RenderTexture> destination) override;
};

/// Shows the scene texture in place of its camera's image.
class FirstLightMeshCamera : public Component, public Engine::ImageFilter {
public:
    static Description<FirstLightMeshCamera> Describe();

private:
    void OnRenderImage(Ref<Engine::RenderTexture> source, Ref<Engine::RenderTexture> destination) override;

    /// Scenes set these two, but nothing reads them.
    AssetRef<Engine::Material> lightMeshPostEffectMaterial_;
    AssetRef<Engine::Shader> shader_;
};

} // namespace Quarlow::G7::Camera

namespace Quarlow {

/// Draws its camera's image through a material that has the dungeon's objects as a shadow mask.
class DungeonSceneObjectSpriteMaskCamera : public Component, public Engine::ImageFilter {
public:
    static Description<DungeonSceneObjectSpriteMaskCamera> Describe();

    /// Pixels; read as it wakes.
    int resolutionHeight = 240;
    AssetRef<Engine::Material> dungeonMat;

private:
    void OnWake() override;
    void OnRenderImage(Ref<Engine::RenderTexture> source, Ref<Engine::RenderTexture> destination) override;
};

} // namespace Quarlow

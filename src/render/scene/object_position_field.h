#pragma once

#include "base/math/rect.h"
#include "core/vocabulary.h"
#include "engine/graphics/material.h"
#include "engine/graphics/rendering.h"

namespace Quarlow::Render {

/// Tells shaders where objects have lately been. Its own camera follows the scene's, and each image is merged
/// into a fading history, of which all instances share one.
class ObjectPositionField final : public Component, public Engine::CameraListener {
public:
    static Description<ObjectPositionField> Describe();

    static Ref<Engine::RenderTexture> PositionFieldTexture();
    /// As shaders get it: x, y, width and height.
    Vector4 WorldRect() const { return {worldRect.x, worldRect.y, worldRect.width, worldRect.height}; }

    Rect worldRect;
    /// Pixels.
    Vector2Int resolution{256, 256};
    /// Merges an image into the history.
    AssetRef<Engine::Material> attenuationMaterial;
    /// Seconds.
    float attenuationTime = 2;
    Ref<Engine::Camera> sceneCamera;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnPostRender() override;
    void OnDestroy() override;

    Ref<Engine::Camera> camera_;
};

} // namespace Quarlow::Render

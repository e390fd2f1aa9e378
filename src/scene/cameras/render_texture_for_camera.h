#pragma once

#include "base/signal.h"
#include "engine/graphics/camera_attachments.h"
#include "engine/graphics/rendering.h"
#include "scene/cameras/depth_pass.h"

#include <optional>

namespace Quarlow {
class PostProcessingConfig;
}

namespace Quarlow::G7::Camera {

/// Goes on a scene's main camera, which then renders at a reduced size, through clouds and the object's
/// post-processing, into the image that the UI shows behind the interface. The size follows the screen's
/// shape, and there is a depth pass while an effect needs one.
class RenderTextureForCamera : public Component, public Engine::CameraListener {
public:
    static Description<RenderTextureForCamera> Describe();

    /// The last finished image outlives its camera, as the UI goes on showing it. This is for the shutdown.
    static void ReleaseSceneRT();

    /// Sets `resolutionHeight` and applies it. The camera keeps its aspect.
    void SetResolution(int height);
    /// The texture whose depth buffer the latest frame was rendered with.
    Ref<Engine::RenderTexture> BufferRT() const { return bufferRT_; }

    /// Pixels.
    int resolutionHeight = 480;
    /// Takes the screen's size by the scale instead.
    bool useScreenResolution = false;
    float screenResolutionScale = 1;
    Ref<Engine::CloudCamera> cloudCamera3D;
    /// Keeps the depth pass when no effect needs it. Without a `PostProcessingConfig` there is none.
    bool isForceRenderDepthRT = false;

private:
    void OnWake() override;
    void OnPreRender() override;
    void OnPostRender() override;
    void OnDisable() override;
    void OnDestroy() override;

    Vector2Int WantedSize() const;
    void Resize();
    void FitToScreen();
    void UpdateDepthPass();
    /// Draws the camera's image into `sceneRT`, through the clouds and the effects.
    void Finish(Engine::PooledTexture image, Ref<Engine::RenderTexture> sceneRT);

    Ref<Engine::Camera> camera_;
    Ref<PostProcessingConfig> postProcessingConfig_;
    Vector2Int rtResolution_;
    /// Held only while the camera renders.
    Engine::PooledTexture renderTexture_;
    std::optional<DepthPass> depthPass_;
    Ref<Engine::RenderTexture> bufferRT_;
    ScopedConnection screenChanged_;
    ScopedConnection effectsChanged_;
};

} // namespace Quarlow::G7::Camera

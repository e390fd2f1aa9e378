/*
 * Lends the camera a pooled texture for the length of each render, then turns the result into the
 * image that the UI is given. `OnPreRender` borrows the texture and sets it as the target;
 * `OnPostRender` takes it off again, publishes the depth texture and sends the image through
 * `Finish`. `Resize` alone changes `rtResolution_`, so a new size shows from the next
 * `OnPreRender` on. The finished image is shared by all instances: the camera that rendered last
 * supplies it.
 */
#include "scene/cameras/render_texture_for_camera.h"

#include "base/immortal.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/screen.h"
#include "render/post/post_processing_config.h"
#include "scene/cameras/render_size.h"
#include "ui/manager/ui_manager.h"

namespace Quarlow::G7::Camera {
namespace {

using Engine::PooledTexture;
using Engine::RenderTexture;
using UI::UIManager;

// A type of its own, so that `Immortal` holds an instance for this purpose alone.
struct SceneImage {
    PooledTexture texture;
};

/// Gives the old image back first, so that the pool can lend the same texture again.
Ref<RenderTexture> RenewSceneRT(const Engine::RenderTextureDescriptor& descriptor) {
    RenderTextureForCamera::ReleaseSceneRT();
    PooledTexture& texture = Immortal<SceneImage>().texture;
    texture = PooledTexture(descriptor);
    return texture.Get();
}

} // namespace

Description<RenderTextureForCamera> RenderTextureForCamera::Describe() {
    return Engine::Declare<RenderTextureForCamera, Component>("Quarlow.G7.Camera.RenderTextureForCamera")
        .Field("resolutionHeight", &RenderTextureForCamera::resolutionHeight)
        .Field("useScreenResolution", &RenderTextureForCamera::useScreenResolution)
        .Field("screenResolutionScale", &RenderTextureForCamera::screenResolutionScale)
        .Field("cloudCamera3D", &RenderTextureForCamera::cloudCamera3D)
        .Field("isForceRenderDepthRT", &RenderTextureForCamera::isForceRenderDepthRT)
        .Requires<Engine::Camera>();
}

void RenderTextureForCamera::ReleaseSceneRT() {
    Immortal<SceneImage>().texture = {};
}

void RenderTextureForCamera::SetResolution(int height) {
    resolutionHeight = height;
    Resize();
}

void RenderTextureForCamera::OnWake() {
    camera_ = Owner().GetComponent<Engine::Camera>();
    screenChanged_ =
        UIManager::OnSceneResolutionChanged().Connect([this](float, float, float) { FitToScreen(); });
    // Needs `camera_` for the aspect, and must come before `UpdateDepthPass`, which creates the
    // pass at `rtResolution_`.
    FitToScreen();

    postProcessingConfig_ = Owner().GetComponent<PostProcessingConfig>();
    if (postProcessingConfig_) {
        effectsChanged_ = postProcessingConfig_->postProcessingChangedEvent.Connect(
            [this](PostProcessingConfig&) { UpdateDepthPass(); });
        UpdateDepthPass();
    }
}

void RenderTextureForCamera::OnPreRender() {
    // The camera is to make no depth texture itself; shaders get the one from the depth pass,
    // which `OnPostRender` publishes.
    camera_->depthTextureMode = Engine::DepthTextureMode::None;
    renderTexture_ =
        PooledTexture({rtResolution_.x, rtResolution_.y, 32, Engine::RenderTextureFormat::ARGB32});
    if (depthPass_) {
        depthPass_->DiscardContents();
    }
    // With a depth pass, colour and depth go to two textures. Without one, the same texture serves
    // for both.
    bufferRT_ = depthPass_ ? depthPass_->DepthRT() : renderTexture_.Get();
    camera_->SetTarget({renderTexture_.Get(), bufferRT_});
}

void RenderTextureForCamera::OnPostRender() {
    if (!renderTexture_) {
        return; // It was enabled in the middle of the render.
    }
    static const Engine::PropertyId kCameraDepthTexture("_CameraDepthTexture");
    // Comes before `Finish`, which lets go of the texture: the camera must not keep a target that
    // the pool may lend out again.
    camera_->SetTargetTexture(nullptr);
    // Set to null when there is no depth pass, so that shaders do not go on reading the texture of
    // an earlier frame or camera.
    Engine::Shader::Globals().SetTexture(kCameraDepthTexture, depthPass_ ? depthPass_->DepthTex() : nullptr);

    // Reads the descriptor while `renderTexture_` still holds the texture; the next line moves it
    // away.
    const Ref<RenderTexture> sceneRT = RenewSceneRT(renderTexture_->Descriptor());
    Finish(std::move(renderTexture_), sceneRT);
    // Told on each frame, because `RenewSceneRT` may have been lent a different texture.
    UIManager::SetSceneRT(sceneRT);
}

void RenderTextureForCamera::OnDisable() {
    // In the middle of a render there will be no `OnPostRender` to do this.
    if (renderTexture_ && camera_) {
        camera_->SetTargetTexture(nullptr);
    }
    renderTexture_ = {};
}

void RenderTextureForCamera::OnDestroy() {
    effectsChanged_.Disconnect();
    screenChanged_.Disconnect();
    depthPass_.reset();
}

Vector2Int RenderTextureForCamera::WantedSize() const {
    if (useScreenResolution) {
        // A scale of 0.5 on a 1920 by 1080 screen gives 960 by 540.
        return RenderSize(screenResolutionScale * static_cast<float>(Engine::Screen::Width()),
                          screenResolutionScale * static_cast<float>(Engine::Screen::Height()));
    }
    // A ratio of 2 and a height of 480 give 960 by 480.
    return SizeWithAspect(UIManager::GetIncludeFringeScreenWHRatio(), resolutionHeight);
}

void RenderTextureForCamera::Resize() {
    rtResolution_ = WantedSize();
    if (depthPass_ && camera_) {
        // Replaces a live pass, whose textures have the old size. Whether there should be a pass
        // at all is left to `UpdateDepthPass`.
        depthPass_.emplace(*camera_, rtResolution_);
    }
}

void RenderTextureForCamera::FitToScreen() {
    Resize();
    if (camera_) {
        // Taken from the rounded size, so that the picture fits the texture's real shape. Neither
        // side can be 0 here.
        camera_->SetAspect(static_cast<float>(rtResolution_.x) / static_cast<float>(rtResolution_.y));
    }
}

// Must be called only with a `postProcessingConfig_`, as it is from `OnWake` and from the event
// that the config raises.
void RenderTextureForCamera::UpdateDepthPass() {
    // A mode that also asks for normals does not count.
    const bool wanted =
        isForceRenderDepthRT || postProcessingConfig_->DepthTextureMode() == Engine::DepthTextureMode::Depth;
    if (!wanted || !camera_) {
        depthPass_.reset();
    } else if (!depthPass_) {
        // A pass that exists is left as it is, since `Resize` keeps its size current.
        depthPass_.emplace(*camera_, rtResolution_);
    }
}

void RenderTextureForCamera::Finish(PooledTexture image, Ref<RenderTexture> sceneRT) {
    // The camera's own texture may be `bufferRT_`, which the effects still need.
    PooledTexture cloudless;
    if (cloudCamera3D) {
        // The new texture is made from the old one's descriptor before the exchange happens.
        // Afterwards `cloudless` owns what the camera drew, and `image` is an empty target for the
        // clouds.
        cloudless = std::exchange(image, PooledTexture(image->Descriptor()));
        cloudCamera3D->Render(cloudless.Get(), image.Get());
    }
    if (postProcessingConfig_) {
        // `Shade` takes over the pooled texture and returns the one that is left to give back.
        // Without the `Detach`, the destructor of `image` would return its texture as well.
        const Ref<RenderTexture> spent = postProcessingConfig_->Shade(image.Get(), sceneRT, bufferRT_);
        image.Detach();
        Engine::TexturePool::GiveBack(spent);
    } else {
        Engine::Graphics::Blit(image.Get(), sceneRT);
    }
}

} // namespace Quarlow::G7::Camera

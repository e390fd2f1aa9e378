/*
 * Owns a depth buffer and a texture that receives a copy of it after the opaque objects are drawn.
 * The constructor attaches the copying command buffer to the camera, and the destructor takes it
 * off again.
 */
#include "scene/cameras/depth_pass.h"

#include "engine/graphics/graphics.h"

namespace Quarlow::G7::Camera {
namespace {

using Engine::RenderTextureFormat;

constexpr Engine::CameraEvent kCopyEvent = Engine::CameraEvent::AfterForwardOpaque;

RenderTextureFormat SingleChannelFormat() {
    // Tried in order of preference: a device with R8 but not RHalf gets R8, and one with neither
    // gets ARGB32.
    for (const RenderTextureFormat format : {RenderTextureFormat::RHalf, RenderTextureFormat::R8}) {
        if (Engine::Graphics::SupportsFormat(format)) {
            return format;
        }
    }
    return RenderTextureFormat::ARGB32;
}

} // namespace

DepthPass::DepthPass(Engine::Camera& camera, Vector2Int size)
    : camera_(camera), depthRT_({size.x, size.y, 24, RenderTextureFormat::Depth}),
      depthTex_({size.x, size.y, 0, SingleChannelFormat()}),
      cbDepth_(std::make_shared<Engine::CommandBuffer>()) {
    depthRT_->SetName("MainDepthBuffer");
    depthTex_->SetName("SceneDepthTex");
    cbDepth_->name = "CommandBuffer_DepthBuffer";
    cbDepth_->depthCopies.push_back({DepthRT(), DepthTex()});
    camera.AddCommandBuffer(kCopyEvent, cbDepth_);
}

DepthPass::~DepthPass() {
    // The camera may be gone before this pass. Removal needs the same event and buffer that were
    // added, hence the shared constant and the kept pointer.
    if (camera_) {
        camera_->RemoveCommandBuffer(kCopyEvent, cbDepth_);
    }
}

void DepthPass::DiscardContents() {
    depthRT_->DiscardContents();
    depthTex_->DiscardContents();
}

} // namespace Quarlow::G7::Camera

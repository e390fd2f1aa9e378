#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/texture_pool.h"

namespace Quarlow::G7::Camera {

/// For as long as it lives: a depth buffer for a camera to render with, and a command on that camera that
/// copies it into a texture which shaders can read.
class DepthPass {
public:
    DepthPass(Engine::Camera& camera, Vector2Int size);
    DepthPass(const DepthPass&) = delete;
    DepthPass& operator=(const DepthPass&) = delete;
    ~DepthPass();

    Ref<Engine::RenderTexture> DepthRT() const { return depthRT_.Get(); }
    Ref<Engine::RenderTexture> DepthTex() const { return depthTex_.Get(); }
    void DiscardContents();

private:
    Ref<Engine::Camera> camera_;
    Engine::PooledTexture depthRT_;
    Engine::PooledTexture depthTex_;
    std::shared_ptr<Engine::CommandBuffer> cbDepth_;
};

} // namespace Quarlow::G7::Camera

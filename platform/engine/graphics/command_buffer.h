#pragma once

#include "engine/graphics/render_texture.h"

namespace Engine {

/// The points in a camera's rendering at which a command buffer can run.
enum class CameraEvent { AfterForwardOpaque };

/// Work for the device, which only stores it.
struct CommandBuffer {
    /// From the depth buffer of one texture to the colour buffer of another.
    struct DepthCopy {
        Ref<RenderTexture> source;
        Ref<RenderTexture> destination;
    };

    std::string name;
    std::vector<DepthCopy> depthCopies;
};

} // namespace Engine

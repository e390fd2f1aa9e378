#pragma once

#include "engine/graphics/material.h"
#include "engine/graphics/render_texture.h"

namespace Engine {

class Camera;
class Renderer;

/// One draw, with what its shader was given at that moment.
struct Draw {
    /// Empty for a plain copy, and for a material without a shader.
    std::string shader;
    /// -1 for all of them.
    int pass = -1;
    AssetRef<Texture> source;
    /// Null is the screen.
    AssetRef<RenderTexture> colorTarget;
    AssetRef<RenderTexture> depthTarget;
    /// The material's, under a renderer's property block.
    ShaderValues values;
    ShaderValues globals;
    /// Set for the draw of a renderer only.
    Ref<Camera> camera;
    Ref<Renderer> renderer;
};

/// Writes down the device's draws for as long as it exists; without one they leave no trace. The newest
/// recorder gets them. Main thread only.
class DrawRecorder {
public:
    DrawRecorder();
    DrawRecorder(const DrawRecorder&) = delete;
    DrawRecorder& operator=(const DrawRecorder&) = delete;
    ~DrawRecorder();

    /// Null while nothing records.
    static DrawRecorder* Active();

    /// The material is null for a plain copy.
    void AddBlit(Ref<Texture> source, const RenderTarget& target, const Material* material, int pass);
    void AddRenderer(Camera& camera, Renderer& renderer, const RenderTarget& target);

    /// Each in the order of drawing.
    std::vector<Draw> blits;
    std::vector<Draw> renderers;
};

} // namespace Engine

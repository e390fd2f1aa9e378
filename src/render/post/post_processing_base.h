#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"

namespace Quarlow {

class PostProcessingConfig;

/// A full-screen effect, which finds its shader by name and owns a material on it.
class PostProcessingBase : public Component {
public:
    static Description<PostProcessingBase> Describe();

    /// The name of its shader.
    virtual std::string_view PostProcessingName() const = 0;
    /// What the camera must render for it.
    virtual Engine::DepthTextureMode DepthTextureMode() const { return Engine::DepthTextureMode::None; }

    /// Makes a new material. A missing shader is an error in the engine log, and leaves none.
    virtual void Init();
    /// Leaves the processed image in `destination`; without a material, a copy. May draw on the source too.
    void Shade(Ref<Engine::RenderTexture> source, Ref<Engine::RenderTexture> destination);

    /// `Init` follows, so the shader of the effect's own name wins.
    void SetShader(AssetRef<Engine::Shader> shader);

protected:
    virtual void Draw(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
                      Engine::Material& material) = 0;

    Ref<Engine::Material> GetMaterial() const { return material_; }
    PostProcessingConfig& Config() const;

    /// Draws with `pass`, and then has pass 0 put back the pixels that the camera's stencil buffer marks.
    void DrawSparingStencil(Engine::RenderTexture& source, Ref<Engine::RenderTexture> destination,
                            const Engine::Material& material, int pass) const;

    /// A texture without a depth buffer, of the given one's size halved that many times but at least one
    /// pixel.
    static Engine::RenderTextureDescriptor Reduced(const Engine::Texture& texture, int halvings,
                                                   Engine::RenderTextureFormat format);

private:
    AssetRef<Engine::Material> CreateMaterial();

    AssetRef<Engine::Shader> shader_;
    AssetRef<Engine::Material> material_;
};

} // namespace Quarlow

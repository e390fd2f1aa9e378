/*
 * Gives each effect its material and its way into the chain. Init looks up the shader by the
 * derived class's name and builds the material, which Shade then hands to the derived Draw. Init
 * must run before an effect can show, and running it again replaces the material along with the
 * values set on it.
 */
#include "render/post/post_processing_base.h"

#include "base/format.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/texture_pool.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/engine_log.h"
#include "render/post/post_processing_config.h"

#include <algorithm>

namespace Quarlow {

using Engine::Graphics;
using Engine::Material;
using Engine::RenderTexture;

Description<PostProcessingBase> PostProcessingBase::Describe() {
    return Engine::Declare<PostProcessingBase, Component>("Quarlow.PostProcessingBase")
        .Requires<PostProcessingConfig>()
        .Field("shader", &PostProcessingBase::shader_)
        .Field("material", &PostProcessingBase::material_);
}

void PostProcessingBase::Init() {
    material_ = CreateMaterial();
}

void PostProcessingBase::Shade(Ref<RenderTexture> source, Ref<RenderTexture> destination) {
    if (material_) {
        Draw(*source, destination, *material_);
    } else {
        Graphics::Blit(source, destination);
    }
}

void PostProcessingBase::SetShader(AssetRef<Engine::Shader> shader) {
    shader_ = std::move(shader);
    Init();
}

PostProcessingConfig& PostProcessingBase::Config() const {
    return *Owner().GetComponent<PostProcessingConfig>();
}

void PostProcessingBase::DrawSparingStencil(RenderTexture& source, Ref<RenderTexture> destination,
                                            const Material& material, int pass) const {
    constexpr int kRestorePass = 0;
    // The pass draws into a pooled texture, so that the source still holds the unprocessed pixels
    // for the last step.
    const Engine::PooledTexture drawn(source.Descriptor());
    Graphics::Blit(source, drawn.Get(), material, pass);
    Graphics::Blit(drawn.Get(), destination);
    // Colour goes to the destination while the stencil comes from the camera's buffer, which the
    // config's Shade stores before it runs an effect.
    Graphics::BlitOnto(source, {destination, Config().BufferRT()}, material, kRestorePass);
}

Engine::RenderTextureDescriptor PostProcessingBase::Reduced(const Engine::Texture& texture, int halvings,
                                                            Engine::RenderTextureFormat format) {
    // Shifting an int by its full width is undefined, hence the upper limit. A width of 1920
    // halved twice gives 480; a width of 3 gives 0, which is raised to 1.
    const int shift = std::clamp(halvings, 0, std::numeric_limits<int>::digits);
    return {.width = std::max(texture.Width() >> shift, 1),
            .height = std::max(texture.Height() >> shift, 1),
            .format = format};
}

AssetRef<Material> PostProcessingBase::CreateMaterial() {
    shader_ = Engine::Shader::Find(PostProcessingName());
    if (!shader_) {
        Engine::EngineLog::Error(Format("no shader for post processing with name {0}", PostProcessingName()));
        return nullptr;
    }
    return Engine::MakeAsset<Material>(shader_);
}

} // namespace Quarlow

/*
 * Keeps a shader keyword switched on from wake to destruction, and before each draw sends the
 * sprite's rectangle in its texture to the driven material. The keyword is set only at the two
 * ends of the component's life, while the rectangle is read anew so that a changed sprite is
 * followed.
 */
#include "render/scene/sprite_uv_mapping.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow::G7::Render::ShaderCommon {

using Engine::SpriteRenderer;

Description<SpriteUVMapping> SpriteUVMapping::Describe() {
    return Engine::Declare<SpriteUVMapping, MaterialDriver>("Quarlow.G7.Render.ShaderCommon.SpriteUVMapping")
        .Requires<SpriteRenderer>();
}

void SpriteUVMapping::OnWake() {
    // This override hides the base's own OnWake, so it is called by hand, before DrivenMaterial is
    // used.
    MaterialDriver::OnWake();
    SetMappingKeyword(true);
}

void SpriteUVMapping::OnDestroy() {
    SetMappingKeyword(false);
}

void SpriteUVMapping::OnWillRenderObject(Engine::Camera& /*camera*/) {
    static const Engine::PropertyId property = "_UVRect";
    const Ref<SpriteRenderer> renderer = Owner().GetComponent<SpriteRenderer>();
    if (DrivenMaterial() && renderer && renderer->sprite) {
        const Rect uv = renderer->sprite->UvRect();
        // The last two numbers are a size, not the far corner: a sprite from 0.25, 0.5 to 0.5, 1
        // gives 0.25, 0.5, 0.25, 0.5.
        DrivenMaterial()->SetVector(property, {uv.x, uv.y, uv.width, uv.height});
    }
}

void SpriteUVMapping::SetMappingKeyword(bool enabled) const {
    if (Engine::Material* material = DrivenMaterial()) {
        material->SetKeyword("EnableSpriteUVMapping", enabled);
    }
}

} // namespace Quarlow::G7::Render::ShaderCommon

/*
 * Collects the shared materials of particle renderers and writes the UI element's clip rectangle
 * to them. Refresh rebuilds the collection from the object tree, RefreshEffect adds to it, and
 * both end in Push, which does the writing. After that OnFrame pushes again only when the
 * rectangle has changed.
 */
#include "render/scene/ui_particle_clipper.h"

#include "engine/scene/declaration.h"
#include "engine/toolkit/layout/rect_transform.h"
#include "render/scene/clip_rect.h"

#include <algorithm>

namespace Quarlow::Render::ShaderUtility {

using Engine::Material;
using Engine::ParticleSystemRenderer;

Description<UIParticleClipper> UIParticleClipper::Describe() {
    return Engine::Declare<UIParticleClipper, Component>("Quarlow.Render.ShaderUtility.UIParticleClipper")
        .OnePerObject()
        .Field("isOnlyClipSelf", &UIParticleClipper::isOnlyClipSelf);
}

bool UIParticleClipper::WantsClipping(const Engine::Renderer& renderer) {
    const Ref<Material> material = renderer.SharedMaterial();
    return material && material->IsKeywordEnabled(Clip::kClipKeyword);
}

void UIParticleClipper::RefreshUIParticleClipper(SceneObject& object) {
    object.GetOrAddComponent<UIParticleClipper>().Refresh();
}

void UIParticleClipper::RefreshEffect(
    const std::vector<Ref<ParticleSystemRenderer>>& particleSystemRenderers) {
    for (const Ref<ParticleSystemRenderer> renderer : particleSystemRenderers) {
        // Unlike Refresh, this does not ask WantsClipping: the materials are taken whatever their
        // keywords. With isOnlyClipSelf set none are added, but the push below still happens.
        if (renderer && !isOnlyClipSelf) {
            AddMaterial(renderer->SharedMaterial());
        }
    }
    Push(CurrentRect());
}

void UIParticleClipper::OnFrame() {
    // An empty optional differs from any rectangle, so on an object without a RectTransform Push
    // runs every frame, though it then only drops dead materials.
    if (const std::optional<Vector4> rect = CurrentRect(); rect != clipRect_) {
        Push(rect);
    }
}

void UIParticleClipper::Refresh() {
    // Both containers must be cleared together, since a material left in added_ would not be put
    // back into materials_.
    materials_.clear();
    added_.clear();
    // Inactive children are included, so effects that are switched on later are already clipped.
    const auto renderers = isOnlyClipSelf
                               ? Owner().GetComponents<ParticleSystemRenderer>()
                               : Owner().GetComponentsInChildren<ParticleSystemRenderer>(Inactive::Include);
    for (const Ref<ParticleSystemRenderer> renderer : renderers) {
        if (WantsClipping(*renderer)) {
            AddMaterial(renderer->SharedMaterial());
        }
    }
    Push(CurrentRect());
}

void UIParticleClipper::AddMaterial(Ref<Material> material) {
    // The insertion tells whether the material is new, so two renderers sharing one give a single
    // entry.
    if (added_.insert(material).second) {
        materials_.push_back(material);
    }
}

std::optional<Vector4> UIParticleClipper::CurrentRect() const {
    const Ref<Engine::RectTransform> element = Owner().GetComponent<Engine::RectTransform>();
    return element ? std::optional(Clip::ClipRectOf(*element)) : std::nullopt;
}

void UIParticleClipper::Push(std::optional<Vector4> rect) {
    // Must come before the loop, which dereferences each entry. It removes destroyed materials and
    // also the null ones that RefreshEffect may have added.
    std::erase_if(materials_, [](Ref<Material> material) { return !material; });
    if (!rect) {
        return;
    }
    clipRect_ = *rect;
    for (const Ref<Material> material : materials_) {
        Clip::SetClipRect(*material, clipRect_);
    }
}

} // namespace Quarlow::Render::ShaderUtility

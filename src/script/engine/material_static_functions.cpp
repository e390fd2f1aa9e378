/*
 * Lets scripts fetch, copy and adjust the materials of renderers, singly or across an object's
 * children. Copying gives renderers materials of their own, so that later changes to dissolve or
 * clipping reach those and not every user of the shared one. The setters take materials and not
 * scene objects, so a script passes them what the getters and copiers returned.
 */
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system_renderer.h"
#include "script/common/array_argument.h"
#include "script/common/target.h"
#include "script/engine/registration.h"

namespace Quarlow::Lua {
namespace {

using Engine::Material;
using Engine::MeshRenderer;
using Engine::ParticleSystemRenderer;
using Engine::PropertyId;
using Engine::Renderer;

using Materials = std::vector<AssetRef<Material>>;

template <class Kind>
std::vector<Ref<Kind>> RenderersFrom(SceneObject& root, bool includeInactive) {
    return root.GetComponentsInChildren<Kind>(includeInactive ? Inactive::Include : Inactive::Skip);
}

Materials GetMaterialsInChildren(SceneObject& root, bool includeInactive) {
    Materials materials;
    for (const Ref<Renderer> renderer : RenderersFrom<Renderer>(root, includeInactive)) {
        // Adds one entry per renderer, so a material shared by two of them appears twice.
        materials.push_back(renderer->SharedMaterial());
    }
    return materials;
}

/// Gives each renderer a copy of its first material, as its only one. Only the family's member for particle
/// renderers copies their trails too. Raises `NullReference` on reaching a renderer without a material.
template <class Kind>
std::optional<Materials> CopyAndUseMaterials(SceneObject& root, bool includeInactive) {
    Materials copies;
    for (const Ref<Kind> renderer : RenderersFrom<Kind>(root, includeInactive)) {
        // Two renderers that shared a material end up with separate copies. Each is changed at
        // once, so a raise at a later renderer leaves the earlier ones with their copies.
        renderer->sharedMaterials = {copies.emplace_back(renderer->SharedMaterial()->Copy())};
        if constexpr (std::is_same_v<Kind, ParticleSystemRenderer>) {
            if (renderer->trailMaterial) {
                // A trail's copy directly follows its renderer's, so two renderers of which the
                // first has a trail give three entries, and indices no longer match the renderers.
                renderer->trailMaterial = copies.emplace_back(renderer->trailMaterial->Copy());
            }
        }
    }
    // Without renderers the script gets no list at all, not an empty one.
    return copies.empty() ? std::nullopt : std::optional(std::move(copies));
}

void SetDissolveAmount(Material& material, float amount) {
    // Static, so the id is made from the name once, on the first call.
    static const PropertyId dissolveAmountPropertyID = "_DissolveAmount";
    material.SetFloat(dissolveAmountPropertyID, amount);
}

void SetClipRect(Material& material, bool enable, bool outer, float x, float y, float width, float height) {
    static const PropertyId clipRectPropertyID = "_ClipRect";
    static const PropertyId clipOutterPropertyID = "_ClipOutter"; // Shaders know it by this spelling.
    // Disabling only turns the keyword off; the rectangle and the side are still written.
    material.SetKeyword("CLIP_PARTICLE_BY_SCREEN", enable);
    material.SetVector(clipRectPropertyID, {x, y, width, height});
    material.SetFloat(clipOutterPropertyID, outer ? 1 : -1);
}

// A missing array raises before anything changes, but a nil element raises after the materials
// ahead of it have been set.
void SetClipRects(const ArrayArgument<Material>& materials, bool enable, bool outer, float x, float y,
                  float width, float height) {
    ForEach(materials,
            [&](Material& material) { SetClipRect(material, enable, outer, x, y, width, height); });
}

} // namespace

void BindMaterialFunctions(Scripting::Registry& registry) {
    // The last two members share a script name and differ in their first parameter, one material
    // or an array of them.
    registry.Class("Quarlow.Lua.MaterialStaticFunctions")
        .Static("Get", [](Target<Renderer> renderer) { return renderer->SharedMaterial(); })
        .Static<&GetMaterialsInChildren>("GetMaterialsInChildren")
        .Static<&CopyAndUseMaterials<Renderer>>("CopyAndUseMaterialsInChildren")
        .Static<&CopyAndUseMaterials<MeshRenderer>>("CopyAndUseMeshRendererMaterialsInChildren")
        .Static<&CopyAndUseMaterials<ParticleSystemRenderer>>(
            "CopyAndUseParticleSystemRendererMaterialsInChildren")
        .Static<&SetDissolveAmount>("SetDissolveAmount")
        .Static<&SetClipRect>("SetClipRect")
        .Static<&SetClipRects>("SetClipRect");
}

} // namespace Quarlow::Lua

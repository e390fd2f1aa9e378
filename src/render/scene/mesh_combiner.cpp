/*
 * Merges the meshes of many filters into one world-space mesh, and prepares renderers for that.
 * Renderers are first sorted into groups that share material, layer and shadow mode, with one
 * combiner for each; Combine then builds the mesh and, unless the options keep the sources active,
 * retires them. Sprite renderers can be turned into mesh renderers beforehand so that they can
 * take part.
 */
#include "render/scene/mesh_combiner.h"

#include "base/format.h"
#include "base/ordered_map.h"
#include "engine/scene/system/engine_log.h"
#include "engine/scene/transform.h"
#include "render/scene/sprite_mesh.h"

#include <algorithm>

namespace Quarlow::Render::Mesh {

using Engine::EngineLog;
using Engine::MeshFilter;
using Engine::MeshRenderer;
using Engine::SpriteRenderer;

MeshCombiner::MeshCombiner(std::vector<Ref<MeshFilter>> meshFilters, CombineOptions options)
    : options(options), filters_(std::move(meshFilters)) {
    for (const Ref<MeshFilter> filter : filters_) {
        if (filter && !filter->sharedMesh) {
            EngineLog::Error(Format("xxxxx {0} has no mesh", filter->Name()));
        }
    }
}

MeshCombiner::MeshCombiner(SceneObject& root, bool isConcludeSelf, CombineOptions options)
    : options(options), filters_(root.GetComponentsInChildren<MeshFilter>()) {
    if (!isConcludeSelf) {
        // Compares addresses, so only filters on the root itself go, not those of its descendants.
        std::erase_if(filters_, [&root](Ref<MeshFilter> filter) { return &filter->Owner() == &root; });
    }
}

std::vector<MeshCombinerInfo>
MeshCombiner::GetMeshCombinerInfoList(std::span<const Ref<MeshRenderer>> renderers, CombineOptions options) {
    using ByShadowMode = OrderedMap<Engine::ShadowCastingMode, std::vector<Ref<MeshFilter>>>;
    // Indexing creates a group when its key first appears, which fixes the order of the result.
    // Three renderers of one material and layer with shadow modes On, Off, On give two infos: the
    // first with two filters, the second with one.
    OrderedMap<Ref<Engine::Material>, OrderedMap<int, ByShadowMode>> groups;
    for (const Ref<MeshRenderer> renderer : renderers) {
        if (renderer) {
            const SceneObject& object = renderer->Owner();
            // An object without a filter adds a null entry here, which Combine skips without an
            // error.
            groups[renderer->SharedMaterial()][object.Layer()][renderer->shadowCastingMode].push_back(
                object.GetComponent<MeshFilter>());
        }
    }

    std::vector<MeshCombinerInfo> infos;
    for (const auto& [material, byLayer] : groups) {
        for (const auto& [layer, byShadowMode] : byLayer) {
            for (const auto& [shadowMode, filters] : byShadowMode) {
                infos.push_back({MeshCombiner(filters, options), material, layer, shadowMode});
            }
        }
    }
    return infos;
}

Ref<MeshRenderer> MeshCombiner::ConvertSpriteRendererToMeshRenderer(SpriteRenderer& spriteRenderer) {
    SceneObject& object = spriteRenderer.Owner();
    if (!spriteRenderer.sprite) {
        EngineLog::Error(Format("the game object named {0} not found", object.Name()));
        return nullptr;
    }
    // The sprite renderer is destroyed on the next line but read until the return, so this scope
    // must last as long as the function.
    const Engine::CallbackScope keepsTheOldRendererReadable;
    Engine::DestroyImmediate(spriteRenderer);

    object.GetOrAddComponent<MeshFilter>().sharedMesh = MeshOfSprite(*spriteRenderer.sprite);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(spriteRenderer.SharedMaterial());
    renderer.shadowCastingMode = spriteRenderer.shadowCastingMode;
    renderer.receiveShadows = spriteRenderer.receiveShadows;
    return renderer;
}

std::vector<Ref<MeshRenderer>> MeshCombiner::ConvertSpriteRendererListToMeshRendererList(
    std::span<const Ref<SpriteRenderer>> spriteRenderers) {
    std::vector<Ref<MeshRenderer>> renderers;
    for (const Ref<SpriteRenderer> spriteRenderer : spriteRenderers) {
        // Adds one entry for each input, null where nothing was converted, so that indices in both
        // lists correspond.
        renderers.push_back(spriteRenderer ? ConvertSpriteRendererToMeshRenderer(*spriteRenderer) : nullptr);
    }
    return renderers;
}

void MeshCombiner::Combine() {
    std::vector<Engine::Mesh::Piece> pieces;
    // Only sources that went into the mesh are retired; a filter without a mesh is left untouched.
    std::vector<Ref<MeshFilter>> merged;
    for (const Ref<MeshFilter> filter : filters_) {
        if (filter && filter->sharedMesh) {
            // The matrix brings the vertices into world space, so an object that shows the result
            // needs an identity transform to put it where the sources were.
            pieces.push_back({filter->sharedMesh, filter->GetTransform().LocalToWorldMatrix()});
            merged.push_back(filter);
        } else if (filter) {
            EngineLog::Error(Format("{0} has no mesh", filter->Name()));
        }
    }
    // Merging comes before retiring, while the filters and their objects still exist.
    combinedMesh_ = Engine::Mesh::Combine(pieces, options.isMergeSubMeshes);

    for (const Ref<MeshFilter> filter : merged) {
        // Checked again because an earlier pass may have destroyed this filter, as happens when
        // the list holds it twice.
        if (filter && !options.isStillActive) {
            Retire(*filter);
        }
    }
}

bool MeshCombiner::HasAny(const SceneObject& object, std::span<const Engine::TypeInfo* const> types) {
    // An empty list of types matches nothing, so FilterRenderer then removes nothing.
    return std::ranges::any_of(types, [&object](const Engine::TypeInfo* type) {
        return static_cast<bool>(object.GetComponent(*type));
    });
}

void MeshCombiner::Retire(MeshFilter& filter) const {
    if (options.isStillAlive) {
        filter.Owner().SetActive(false);
    } else {
        // The renderer is found through the filter's owner, so the filter has to go last.
        Engine::DestroyImmediate(filter.Owner().GetComponent<MeshRenderer>());
        Engine::DestroyImmediate(filter);
    }
}

} // namespace Quarlow::Render::Mesh

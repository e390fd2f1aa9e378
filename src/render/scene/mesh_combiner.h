#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_object.h"

namespace Quarlow::Render::Mesh {

struct MeshCombinerInfo;

struct CombineOptions {
    /// One sub-mesh for all, in place of one for each source.
    bool isMergeSubMeshes = false;
    /// Leaves the sources as they are.
    bool isStillActive = false;
    /// Otherwise, deactivates their objects in place of destroying their renderers and filters.
    bool isStillAlive = false;
};

/// Merges many meshes into one, in world space. A filter without a mesh is an error in the engine log, and is
/// skipped; one that is gone is only skipped.
class MeshCombiner {
public:
    MeshCombiner(std::vector<Ref<Engine::MeshFilter>> meshFilters, CombineOptions options);
    /// Takes the filters of the root's active descendants, and with `isConcludeSelf` its own.
    MeshCombiner(SceneObject& root, bool isConcludeSelf, CombineOptions options);

    /// A combiner, not yet run, for each group of renderers that can be drawn as one: by material, within
    /// that by layer, and within that by shadow mode, each in the order of first appearance.
    static std::vector<MeshCombinerInfo>
    GetMeshCombinerInfoList(std::span<const Ref<Engine::MeshRenderer>> renderers, CombineOptions options);

    /// Removes the renderers whose objects have a component of any of the types. Null entries stay.
    template <std::derived_from<Engine::Renderer> T>
    static void FilterRenderer(std::vector<Ref<T>>& renderers,
                               std::span<const Engine::TypeInfo* const> types) {
        std::erase_if(renderers,
                      [types](Ref<T> renderer) { return renderer && HasAny(renderer->Owner(), types); });
    }

    /// Replaces the renderer by a filter and a mesh renderer. One without a sprite stays, is an error in the
    /// engine log, and gives null.
    static Ref<Engine::MeshRenderer>
    ConvertSpriteRendererToMeshRenderer(Engine::SpriteRenderer& spriteRenderer);
    static std::vector<Ref<Engine::MeshRenderer>>
    ConvertSpriteRendererListToMeshRendererList(std::span<const Ref<Engine::SpriteRenderer>> spriteRenderers);

    void Combine();
    /// Null before `Combine`.
    const AssetRef<Engine::Mesh>& CombinedMesh() const { return combinedMesh_; }

    CombineOptions options;

private:
    static bool HasAny(const SceneObject& object, std::span<const Engine::TypeInfo* const> types);

    void Retire(Engine::MeshFilter& filter) const;

    std::vector<Ref<Engine::MeshFilter>> filters_;
    AssetRef<Engine::Mesh> combinedMesh_;
};

/// A combiner, with what the renderer of its mesh needs.
struct MeshCombinerInfo {
    MeshCombiner meshCombiner;
    AssetRef<Engine::Material> material;
    int layer = 0;
    Engine::ShadowCastingMode shadowCastingMode = Engine::ShadowCastingMode::On;
};

} // namespace Quarlow::Render::Mesh

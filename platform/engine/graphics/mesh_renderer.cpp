/*
 * Turns the mesh of an object's filter into at most one textured quad in world space. AddQuads
 * looks the mesh up through FindMesh, lets Outline put its four vertices in edge order, and hands
 * the quad to the list. A missing filter, a missing mesh or another kind of mesh adds nothing,
 * while LocalBounds still answers for any mesh it finds.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/quad.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace Engine {
namespace {

/// The vertices in order around the edge, for a mesh of two triangles that share a side.
std::optional<std::array<std::uint32_t, 4>> Outline(const Mesh& mesh) {
    if (mesh.Triangles().size() != 6) {
        return std::nullopt;
    }
    const std::span first = mesh.Triangles().first(3);
    const std::span second = mesh.Triangles().last(3);
    const auto notIn = [](std::span<const std::uint32_t> triangle) {
        return [triangle](std::uint32_t index) { return std::ranges::count(triangle, index) == 0; };
    };
    // Compares indices, not positions: triangles that meet in duplicated vertices do not count as
    // sharing a side.
    if (std::ranges::count_if(first, notIn(second)) != 1 ||
        std::ranges::count_if(second, notIn(first)) != 1) {
        return std::nullopt;
    }
    // The tip is the vertex of the first triangle that the second lacks. Going around from it, the
    // second triangle's own vertex belongs between the two shared ones. For 0, 1, 2 and 2, 3, 0
    // the tip is 1, and the outline is 1, 2, 3, 0.
    const auto tip = std::ranges::find_if(first, notIn(second)) - first.begin();
    return {{first[tip], first[(tip + 1) % 3], *std::ranges::find_if(second, notIn(first)),
             first[(tip + 2) % 3]}};
}

} // namespace

Description<MeshRenderer> MeshRenderer::Describe() {
    return Declare<MeshRenderer, Renderer>("Engine.MeshRenderer").OnePerObject();
}

MeshRenderer& MeshRenderer::CreatePrimitive(MeshShape shape) {
    SceneObject& object = SceneObject::Create(std::string(EnumName(shape)));
    object.AddComponent<MeshFilter>().sharedMesh = Mesh::Create(shape);
    return object.AddComponent<MeshRenderer>();
}

void MeshRenderer::BatchStatically(SceneObject& root) {
    for (const Ref<MeshRenderer> renderer : root.GetComponentsInChildren<MeshRenderer>()) {
        renderer->staticBatchRoot_ = root;
    }
}

std::optional<Bounds> MeshRenderer::LocalBounds() const {
    const Mesh* mesh = FindMesh();
    return mesh ? std::optional(mesh->LocalBounds()) : std::nullopt;
}

void MeshRenderer::AddQuads(QuadList& quads) const {
    const Mesh* mesh = FindMesh();
    const auto outline = mesh ? Outline(*mesh) : std::nullopt;
    if (!outline) {
        return;
    }
    const ShaderValues& values = ValuesFor(PropertyId::MainTexture());
    const Vector2 offset = values.GetTextureOffset(PropertyId::MainTexture());
    Quad quad{.color = Tint(), .texture = values.MainTexture()};
    for (std::size_t i = 0; i < outline->size(); ++i) {
        const std::uint32_t vertex = (*outline)[i];
        quad.corners[i] = GetTransform().TransformPoint(mesh->Vertices()[vertex]);
        // A mesh without texture coordinates gives all four corners the same one, the offset.
        quad.uv[i] = mesh->Uv().empty() ? offset : mesh->Uv()[vertex] + offset;
    }
    quads.Add(quad);
}

const Mesh* MeshRenderer::FindMesh() const {
    const Ref<MeshFilter> filter = Owner().GetComponent<MeshFilter>();
    return filter ? filter->sharedMesh.Get() : nullptr;
}

} // namespace Engine

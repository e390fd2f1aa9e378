/*
 * Builds a mesh from a sprite's corners, texture coordinates and the triangle list that all
 * sprites share.
 */
#include "render/scene/sprite_mesh.h"

namespace Quarlow::Render {

AssetRef<Engine::Mesh> MeshOfSprite(const Engine::Sprite& sprite) {
    std::vector<Vector3> vertices;
    for (const Vector2 corner : sprite.Vertices()) {
        vertices.push_back(ToVector3(corner));
    }
    const auto uv = sprite.Uv();
    const auto& triangles = Engine::Sprite::kTriangles;

    AssetRef<Engine::Mesh> mesh = Engine::MakeAsset<Engine::Mesh>();
    mesh->SetName(sprite.Name() + "_Mesh");
    mesh->SetVertices(std::move(vertices));
    mesh->SetUv({uv.begin(), uv.end()});
    mesh->SetTriangles({triangles.begin(), triangles.end()});
    // Must come after the vertices, coordinates and triangles are set, since it computes from
    // them. Tangents follow because they depend on the normals as well.
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    return mesh;
}

} // namespace Quarlow::Render

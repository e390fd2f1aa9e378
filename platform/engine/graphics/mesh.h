#pragma once

#include "base/enum_names.h"
#include "base/math/bounds.h"
#include "base/math/color.h"
#include "base/math/matrix.h"
#include "engine/scene/asset.h"

#include <span>

namespace Engine {

/// Centred on the origin: a unit square in the xy plane that faces -z, a square of side 10 in the xz plane
/// that faces up, and a unit cube.
enum class MeshShape { None, Quad, Plane, Cube };

constexpr auto EnumNames(MeshShape) {
    using enum MeshShape;
    return Enumerators<None, Quad, Plane, Cube>();
}

/// Triangles, clockwise as seen from their front. Every index names a vertex, and each of the other vertex
/// lists is either empty or as long as that of the positions: a setter raises `ArgumentError` for what would
/// break this.
class Mesh final : public Asset {
public:
    static Description<Mesh> Describe();

    struct Piece {
        Ref<Mesh> mesh;
        Matrix4x4 transform;
    };

    static AssetRef<Mesh> Create(MeshShape shape);
    /// Each piece becomes a sub-mesh, unless they are merged into one. A vertex list that only some pieces
    /// have is padded. Raises `NullReference` for a piece without a mesh.
    static AssetRef<Mesh> Combine(std::span<const Piece> pieces, bool mergeSubMeshes);

    std::span<const Vector3> Vertices() const { return vertices_; }
    /// Recomputes the bounds. Another number of vertices empties the other vertex lists.
    void SetVertices(std::vector<Vector3> vertices);
    std::span<const Vector2> Uv() const { return uv_; }
    void SetUv(std::vector<Vector2> uv);
    std::span<const Color> Colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);
    std::span<const Vector3> Normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    /// The direction in which u grows; w is the sign that makes `Cross(normal, tangent) * w` that of v.
    std::span<const Vector4> Tangents() const { return tangents_; }
    void SetTangents(std::vector<Vector4> tangents);

    /// Three indices to a triangle, for all sub-meshes.
    std::span<const std::uint32_t> Triangles() const { return triangles_; }
    /// Leaves one sub-mesh.
    void SetTriangles(std::vector<std::uint32_t> triangles);
    int SubMeshCount() const { return static_cast<int>(subMeshSizes_.size()); }
    /// Raises `IndexOutOfRange`.
    std::span<const std::uint32_t> SubMesh(int index) const;

    /// Always the least box around the vertices.
    const Bounds& LocalBounds() const { return bounds_; }
    /// From the triangles around each vertex, weighted by area.
    void RecalculateNormals();
    /// From the texture coordinates; missing normals are computed first.
    void RecalculateTangents();

    /// Its vertex lists and indices.
    std::size_t HeldBytes() const override;

private:
    void SetShape(MeshShape shape);
    void SetSubMeshSizes(std::vector<std::uint32_t> sizes);
    void Append(const Mesh& other, const Matrix4x4& transform);

    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<std::uint32_t> triangles_;
    /// How many of the indices each sub-mesh has.
    std::vector<std::uint32_t> subMeshSizes_{0};
    Bounds bounds_;
};

} // namespace Engine

/*
 * Builds and edits triangle meshes, held as parallel per-vertex lists and one index list that the
 * sub-mesh sizes cut into consecutive runs. The public setters check their input before they store
 * it, so a refused list leaves the mesh as it was. Positions come first, because the other vertex
 * lists and the indices are checked against their number. SetShape goes through those setters,
 * while Combine appends straight to the lists of a new mesh and sets sizes and bounds itself at
 * the end.
 */
#include "engine/graphics/mesh.h"

#include "base/errors.h"
#include "base/format.h"
#include "engine/graphics/quad.h"
#include "engine/scene/declaration.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

/// A square seen from the side on which `right` points right and `up` up; both reach from its centre to an
/// edge.
struct Face {
    Vector3 center;
    Vector3 right;
    Vector3 up;
};

std::vector<Face> FacesOf(MeshShape shape) {
    // Half a unit long, since a face reaches from its centre to an edge: the plane's x * 10 is 5
    // long and gives a side of 10. A shape without faces gives an empty mesh.
    constexpr Vector3 x{0.5F, 0, 0};
    constexpr Vector3 y{0, 0.5F, 0};
    constexpr Vector3 z{0, 0, 0.5F};
    switch (shape) {
    case MeshShape::Quad:
        return {{{}, x, y}};
    case MeshShape::Plane:
        return {{{}, x * 10, z * 10}};
    case MeshShape::Cube:
        return {{-z, x, y}, {z, -x, y}, {x, z, y}, {-x, -z, y}, {y, x, z}, {-y, x, -z}};
    default:
        return {};
    }
}

template <class T>
void AssignPerVertex(std::vector<T>& list, std::vector<T> values, std::size_t vertexCount) {
    // An empty list always fits: it means that the mesh lacks this kind of value.
    if (!values.empty() && values.size() != vertexCount) {
        throw ArgumentError(Format("{0} values do not fit {1} vertices", values.size(), vertexCount));
    }
    list = std::move(values);
}

void CheckIndices(std::span<const std::uint32_t> indices, std::size_t vertexCount) {
    // The test for emptiness comes first because an empty range has no maximum. With 4 vertices,
    // index 3 passes and index 4 raises.
    if (!indices.empty() && std::ranges::max(indices) >= vertexCount) {
        throw ArgumentError(
            Format("the index {0} names none of {1} vertices", std::ranges::max(indices), vertexCount));
    }
}

/// Leaves `list` with `count` values, the converted `added` ones last, unless both lists are empty.
template <class T, class Convert = std::identity>
void AppendPerVertex(std::vector<T>& list, const std::vector<T>& added, std::size_t count, T padding,
                     Convert convert = {}) {
    if (!list.empty() || !added.empty()) {
        // Pads up to where the added values begin. If 4 earlier vertices had no values and 3 come
        // with some, `count` is 7: the list grows to 4 paddings and then takes the 3. If the added
        // list is empty, the padding fills all 7.
        list.resize(count - added.size(), padding);
        std::ranges::transform(added, std::back_inserter(list), convert);
    }
}

/// Unlike `Normalized`, also for the tiny vectors of small triangles.
Vector3 Direction(Vector3 vector) {
    const float length = vector.Magnitude();
    // A zero vector stays zero instead of being divided by its length.
    return length > 0 ? vector / length : Vector3::Zero();
}

Bounds BoundsOf(std::span<const Vector3> points) {
    if (points.empty()) {
        return {};
    }
    // Starting from a point, not from zero, keeps the origin out of a box that does not reach it.
    Vector3 least = points[0];
    Vector3 greatest = points[0];
    for (const Vector3 point : points) {
        least = Min(least, point);
        greatest = Max(greatest, point);
    }
    return Bounds::FromMinMax(least, greatest);
}

} // namespace

Description<Mesh> Mesh::Describe() {
    // The setters depend on this order: vertices replace the lists that no longer fit, and
    // triangles reset the sub-mesh sizes. The shape reads back as None because a mesh keeps only
    // the vertices and indices made from it.
    return Declare<Mesh, Asset>("Engine.Mesh")
        .Field(
            "shape", [](Mesh&) { return MeshShape::None; }, &Mesh::SetShape)
        .Field("vertices", &Mesh::vertices_, &Mesh::SetVertices)
        .Field("uv", &Mesh::uv_, &Mesh::SetUv)
        .Field("colors", &Mesh::colors_, &Mesh::SetColors)
        .Field("normals", &Mesh::normals_, &Mesh::SetNormals)
        .Field("tangents", &Mesh::tangents_, &Mesh::SetTangents)
        .Field("triangles", &Mesh::triangles_, &Mesh::SetTriangles)
        .Field("subMeshSizes", &Mesh::subMeshSizes_, &Mesh::SetSubMeshSizes);
}

AssetRef<Mesh> Mesh::Create(MeshShape shape) {
    AssetRef<Mesh> mesh = MakeAsset<Mesh>();
    mesh->SetName(std::string(EnumName(shape)));
    mesh->SetShape(shape);
    return mesh;
}

AssetRef<Mesh> Mesh::Combine(std::span<const Piece> pieces, bool mergeSubMeshes) {
    AssetRef<Mesh> combined = MakeAsset<Mesh>();
    std::vector<std::uint32_t> sizes;
    for (const Piece& piece : pieces) {
        combined->Append(*piece.mesh, piece.transform);
        // The whole piece counts as one sub-mesh, whatever its own division: sub-meshes of 6 and 3
        // indices become one of 9.
        sizes.push_back(static_cast<std::uint32_t>(piece.mesh->triangles_.size()));
    }
    // Without pieces this still leaves one sub-mesh, of size 0.
    if (mergeSubMeshes || sizes.empty()) {
        sizes = {static_cast<std::uint32_t>(combined->triangles_.size())};
    }
    combined->subMeshSizes_ = std::move(sizes);
    // Append does not touch the bounds, so they are computed once, after the last piece.
    combined->bounds_ = BoundsOf(combined->vertices_);
    return combined;
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // The present triangles must fit the new vertices, so a mesh that uses index 3 refuses a list
    // of three. To shrink a mesh, replace its triangles first.
    CheckIndices(triangles_, vertices.size());
    // With an equal number the other lists stay as they are, so moved vertices keep their old
    // normals until these are recalculated.
    if (vertices.size() != vertices_.size()) {
        uv_.clear();
        colors_.clear();
        normals_.clear();
        tangents_.clear();
    }
    vertices_ = std::move(vertices);
    bounds_ = BoundsOf(vertices_);
}

void Mesh::SetUv(std::vector<Vector2> uv) {
    AssignPerVertex(uv_, std::move(uv), vertices_.size());
}

void Mesh::SetColors(std::vector<Color> colors) {
    AssignPerVertex(colors_, std::move(colors), vertices_.size());
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    AssignPerVertex(normals_, std::move(normals), vertices_.size());
}

void Mesh::SetTangents(std::vector<Vector4> tangents) {
    AssignPerVertex(tangents_, std::move(tangents), vertices_.size());
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    if (triangles.size() % 3 != 0) {
        throw ArgumentError(Format("{0} indices make no whole triangles", triangles.size()));
    }
    CheckIndices(triangles, vertices_.size());
    triangles_ = std::move(triangles);
    subMeshSizes_ = {static_cast<std::uint32_t>(triangles_.size())};
}

std::span<const std::uint32_t> Mesh::SubMesh(int index) const {
    // The checked access goes first, before the index is used to move an iterator. For sizes 6, 3
    // and 9, index 2 gives the 9 indices that start at 9.
    const std::uint32_t size = At(subMeshSizes_, index);
    return Triangles().subspan(std::reduce(subMeshSizes_.begin(), subMeshSizes_.begin() + index), size);
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), {});
    for (std::size_t i = 0; i < triangles_.size(); i += 3) {
        const std::span corners = Triangles().subspan(i, 3);
        const Vector3 origin = vertices_[corners[0]];
        // Left at its full length, which is twice the triangle's area, so that larger triangles
        // weigh more in the sum. Corners (0,0,0), (0,1,0) and (1,0,0) give (0,0,-1), the side from
        // which they run clockwise.
        const Vector3 normal = Cross(vertices_[corners[1]] - origin, vertices_[corners[2]] - origin);
        for (const std::uint32_t corner : corners) {
            normals_[corner] += normal;
        }
    }
    // Scaled to unit length only after all triangles are summed. A vertex that no triangle uses
    // keeps a zero normal.
    std::ranges::transform(normals_, normals_.begin(), Direction);
}

void Mesh::RecalculateTangents() {
    if (normals_.empty()) {
        RecalculateNormals();
    }
    std::vector<Vector3> alongU(vertices_.size());
    std::vector<Vector3> alongV(vertices_.size());
    // Without texture coordinates the loop is skipped, and the tangent directions come out zero.
    for (std::size_t i = 0; i < triangles_.size() && !uv_.empty(); i += 3) {
        const std::span corners = Triangles().subspan(i, 3);
        const Vector3 first = vertices_[corners[1]] - vertices_[corners[0]];
        const Vector3 second = vertices_[corners[2]] - vertices_[corners[0]];
        const Vector2 firstUv = uv_[corners[1]] - uv_[corners[0]];
        const Vector2 secondUv = uv_[corners[2]] - uv_[corners[0]];
        // Solving for the directions of u and v would divide by this determinant. Its sign is
        // enough, as the sums are normalized later, and no division by zero can arise. Where the
        // first edge runs along -u and the second along v, the sign is -1 and `alongU` gains the
        // reverse of the first edge.
        const float winding = Sign(firstUv.x * secondUv.y - secondUv.x * firstUv.y);
        for (const std::uint32_t corner : corners) {
            alongU[corner] += (first * secondUv.y - second * firstUv.y) * winding;
            alongV[corner] += (second * firstUv.x - first * secondUv.x) * winding;
        }
    }
    tangents_.resize(vertices_.size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        // Taking away the part along the normal leaves the tangent perpendicular to it.
        const Vector3 tangent = Direction(alongU[i] - normals_[i] * Dot(normals_[i], alongU[i]));
        tangents_[i] = ToVector4(tangent, Sign(Dot(Cross(normals_[i], tangent), alongV[i])));
    }
}

void Mesh::SetShape(MeshShape shape) {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> triangles;
    for (const Face& face : FacesOf(shape)) {
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) {
            // The size is read before this face's vertices are added, so the second face gets 4,
            // 5, 6, 4, 6, 7. Faces share no vertices, which keeps a cube's edges sharp: it has 24.
            triangles.push_back(static_cast<std::uint32_t>(vertices.size()) + corner);
        }
        for (const Vector2 corner : Corners({0, 0, 1, 1})) {
            // Maps a corner's 0 and 1 to -1 and 1, the two opposite edges of the face.
            vertices.push_back(face.center + face.right * (2 * corner.x - 1) + face.up * (2 * corner.y - 1));
            uv.push_back(corner);
        }
    }
    SetVertices(std::move(vertices));
    SetUv(std::move(uv));
    SetTriangles(std::move(triangles));
    RecalculateNormals();
}

void Mesh::SetSubMeshSizes(std::vector<std::uint32_t> sizes) {
    const bool whole = std::ranges::all_of(sizes, [](std::uint32_t size) { return size % 3 == 0; });
    // Summed as `std::size_t`, since a 32-bit sum could wrap round to a matching total.
    if (!whole || std::accumulate(sizes.begin(), sizes.end(), std::size_t{0}) != triangles_.size()) {
        throw ArgumentError(
            Format("the sub-meshes must share {0} indices by whole triangles", triangles_.size()));
    }
    subMeshSizes_ = std::move(sizes);
}

void Mesh::Append(const Mesh& other, const Matrix4x4& transform) {
    // Taken before anything is appended: it is the offset for the new indices.
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const std::size_t count = first + other.vertices_.size();
    // The sign of the determinant: a scale of (-1, 1, 1) gives -1, a mirror.
    const bool mirrored =
        Dot(Cross(transform.Column(0).Xyz(), transform.Column(1).Xyz()), transform.Column(2).Xyz()) < 0;
    // The inverse transpose keeps normals perpendicular under uneven scaling. Scaling x by 2 turns
    // the surface direction (1,-1,0) into (2,-1,0) and the normal (1,1,0) into (0.5,1,0), whose
    // product is still 0.
    const Matrix4x4 forNormals = transform.Inverse().Transposed();

    AppendPerVertex(vertices_, other.vertices_, count, {},
                    [&](Vector3 vertex) { return transform.MultiplyPoint(vertex); });
    AppendPerVertex(uv_, other.uv_, count, {});
    AppendPerVertex(colors_, other.colors_, count, Color::White());
    AppendPerVertex(normals_, other.normals_, count, {},
                    [&](Vector3 normal) { return Direction(forNormals.MultiplyVector(normal)); });
    AppendPerVertex(tangents_, other.tangents_, count, {}, [&](Vector4 tangent) {
        // Tangents lie in the surface and so take the transform itself. A mirror reverses the
        // cross product of normal and tangent against v, which the changed sign of w makes up for.
        return ToVector4(Direction(transform.MultiplyVector(tangent.Xyz())),
                         mirrored ? -tangent.w : tangent.w);
    });

    // A mirror would turn every triangle's front into its back.
    const std::array<std::size_t, 3> order{0, mirrored ? 2U : 1U, mirrored ? 1U : 2U};
    // With 4 vertices already there, the triangle 0, 1, 2 becomes 4, 5, 6, or 4, 6, 5 when
    // mirrored.
    for (std::size_t i = 0; i < other.triangles_.size(); i += 3) {
        for (const std::size_t corner : order) {
            triangles_.push_back(first + other.triangles_[i + corner]);
        }
    }
}

std::size_t Mesh::HeldBytes() const {
    // Counts capacity, not size, so that reserved but unused room is included.
    const auto bytes = [](const auto& list) { return list.capacity() * sizeof(list[0]); };
    return bytes(vertices_) + bytes(uv_) + bytes(colors_) + bytes(normals_) + bytes(tangents_) +
           bytes(triangles_) + bytes(subMeshSizes_);
}

} // namespace Engine

/*
 * Checks the built-in shapes, the merging of meshes and the limits on mesh data. The expected
 * values follow from unit shapes centred on the origin, moved by known matrices, so normals,
 * bounds and indices can be worked out by hand.
 */
#include "engine/graphics/mesh.h"
#include "graphics_test.h"

namespace Engine {
namespace {

using MeshTest = GraphicsTest;

TEST_F(MeshTest, ShapesFaceOutwards) {
    const AssetRef<Mesh> quad = Mesh::Create(MeshShape::Quad);
    quad->RecalculateTangents();
    EXPECT_EQ(quad->Normals()[2], Vector3::Back());
    EXPECT_EQ(quad->Tangents()[2], (Vector4{1, 0, 0, -1}));
    EXPECT_EQ(Mesh::Create(MeshShape::Plane)->Normals()[0], Vector3::Up());
    const AssetRef<Mesh> cube = Mesh::Create(MeshShape::Cube);
    for (std::size_t i = 0; i < cube->Vertices().size(); ++i) {
        // The corners lie at plus or minus 0.5, so an outward normal gives 0.5 for each corner of
        // its face, and an inward one would give -0.5.
        EXPECT_FLOAT_EQ(Dot(cube->Normals()[i], cube->Vertices()[i]), 0.5F);
    }
}

TEST_F(MeshTest, CombiningMovesMirrorsAndPads) {
    const AssetRef<Mesh> plain = Mesh::Create(MeshShape::Quad);
    const AssetRef<Mesh> red = Mesh::Create(MeshShape::Quad);
    red->SetColors(std::vector(4, Color::Red()));
    // Scaling by -2 and moving by 5 puts the first quad between x = 4 and 6, mirrored. The
    // rotation lays the second one flat, with z from -0.5 to 0.5, and turns its normal from back
    // to up.
    const std::vector<Mesh::Piece> pieces{{plain, Matrix4x4::Trs({5, 0, 0}, {}, {-2, 1, 1})},
                                          {red, Matrix4x4::Rotate(Quaternion::FromEuler(90, 0, 0))}};

    const AssetRef<Mesh> combined = Mesh::Combine(pieces, false);
    EXPECT_EQ(combined->LocalBounds(), Bounds::FromMinMax({-0.5F, -0.5F, -0.5F}, {6, 0.5F, 0.5F}));
    ASSERT_EQ(combined->SubMeshCount(), 2);
    // The indices of the second piece are shifted by the 4 vertices of the first. That first piece
    // has no colours, so it is padded with white.
    EXPECT_EQ(combined->SubMesh(1)[0], 4);
    EXPECT_EQ(combined->Colors()[3], Color::White());
    EXPECT_EQ(combined->Colors()[4], Color::Red());
    // The carried normals and the winding agree.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(combined->Normals()[0], IsNear(Vector3::Back()));
        EXPECT_THAT(combined->Normals()[4], IsNear(Vector3::Up()));
        // The first round checks the normals carried over by the matrices, the second those
        // computed from the triangles. If the mirrored quad kept its winding, its normal would
        // flip here.
        combined->RecalculateNormals();
    }
}

TEST_F(MeshTest, IndicesReachBeyondSixteenBitsButNotBeyondTheVertices) {
    const AssetRef<Mesh> big = MakeAsset<Mesh>();
    big->SetVertices(std::vector<Vector3>(40'000));
    big->SetTriangles({0, 1, 39'999});
    const std::vector<Mesh::Piece> pieces{{big}, {big}};
    const AssetRef<Mesh> combined = Mesh::Combine(pieces, true);
    // The last index of the second piece is 39,999 + 40,000 = 79,999, which is more than the
    // 65,535 that 16 bits can hold.
    EXPECT_EQ(combined->SubMesh(0).back(), 79'999);

    // Refused in turn: an index equal to the vertex count, a count of indices that is no multiple
    // of three, fewer vertices than the triangles already use, and a UV count that differs from
    // the vertex count.
    EXPECT_THROW(big->SetTriangles({0, 1, 40'000}), ArgumentError);
    EXPECT_THROW(big->SetTriangles({0, 1}), ArgumentError);
    EXPECT_THROW(big->SetVertices(std::vector<Vector3>(3)), ArgumentError);
    EXPECT_THROW(big->SetUv({{0, 0}}), ArgumentError);
}

} // namespace
} // namespace Engine

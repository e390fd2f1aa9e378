#include "base/format.h"
#include "render/scene/baked_sprites.h"
#include "render/scene/mesh_combiner.h"
#include "render/scene/scene_fixture.h"

namespace Quarlow::Render::Mesh {
namespace {

using Engine::MeshFilter;
using Engine::MeshRenderer;
using Engine::MeshShape;
using Engine::SpriteRenderer;
using testing::ElementsAre;
using MeshesTest = SceneEffectTest;

TEST_F(MeshesTest, ATreeIsMergedInWorldSpaceAndItsSourcesRetiredAsAsked) {
    SceneObject& root = AddShape(MeshShape::Quad);
    SceneObject& child = AddShape(MeshShape::Quad);
    child.SetParent(root);
    child.GetTransform().SetPosition({10, 0, 0});
    // The combiner ends with the call; the returned reference keeps the merged mesh usable.
    const auto combine = [&](bool withRoot, CombineOptions options) {
        MeshCombiner combiner(root, withRoot, options);
        combiner.Combine();
        return combiner.CombinedMesh();
    };

    const AssetRef<Engine::Mesh> both = combine(true, {.isStillActive = true});
    EXPECT_EQ(both->SubMeshCount(), 2);
    // Unit quads at x = 0 and x = 10 span -0.5 to 10.5, whose middle is 5. Had the child's
    // position been ignored, the centre would be 0.
    EXPECT_EQ(both->LocalBounds().center, (Vector3{5, 0, 0}));

    // Four vertices are the child's quad alone. The root, left out of the merge, must stay active
    // too.
    EXPECT_EQ(combine(false, {.isStillAlive = true})->Vertices().size(), 4U);
    EXPECT_TRUE(root.ActiveSelf() && !child.ActiveSelf() && child.GetComponent<MeshRenderer>());

    // The previous merge switched the child off, so it is turned on again to be a source.
    child.SetActive(true);
    // A filter without a mesh is reported and skipped, and the rest is still merged.
    SceneObject::CreateChild(root, "Hollow").AddComponent<MeshFilter>();
    EXPECT_EQ(combine(true, {.isMergeSubMeshes = true})->SubMeshCount(), 1);
    EXPECT_TRUE(engineLog.TakeError("Hollow has no mesh"));
    EXPECT_FALSE(child.GetComponent<MeshRenderer>() || child.GetComponent<MeshFilter>());
}

TEST_F(MeshesTest, RenderersAreFilteredAndGroupedByMaterialFirst) {
    std::vector<Ref<MeshRenderer>> renderers;
    for (int i = 0; i < 5; ++i) {
        renderers.push_back(AddShape(MeshShape::Quad).GetComponent<MeshRenderer>());
    }
    renderers[1]->SetSharedMaterial(Engine::MakeAsset<Engine::Material>());
    renderers[2]->Owner().SetLayer(3);
    renderers[4]->Owner().AddComponent<Engine::Camera>();
    renderers.emplace_back();
    MeshCombiner::FilterRenderer(renderers, std::array{&Engine::TypeOf<Engine::Camera>()});
    // Of six entries only the one with a Camera goes. The null entry passes the filter and is
    // dropped by the grouping, whose counts add up to four.
    EXPECT_EQ(renderers.size(), 5U);

    std::vector<std::string> groups;
    for (MeshCombinerInfo& info : MeshCombiner::GetMeshCombinerInfoList(renderers, {})) {
        info.meshCombiner.Combine();
        groups.push_back(Format("{0} on {1}: {2}", info.material == material ? "A" : "B", info.layer,
                                info.meshCombiner.CombinedMesh()->SubMeshCount()));
    }
    // Renderers 0 and 3 share material and layer. Renderer 2 comes before the other material's
    // group, although renderer 1 precedes it in the input.
    EXPECT_THAT(groups, ElementsAre("A on 0: 2", "A on 3: 1", "B on 0: 1"));
}

TEST_F(MeshesTest, SpritesBecomeMeshesUnlessTheyAreEmpty) {
    const std::array<Ref<SpriteRenderer>, 2> sprites{
        SceneObject::Create("Empty").AddComponent<SpriteRenderer>(),
        SceneObject::Create("Tree").AddComponent<SpriteRenderer>()};
    sprites[1]->sprite = MakeSprite({200, 100}, {0, 0, 100, 50});
    sprites[1]->SetSharedMaterial(material);
    const auto converted = MeshCombiner::ConvertSpriteRendererListToMeshRendererList(sprites);
    EXPECT_TRUE(engineLog.TakeError("the game object named Empty not found"));
    // The results keep the input's positions, with null for the empty sprite. That sprite's
    // renderer survives, while the converted one is removed from its object.
    EXPECT_TRUE(sprites[0] && !converted[0] && !sprites[1]);
    EXPECT_EQ(converted[1]->SharedMaterial(), material.Weak());
    const Engine::Mesh& mesh = *converted[1]->Owner().GetComponent<MeshFilter>()->sharedMesh;
    // At 100 pixels a unit the sprite is 1 x 0.5, centred, so this corner is half of each. In the
    // atlas it lies at 100 / 200 and 50 / 100.
    EXPECT_EQ(mesh.Vertices()[2], (Vector3{0.5F, 0.25F, 0}));
    EXPECT_EQ(mesh.Uv()[2], (Vector2{0.5F, 0.5F}));
}

TEST_F(MeshesTest, ASpriteTakesThePlaceThatItsStandInWasBakedTo) {
    auto& baked = SceneObject::Create().AddComponent<BakedLigthingSpriteData>();
    const Ref<SpriteRenderer> sprite = baked.Owner().GetComponent<SpriteRenderer>();
    sprite->sprite = MakeSprite({4, 4}, {0, 0, 4, 4});
    sprite->color = Color::Red();
    baked.BuildMesh();
    baked.BuildMesh();
    ASSERT_EQ(baked.Owner().ChildCount(), 1);
    const Ref<MeshRenderer> standIn = baked.Owner().FindChild("Mesh")->GetComponent<MeshRenderer>();
    EXPECT_EQ(standIn->propertyBlock.MainColor(), Color::Red());
    EXPECT_FALSE(sprite->Enabled());

    standIn->lightmapIndex = 2;
    baked.TransferLightmapData();
    baked.Clear();
    EXPECT_TRUE(sprite->Enabled() && !standIn);
    // Wiped to show that the component kept the index and applies it again when a frame runs.
    sprite->lightmapIndex = Engine::Renderer::kNoLightmap;
    Step();
    EXPECT_EQ(sprite->lightmapIndex, 2);
}

} // namespace
} // namespace Quarlow::Render::Mesh

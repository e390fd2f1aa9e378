/*
 * Checks who owns a renderer's material and what a draw remembers of the values it was made with.
 * The first test follows a material instance from its creation through a copy of its renderer to
 * its end. The second records draws while it keeps changing the same material and the global
 * keywords, and then compares each record with the state at the time of its draw.
 */
#include "engine/graphics/draw_recorder.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/content/instantiate.h"
#include "graphics_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using MaterialTest = GraphicsTest;

TEST_F(MaterialTest, ARenderersInstanceIsItsOwn) {
    SpriteRenderer& renderer = MakeSprite({"W"});
    const AssetRef<Material> shared = renderer.SharedMaterial();
    const Ref<Material> instance = renderer.MaterialInstance();
    // Writing to the instance must leave the shared material alone, and asking again must return
    // the same instance and not a fresh copy.
    instance->SetFloat("_Fade", 1);
    EXPECT_EQ(renderer.MaterialInstance(), instance);
    EXPECT_FALSE(shared->HasProperty("_Fade"));

    const Ref<SpriteRenderer> copy = Instantiate(renderer);
    // A copied renderer takes over the value, but in an instance of its own, so later changes to
    // one do not show in the other.
    EXPECT_EQ(copy->MaterialInstance()->GetFloat("_Fade"), 1);
    EXPECT_NE(copy->MaterialInstance(), instance);

    renderer.SetSharedMaterial(nullptr);
    EXPECT_FALSE(renderer.MaterialInstance());
    // Replacing the shared material ends the old instance, and the reference held here turns null.
    EXPECT_FALSE(instance);
}

TEST_F(MaterialTest, TheRecordHoldsTheValuesOfEachDrawsMoment) {
    const AssetRef<Shader> shader = Shader::Create("Blur");
    const AssetRef<Material> material = MakeAsset<Material>(Shader::Find("Blur"));
    const AssetRef<RenderTexture> a = MakeTarget(4, 4);
    const AssetRef<RenderTexture> b = MakeTarget(2, 2);
    SpriteRenderer& renderer = MakeSprite({"W"});
    renderer.SetSharedMaterial(material);
    // Set on the renderer and not on the material, so it has to win over the 2.5 that the material
    // holds when the camera renders.
    renderer.propertyBlock.SetFloat("_Spread", 9);

    // Must exist before the first draw, or that draw would be missing from the record.
    DrawRecorder record;
    material->SetFloat("_Spread", 1.5F);
    material->EnableKeyword("WIDE");
    Graphics::Blit(a, b, *material, 1);
    material->SetFloat("_Spread", 2.5F);
    material->DisableKeyword("WIDE");
    Shader::Globals().EnableKeyword("FOG");
    // Reads from b and draws colour into b with the depth of a, so that the record has to tell the
    // two targets apart.
    Graphics::BlitOnto(b, {b, a}, *material, 0);
    MakeCamera(a).Render();

    ASSERT_EQ(record.blits.size(), 2);
    const Draw& first = record.blits[0];
    EXPECT_EQ(std::tie(first.shader, first.pass), std::tuple("Blur", 1));
    EXPECT_TRUE(first.source == a.Weak() && first.colorTarget == b && first.depthTarget == b);
    EXPECT_EQ(first.values.GetFloat("_Spread"), 1.5F);
    EXPECT_THAT(first.values.Keywords(), ElementsAre("WIDE"));
    // The global keyword was enabled after this draw, so the record must not show it.
    EXPECT_THAT(first.globals.Keywords(), ElementsAre());
    const Draw& second = record.blits[1];
    EXPECT_TRUE(second.colorTarget == b && second.depthTarget == a);
    EXPECT_THAT(second.values.Keywords(), ElementsAre());
    EXPECT_THAT(second.globals.Keywords(), ElementsAre("FOG"));
    ASSERT_EQ(record.renderers.size(), 1);
    EXPECT_EQ(record.renderers[0].values.GetFloat("_Spread"), 9);
}

} // namespace
} // namespace Engine

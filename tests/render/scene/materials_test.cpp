/*
 * Puts components that feed shader inputs on objects sharing the fixture's material, steps frames
 * and reads the material back. Since the material outlives those objects, it also shows what a
 * component leaves behind when destroyed.
 */
#include "render/post/global_render_textures.h"
#include "render/scene/scene_fixture.h"
#include "render/scene/scene_texture_binders.h"
#include "render/scene/sprite_uv_mapping.h"
#include "render/scene/uv_animation.h"

namespace Quarlow::G7::Render {
namespace {

using MaterialsTest = SceneEffectTest;

TEST_F(MaterialsTest, ALightMeshGetsWhicheverSceneTexturesThereAre) {
    AddCamera();
    AddShape().AddComponent<LightMesh>();
    GlobalRenderTextures::SetSceneRenderTexture(Engine::MakeAsset<Engine::RenderTexture>());
    Step();
    EXPECT_EQ(material->GetTexture("_SceneTex").Id(), GlobalRenderTextures::SceneRenderTexture().Id());
    // No depth texture was provided, so the slot stays empty while the scene texture is still
    // bound.
    EXPECT_FALSE(material->GetTexture("_DepthTex"));
}

TEST_F(MaterialsTest, ASpritesRectangleIsMeasuredInItsPresentAtlas) {
    AddCamera();
    auto& renderer = SceneObject::Create().AddComponent<Engine::SpriteRenderer>();
    renderer.SetSharedMaterial(material);
    renderer.sprite = MakeSprite({512, 256}, {128, 0, 64, 32});
    renderer.Owner().AddComponent<ShaderCommon::SpriteUVMapping>();
    Step();
    // Position and size are divided by the atlas size: 128 / 512 = 0.25, 64 / 512 = 0.125 and 32 /
    // 256 = 0.125.
    EXPECT_EQ(material->GetVector("_UVRect"), (Vector4{0.25F, 0, 0.125F, 0.125F}));
    // Another atlas size as well as another rectangle, so a size kept from the first sprite would
    // give wrong shares.
    renderer.sprite = MakeSprite({64, 64}, {0, 16, 64, 32});
    Step();
    EXPECT_EQ(material->GetVector("_UVRect"), (Vector4{0, 0.25F, 1, 0.5F}));

    EXPECT_TRUE(material->IsKeywordEnabled("EnableSpriteUVMapping"));
    // The keyword sits on the shared material and would otherwise stay on for its other users.
    Engine::DestroyImmediate(renderer.OwnerRef());
    EXPECT_FALSE(material->IsKeywordEnabled("EnableSpriteUVMapping"));
}

TEST_F(MaterialsTest, AScrollWrapsBothWaysAndPausesForAScript) {
    SceneObject& river = AddShape();
    river.SetName("River");
    river.AddComponent<ShaderCommon::UVAnimation>();
    const auto offsetAfter = [&](std::string_view script, double seconds) {
        RunLua(script);
        StepFor(seconds);
        return material->GetTextureOffset("_MainTex");
    };
    RunLua(
        R"(UVAnimation, river = Quarlow.G7.Render.ShaderCommon.UVAnimation, Engine.SceneObject.Find("River"))");
    // After 1.2 seconds x is 1.2 and wraps to 0.2; y is -0.6 and wraps upwards to 0.4.
    EXPECT_EQ(offsetAfter("UVAnimation.GetUVAnimation(river):SetUVSpeed(1, -0.5)", 1.2),
              (Vector2{0.2F, 0.4F}));
    EXPECT_EQ(offsetAfter("UVAnimation.Pause(UVAnimation.GetUVAnimationsInChildren(river.transform))", 0.3),
              (Vector2{0.2F, 0.4F}));
    // Paused time is not made up: 0.2 seconds add 0.2 and -0.1. Counting the pause would give
    // (0.7, 0.15).
    EXPECT_EQ(offsetAfter("UVAnimation.GetUVAnimation(river.transform):Resume()", 0.2),
              (Vector2{0.4F, 0.3F}));
}

} // namespace
} // namespace Quarlow::G7::Render

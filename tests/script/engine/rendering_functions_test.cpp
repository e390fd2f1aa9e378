/*
 * Changes materials, a screen effect, cameras, lights, sprites, particles and canvas groups from
 * Lua, then checks the engine components in C++. Each test loads its own scene, runs one or more
 * Lua chunks against it and reads the fields that the calls should have reached. Names that a
 * later chunk needs are left global in Lua, the others are local to their chunk. Several tests put
 * unlike values on neighbouring components or objects, so that a call reaching the wrong one shows
 * up.
 */
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/particle_system_renderer.h"
#include "engine/graphics/rig_cameras.h"
#include "engine/graphics/sprite_renderer.h"
#include "render/post/post_processing_config.h"
#include "render/post/time_skill.h"
#include "script/family_test.h"

namespace Quarlow {
namespace {

using namespace Engine;

using RenderingFunctionsTest = Testing::FamilyTest;

// The tests recognise materials by name, and a copy is expected to keep the name of its source.
AssetRef<Material> NamedMaterial(std::string name) {
    AssetRef<Material> material = MakeAsset<Material>();
    material->SetName(std::move(name));
    return material;
}

TEST_F(RenderingFunctionsTest, MaterialsAreCopiedBeforeTheyAreDriven) {
    LoadScene(R"({"objects": [{"name": "Hero", "components": {"Engine.MeshRenderer": {}}, "children": [
        {"name": "Dust", "components": {"Engine.ParticleSystemRenderer": {}}},
        {"name": "Sparks", "components": {"Engine.ParticleSystemRenderer": {}}}]}]})");
    auto& hero = ComponentAt<MeshRenderer>("Hero");
    auto& sparks = ComponentAt<ParticleSystemRenderer>("Sparks");
    const AssetRef<Material> skin = NamedMaterial("skin");
    const AssetRef<Material> trail = NamedMaterial("trail");
    // The second material is there to show that the functions deal with the first one only: "hair"
    // is in none of the lists.
    hero.sharedMaterials = {skin, NamedMaterial("hair")};
    ComponentAt<Renderer>("Dust").SetSharedMaterial(NamedMaterial("dust"));
    sparks.SetSharedMaterial(NamedMaterial("spark"));
    sparks.trailMaterial = trail;
    // With Sparks inactive, the flag for including inactive objects makes a difference: false
    // gives "skin dust", true adds "spark".
    sparks.Owner().SetActive(false);

    // The copies come back as dust, spark, trail, so copies[2] is the material of Sparks itself.
    // SetClipRect takes a list or a single material. The list with a hole raises at its second
    // entry, before the trail is reached, which is why the trail still has the first rectangle
    // afterwards. Dropping the list and collecting garbage leaves the renderers as the holders of
    // the copies.
    RunLua(R"(
        local M, hero = Lua.MaterialStaticFunctions, find("Hero")
        local function names(materials)
            local list = {}
            for i, material in ipairs(materials) do list[i] = material.name end
            return table.concat(list, " ")
        end
        assert(names(M.GetMaterialsInChildren(hero, false)) == "skin dust")
        assert(names(M.CopyAndUseMeshRendererMaterialsInChildren(hero, true)) == "skin")
        assert(names(M.CopyAndUseMaterialsInChildren(hero, true)) == "skin dust spark")
        local copies = M.CopyAndUseParticleSystemRendererMaterialsInChildren(hero, true)
        assert(names(copies) == "dust spark trail")

        M.SetDissolveAmount(M.Get(hero), 0.25)
        M.SetClipRect(copies, true, false, 1, 2, 3, 4)
        M.SetClipRect(copies[2], false, true, 0, 0, 0, 0)
        raises("NullReference", M.SetClipRect, {copies[1], nil, copies[3]}, true, true, 0, 0, 0, 0)
        copies = nil
        collectgarbage())");

    // Using a copy replaces the whole list, so two materials become one.
    ASSERT_EQ(hero.sharedMaterials.size(), 1U);
    EXPECT_EQ(hero.SharedMaterial()->GetFloat("_DissolveAmount"), 0.25F);
    // The originals must stay untouched, as other renderers could share them.
    EXPECT_FALSE(skin->HasProperty("_DissolveAmount") || trail->HasProperty("_ClipRect"));
    EXPECT_TRUE(sparks.trailMaterial->IsKeywordEnabled("CLIP_PARTICLE_BY_SCREEN"));
    EXPECT_EQ(sparks.trailMaterial->GetVector("_ClipRect"), (Vector4{1, 2, 3, 4}));
    // The third argument of SetClipRect picks the sign: false stored -1 on the trail, true stored
    // 1 on the spark.
    EXPECT_EQ(sparks.trailMaterial->GetFloat("_ClipOutter"), -1);
    EXPECT_FALSE(sparks.SharedMaterial()->IsKeywordEnabled("CLIP_PARTICLE_BY_SCREEN"));
    EXPECT_EQ(sparks.SharedMaterial()->GetFloat("_ClipOutter"), 1);
}

TEST_F(RenderingFunctionsTest, TheTimeSkillTakesThousandthsAndSigns) {
    // Created before the effect is enabled and held until the test ends.
    const AssetRef<Shader> shader = Shader::Create("Quarlow/Post Processing/Time Skill");
    LoadScene(
        R"({"objects": [{"name": "Eye", "components": {"Engine.Camera": {}, "Quarlow.PostProcessingConfig": {}}}]})");
    // Looks the component up on each call, so that it reports the state after the latest chunk.
    const auto state = [] {
        return ComponentAt<PostProcessingConfig>("Eye").GetPostProcessingState(PostProcessingType::TimeSkill);
    };
    // Numbers are thousandths: 250 - 50 ends as 0.2. The saturation is set before the effect is
    // first enabled and is lost. Names are case-sensitive, so "Contrast" changes nothing. Flags go
    // by the sign of the argument: 0 does not clear useInverColor, and adding -0.5 to
    // useColorGrading clears it although 1 - 0.5 is still positive.
    RunLua(R"(
        S, camera = Lua.TimeSkillStaticFunctions, Lua.CameraStaticFunctions.Get(find("Eye"))
        local set, add = S.SetTimeSkillPropertyValue, S.AddTimeSkillPropertyValue
        set(camera, "saturation", 900)
        S.EnableTimeSkill(camera)
        set(camera, "contrast", 250)
        add(camera, "contrast", -50)
        set(camera, "Contrast", 900)
        set(camera, "InvertedIntensity", 600)
        set(camera, "useInverColor", 1)
        set(camera, "useInverColor", 0)
        set(camera, "useColorGrading", 1)
        add(camera, "useColorGrading", -0.5)
        S.DisableTimeSkill(camera))");
    EXPECT_EQ(state(), PostProcessingState::Disable);

    // Enabling twice must be harmless, and the values set earlier must outlast the disabling.
    RunLua("S.EnableTimeSkill(camera) S.EnableTimeSkill(camera)");
    EXPECT_EQ(state(), PostProcessingState::Enable);
    const TimeSkill& effect = ComponentAt<TimeSkill>("Eye");
    EXPECT_FLOAT_EQ(effect.contrast, 0.2F);
    EXPECT_FLOAT_EQ(effect.invertedIntensity, 0.6F);
    EXPECT_EQ(effect.saturation, 0);
    EXPECT_TRUE(effect.useInverColor);
    EXPECT_FALSE(effect.useColorGrading);

    // Comes last, since effect refers to the component that this call is to remove.
    RunLua("S.RemoveTimeSkill(camera)");
    EXPECT_EQ(state(), PostProcessingState::Removed);
}

TEST_F(RenderingFunctionsTest, CamerasShotsAndLightsTakeTheirSettings) {
    LoadScene(R"({"objects": [{"name": "Rig", "components": {"Engine.Camera": {}, "Engine.Light": {},
        "Engine.RigMixingCamera": {}, "Engine.RigStateDrivenCamera": {}, "Engine.RigVirtualCamera": {}}}]})");
    // Layer numbers wrap at 32: 37 closes layer 5, and -1 opens layer 31 again after it was
    // closed. Only bit 5 is then clear in the mask.
    RunLua(R"(
        local C, L, rig = Lua.CameraStaticFunctions, Lua.LightStaticFunctions, find("Rig")
        C.CloseCameraLayer(rig, 37)
        C.CloseCameraLayer(rig, 31)
        C.OpenCameraLayer(rig, -1)
        assert(C.Get(rig).cullingMask == ~(1 << 5))

        local light = L.GetLight(rig)
        L.SetColor(light, 1, 0, 0)
        L.SetRange(light, 3)
        L.SetIntensity(light, 4)

        local Shot, Driven = Lua.Rig.RigVirtualCameraStaticFunctions, Lua.Rig.RigStateDrivenCameraStaticFunctions
        Shot.SetFOV(rig, 25)
        gives({25}, Shot.GetFOV(rig))
        Shot.SetPriority(rig, 1)
        Driven.SetPriority(rig, 2)
        Driven.SetBlendDuration(rig, 1.5)
        Lua.Rig.RigMixingCameraStaticFunctions.SetChildWeight(rig, 1, 7))");
    const Light& light = ComponentAt<Light>("Rig");
    EXPECT_EQ(std::tuple(light.color, light.range, light.intensity), std::tuple(Color::Red(), 3, 4));
    // Both cameras sit on one object, so the priorities 1 and 2 tell whether each family reached
    // its own component.
    EXPECT_EQ(ComponentAt<RigVirtualCamera>("Rig").priority, 1);
    EXPECT_EQ(ComponentAt<RigStateDrivenCamera>("Rig").priority, 2);
    EXPECT_EQ(ComponentAt<RigStateDrivenCamera>("Rig").defaultBlendDuration, 1.5F);
    EXPECT_EQ(ComponentAt<RigMixingCamera>("Rig").Weight(1), 7);
}

TEST_F(RenderingFunctionsTest, SpritesAndParticlesChangeDownTheActiveTree) {
    LoadScene(R"({"objects": [{"name": "A", "components": {"Engine.SpriteRenderer": {}}, "children": [
        {"name": "Off", "active": false, "components": {"Engine.SpriteRenderer": {}, "Engine.ParticleSystem": {}}},
        {"name": "B", "components": {"Engine.SpriteRenderer": {}, "Engine.ParticleSystem": {}}, "children": [
            {"name": "C", "components": {"Engine.SpriteRenderer": {}, "Engine.ParticleSystem": {}}}]}]}]})");
    // Counting on from the largest 32-bit integer must not fail. From 10, the active sprites get
    // 10, 11 and 12, while Off keeps 0 and uses up no number. With false they share the value 5.
    // SetSortingOrder returns the order it replaces, hence 5 when 6 is set.
    RunLua(R"(
        local S, root = Lua.SpriteRendererStaticFunctions, find("A")
        local function orders()
            local get = S.GetSortingOrder
            return get(root), get(root:FindChild("Off")), get(find("B")), get(find("C"))
        end
        S.SetSortingOrderRecursive(root, 0x7fffffff, true)
        S.SetSortingOrderRecursive(root, 10, true)
        gives({10, 0, 11, 12}, orders())
        S.SetSortingOrderRecursive(root, 5, false)
        assert(S.SetSortingOrder(root, 6) == 5)
        gives({6, 0, 5, 5}, orders())
        S.SetXFlip(root, true)

        P = Lua.ParticleSystemStaticFunctions
        systems, count = P.GetParticleSystemsInChildren(root.transform)
        assert(count == 2 and #systems == 2 and not P.GetParticleSystem(root.transform))
        P.Pause({P.GetParticleSystem(find("B").transform)}))");
    // The flip was asked for on A and the pause on the system of B, so C shows that both go down
    // the tree.
    EXPECT_TRUE(ComponentAt<SpriteRenderer>("C").flipX);
    EXPECT_TRUE(ComponentAt<ParticleSystem>("C").IsPaused());
    // Uses the list found earlier, which holds the systems of B and C but not that of the inactive
    // Off.
    RunLua("P.Resume(systems)");
    EXPECT_TRUE(ComponentAt<ParticleSystem>("C").IsPlaying());
}

TEST_F(RenderingFunctionsTest, GroupsFadeAndMasksSwitch) {
    LoadScene(R"({"objects": [{"name": "List", "components": {"Engine.SoftMask": {}}}]})");
    // The scene gives List no canvas group, yet the alpha can be read back after the first call.
    // Alpha is clamped to 0 and 1, so 7 reads as 1 and -0.3 as 0. 1.4e-45, about the smallest
    // positive float, has to read as exactly 0. The flags go through false and then true, so a
    // setter that does nothing fails in one of the rounds.
    RunLua(R"(
        local G, list = Lua.CanvasGroupStaticFunction, find("List")
        for _, case in ipairs{{0.5, 0.5}, {1.4e-45, 0}, {7, 1}, {-0.3, 0}} do
            G.SetObjectAlpha(list, case[1], true)
            assert(G.GetObjectAlpha(list) == case[2])
        end
        for _, flag in ipairs{false, true} do
            G.SetBlocksRaycasts(list, flag)
            Lua.SoftMaskStaticFunctions.SetSoftMaskActive(list, flag)
            assert(G.GetBlocksRaycasts(list) == flag and list:GetComponent("SoftMask").enabled == flag)
        end)");
}

} // namespace
} // namespace Quarlow

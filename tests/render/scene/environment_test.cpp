/*
 * Drives day and night switching, fog, shadow commands, the sky and cloud placement through scene
 * JSON, Lua and direct calls, then reads back lighting settings, shader globals, quality settings
 * and logs. The objects do their work as frames are stepped, so fields set after creation still
 * count if set before the first step. The cloud cases cover the same limits twice: content being
 * loaded is refused with an exception, whereas values set later are logged and place nothing.
 */
#include "base/format.h"
#include "engine/graphics/quality_settings.h"
#include "engine/graphics/scene_lighting.h"
#include "engine/scene/content/content_error.h"
#include "render/scene/clouds_generator.h"
#include "render/scene/fog_config.h"
#include "render/scene/scene_fixture.h"

#include <limits>

namespace Quarlow {
namespace {

using Engine::LightingSettings;
using Engine::QualitySettings;
using testing::ElementsAre;
using EnvironmentTest = SceneEffectTest;

TEST_F(EnvironmentTest, AScriptSwitchesDayAndNight) {
    LoadScene(R"({"objects": [{"name": "Sky",
        "components": {
            "Quarlow.G7.Render.DayNightSwitch.SetDayNightLight":
                {"dayLightRoot": "Sun", "nightLightRoot": "Moon", "nightEffectRoot": "Moths"},
            "Quarlow.G7.Render.DayNightSwitch.SwitchLightmap":
                {"dayTexutres": [{}], "nightTextures": [{}], "bakedNightLightList": ["Baked"]}},
        "children": [{"name": "Sun"}, {"name": "Moon"}, {"name": "Moths"}, {"name": "Baked"}]}]})");
    std::vector<Engine::Lightmap>& lightmaps = LightingSettings::Current().lightmaps;
    // Two slots for sets of one texture: the switch may write only the first, and the second must
    // stay empty.
    lightmaps.resize(2);
    Step();
    // The names are Lua globals on purpose, since the next script uses them again. Find returns
    // nothing for an object that is switched off, which is how the asserts see what is lit.
    RunLua(R"(
        DayNight, find = Quarlow.G7.Render.DayNightSwitch, Engine.SceneObject.Find
        lights = DayNight.SetDayNightLight.GetSetDayNightLight(find("Sky"))
        maps = DayNight.SwitchLightmap.GetSwitchLightmap(find("Sky"))
        assert(not find("Baked"))
        lights:SwitchToDay()
        assert(find("Sun") == lights.DayLightRoot and not find("Moon") and not find("Moths"))
        assert(maps:SwitchToDay()))");
    // Holds the day texture itself, as the slot is overwritten by the switch to night.
    const AssetRef<Engine::Texture2D> day = lightmaps[0].color;
    RunLua(R"(
        lights:SwitchToNight()
        assert(not find("Sun") and find("Moon") and find("Moths"))
        assert(maps:SwitchToNight())
        DayNight.SetDayNightLight.SetAmbientLight("#FF000080")
        DayNight.SetDayNightLight.SetFogColor("murky"))");
    EXPECT_TRUE(day && lightmaps[0].color && lightmaps[0].color != day && !lightmaps[1].color);
    // The last two hex digits are alpha: 0x80 is 128 of 255. Text that is no colour, such as
    // "murky", gives white.
    EXPECT_EQ(LightingSettings::Current().ambientLight, Color::Red().WithAlpha(128 / 255.0F));
    EXPECT_EQ(LightingSettings::Current().fogColor, Color::White());
}

TEST_F(EnvironmentTest, LightmapSetsThatDoNotFitChangeNothing) {
    LoadScene(R"({"objects": [
        {"name": "Uneven", "components": {"Quarlow.G7.Render.DayNightSwitch.SwitchLightmap": {"dayTexutres": [{}]}}},
        {"name": "Long", "components": {"Quarlow.G7.Render.DayNightSwitch.SwitchLightmap":
            {"dayTexutres": [{}, {}], "nightTextures": [{}, {}]}}}]})");
    // One slot is too few for the two textures of "Long", so its switch raises an error. That must
    // happen before slot 0 is written, or half a set would stay behind.
    LightingSettings::Current().lightmaps.resize(1);
    RunLua(R"(
        local function maps(name) return Engine.SceneObject.Find(name):GetComponent("SwitchLightmap") end
        assert(not maps("Uneven"):SwitchToDay() and not maps("Uneven"):SwitchToNight())
        assert(select(2, pcall(maps("Long").SwitchToDay, maps("Long"))):find("IndexOutOfRange")))");
    EXPECT_TRUE(appLog.TakeError("Switch Lightmap: Day and night lightmap has different lightmap count"));
    EXPECT_TRUE(appLog.TakeError("Switch Lightmap: No night light map"));
    EXPECT_FALSE(LightingSettings::Current().lightmaps[0].color);
}

TEST_F(EnvironmentTest, OnlyFogByHeightPublishesItsRange) {
    auto& fog = AddCamera({0, 3, 0}).Owner().AddComponent<FogConfig>();
    fog.fogType = FogType::Distance;
    Step();
    // This value neither clears the keyword of the frame before nor publishes a height range.
    fog.fogType = FogType{0};
    Step();
    EXPECT_THAT(Globals().Keywords(), ElementsAre("FOG_DISTANCE"));
    EXPECT_FALSE(Globals().HasProperty("_HeightFogInfo"));

    fog.fogType = FogType::Height;
    fog.useWorldPosHeightFog = fog.controlFogColor = true;
    Step();
    // Height fog sets no keyword of its own but must clear the one that distance fog left.
    EXPECT_THAT(Globals().Keywords(), ElementsAre());
    EXPECT_EQ(Globals().GetVector("_HeightFogInfo"), (Vector4{0.01F, 1e-8F, -0.1F, 1}));
    // The camera's height of 3, negated.
    EXPECT_EQ(Globals().GetFloat("_cameraOffset"), -3);
    EXPECT_EQ(LightingSettings::Current().fogColor, Color::Clear());
}

TEST_F(EnvironmentTest, ConsoleCommandsSetTheShadows) {
    struct Row {
        const char* command;
        /// Afterwards: quality, distance, resolution and projection.
        const char* settings;
        const char* error = nullptr;
    };
    // The rows run in order on the same global settings, so each expects what earlier rows left.
    // The first lacks the ~~ prefix and shows the starting values. "offset" counts as "off", and
    // outer blanks are ignored, but a doubled blank inside makes an extra argument and is an
    // error. "Low" changes nothing because names are case-sensitive.
    const Row rows[] = {
        {"shadow off", "2 40 1 1"},
        {"~~shadow offset", "0 40 1 1"},
        {"  ~~shadow on ", "1 40 1 1"},
        {"~~shadow distance 50", "1 50 1 1"},
        {"~~shadow distance  60", "1 50 1 1", "invalid graphics command, use ~~shadow distance height"},
        {"~~shadow res veryhigh", "1 50 3 1"},
        {"~~shadow res Low", "1 50 3 1"},
        {"~~shadow projection close", "1 50 3 0"},
        {"~~shadow projection very stable", "1 50 3 0", "use ~~shadow projection [type]"},
        {"~~scene res 1 2", "1 50 3 0", "use ~~scene res height"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        RunLua(Format("Quarlow.G7.Render.GraphicsCommand.HandleCommand('{0}')", row.command));
        EXPECT_EQ(Format("{0} {1} {2} {3}", static_cast<int>(QualitySettings::shadows),
                         QualitySettings::shadowDistance, static_cast<int>(QualitySettings::shadowResolution),
                         static_cast<int>(QualitySettings::shadowProjection)),
                  row.settings);
        // A row without an error text passes here without looking at the log.
        EXPECT_TRUE(!row.error || engineLog.TakeError(row.error));
    }
    // The distance is read as a whole number, so a fraction raises an error for the script to
    // catch.
    RunLua("assert(not pcall(Quarlow.G7.Render.GraphicsCommand.HandleCommand, '~~shadow distance 50.5'))");
}

TEST_F(EnvironmentTest, TheSkyTurnsAboutItsOwnAxes) {
    const Ref<SceneObject> sky = Engine::ReadObject(R"({"rotation": [90, 0, 0],
        "components": {"Quarlow.G7.Environment.Skybox.Skybox": {"rotationAngleSpeed": [0, 90, 0]}}})");
    StepFor(1);
    // The tilt points forward along the world's vertical, where a turn about the world's y axis
    // would leave it. Only a quarter turn about the sky's own y axis brings it to the right.
    EXPECT_LT(Distance(sky->GetTransform().Forward(), Vector3::Right()), 1e-3);
}

TEST_F(EnvironmentTest, CloudsStandWhereTheMapIsGreenAndDriftOff) {
    const auto map = Engine::MakeAsset<Engine::Texture2D>(2, 1);
    map->SetPixel(0, 0, Color::Black());
    // Green fills the right half of the map, which is x from 50 to 100 on an area 100 wide.
    map->SetPixel(1, 0, {0, 0.8F, 0.2F});
    const auto add = [&]() -> CloudsGenerator& {
        auto& clouds = SceneObject::Create().AddComponent<CloudsGenerator>();
        clouds.heightMap = map;
        clouds.templates = {&Engine::ReadTemplate("{}")};
        clouds.endPos = {100, 0, 20};
        return clouds;
    };
    SceneObject& layer = add().Owner();
    // Each of these must stay empty for a different reason. Only the last is an error: Density
    // acts as a spacing, so 0.01 on 100 x 20 means about 2000 / 0.0001 / 2.6, or 7.7 million
    // places.
    CloudsGenerator* const idle[] = {&add(), &add(), &add(), &add(), &add()};
    idle[0]->density = 0;
    idle[1]->heightMap = nullptr;
    idle[2]->templates.clear();
    idle[3]->density = -1;
    idle[4]->density = 0.01F;
    StepFor(2);
    EXPECT_TRUE(engineLog.TakeError(
        R"("Density" 0.01 would try some 7698155 places on the area, and clouds try at most 100000)"));

    // The layer itself drifts, 100 units a second along z, and carries its clouds along; their x
    // and y therefore still show where they were placed.
    EXPECT_NEAR(layer.GetTransform().Position().z, -200, 1e-2);
    EXPECT_GT(layer.ChildCount(), 20);
    for (const Ref<SceneObject> cloud : layer.Children()) {
        const Vector3 place = cloud->GetTransform().Position();
        EXPECT_TRUE(place.x >= 50 && place.x < 100 && place.y == 150) << place.ToString();
        EXPECT_EQ(cloud->GetTransform().LocalScale(), (Vector3{40, 10, 40}));
    }
    // Every generator logs its count once, in order of creation, even the one that was refused.
    EXPECT_THAT(engineLog.Messages(Engine::LogType::Log),
                ElementsAre(std::to_string(layer.ChildCount()), "0", "0", "0", "0", "0"));
}

TEST_F(EnvironmentTest, CloudsAreBoundByThePlacesThatTheyTryOnAverage) {
    // Density 2 is the default, on (0, 0, 0) to (100, 0, 100) unless given.
    for (const char* const fields : {R"("Density": 1)", R"("EndPos": [200, 0, 200])",
                                     R"("StartPos": [-450, 0, -450], "EndPos": [450, 0, 450])"}) {
        // Loading must not throw. The estimates are 100 x 100 / 2.6 = 3846, then 200 x 200 / 4 /
        // 2.6, again 3846, and 900 x 900 / 4 / 2.6 = 77885, still below 100000.
        Engine::ReadObject(Format(R"({{"components": {{"Quarlow.CloudsGenerator": {{{0}}}}}}})", fields));
    }
    EXPECT_THAT(
        [] {
            Engine::ReadObject(
                R"({"components": {"Quarlow.CloudsGenerator": {"Density": 0.01, "EndPos": [2048, 0, 2048]}}})");
        },
        testing::ThrowsMessage<Engine::ContentError>(testing::HasSubstr(
            R"(its "Density" 0.01 would try some 16132222753 places on the area, and clouds try at most 100000)")));

    // On a map that is green all over, each place tried is a cloud: some 100 x 100 / 2.6 for Density 1.
    const auto map = Engine::MakeAsset<Engine::Texture2D>(1, 1);
    map->SetPixel(0, 0, {0, 1, 1});
    auto& clouds = SceneObject::Create().AddComponent<CloudsGenerator>();
    clouds.heightMap = map;
    clouds.templates = {&Engine::ReadTemplate("{}")};
    clouds.density = 1;
    Step();
    // The steps vary, so the count is held to a band around 3846 and not to one figure.
    EXPECT_GT(clouds.Owner().ChildCount(), 3700);
    EXPECT_LT(clouds.Owner().ChildCount(), 4000);
}

TEST_F(EnvironmentTest, ADensityWhoseStepsFloatsCannotTakeIsRefusedByName) {
    // Steps below half a float's spacing at the area's edge never leave it; those past a float's range land
    // at infinity.
    struct Row {
        const char* fields;
        const char* refusal;
    };
    // Near 100, floats lie about 7.6e-6 apart, so adding 1e-9 changes nothing. At 8388608, which
    // is 2^23, they lie 1 apart, and adding 0.5 rounds back to the same number. 1e38 is itself
    // below the float limit of about 3.4e38 and is refused all the same.
    const Row rows[] = {
        {R"("Density": 1e-9)", R"("Density" 1E-09 takes steps too small to cross the area)"},
        {R"("Density": 1e-40)", R"("Density" 1E-40 takes steps too small to cross the area)"},
        {R"("Density": 0.5, "StartPos": [8388608, 0, 0], "EndPos": [8388708, 0, 100])",
         R"("Density" 0.5 takes steps too small to cross the area)"},
        {R"("Density": 1e38)", R"("Density" 1E+38 takes steps too large for a float)"},
        {R"("Density": 3e38, "StartPos": [-3e38, 0, -3e38], "EndPos": [3e38, 0, 3e38])",
         R"("Density" 3E+38 takes steps too large for a float)"},
    };
    for (const Row& row : rows) {
        EXPECT_THAT(
            [&] {
                Engine::ReadObject(
                    Format(R"({{"components": {{"Quarlow.CloudsGenerator": {{{0}}}}}}})", row.fields));
            },
            testing::ThrowsMessage<Engine::ContentError>(testing::HasSubstr(row.refusal)))
            << row.fields;
    }

    // Set after loading, each places nothing and says why; an empty side or a density that is not positive
    // places nothing, silently.
    const auto map = Engine::MakeAsset<Engine::Texture2D>(1, 1);
    map->SetPixel(0, 0, {0, 1, 1});
    for (const float density : {1e-9F, std::numeric_limits<float>::infinity(), 1e38F, 0.0F,
                                std::numeric_limits<float>::quiet_NaN()}) {
        auto& clouds = SceneObject::Create().AddComponent<CloudsGenerator>();
        clouds.heightMap = map;
        clouds.templates = {&Engine::ReadTemplate("{}")};
        clouds.density = density;
    }
    auto& inverted = SceneObject::Create().AddComponent<CloudsGenerator>();
    inverted.heightMap = map;
    inverted.templates = {&Engine::ReadTemplate("{}")};
    // The x side runs backwards and is empty, while z is two million long; the empty side must
    // settle it.
    inverted.startPos = {100, 0, -1e6F};
    inverted.endPos = {0, 0, 1e6F};
    Step();
    EXPECT_TRUE(engineLog.TakeError(R"("Density" 1E-09 takes steps too small to cross the area)"));
    EXPECT_TRUE(engineLog.TakeError(R"("Density" Infinity takes steps too large for a float)"));
    EXPECT_TRUE(engineLog.TakeError(R"("Density" 1E+38 takes steps too large for a float)"));
    // Six generators, six zeros: the five densities and the inverted area, whether refused aloud
    // or passed over silently.
    EXPECT_THAT(engineLog.Messages(Engine::LogType::Log), ElementsAre("0", "0", "0", "0", "0", "0"));
}

} // namespace
} // namespace Quarlow

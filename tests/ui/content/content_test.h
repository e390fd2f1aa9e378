#pragma once

#include "ui/ui_test.h"

namespace Testing {

/// A group "Group" with a canvas "Inner", which holds the host objects, and then a canvas "Above".
class ContentTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        RegisterWindowTypes();
        StartLoader({{"ui/content",
                      {{"sparks.template.json", std::string(kSparks)},
                       {"clipped.material.json", R"({"keywords": ["CLIP_PARTICLE_BY_SCREEN"]})"},
                       {"chime.template.json", std::string(kChime)},
                       {"statue.template.json", std::string(kStatue)},
                       {"window.template.json", std::string(kWindow)}}},
                     {"live2d/hero",
                      {{"hero.template.json", std::string(kHero)},
                       {"hero.controller.json", std::string(kController)}}}});
        Quarlow::UI::UIManager::CreateGroup("Group", "Popups");
        RunLua(R"(
            local families = Quarlow.Lua.UI
            Effects, Meshes = families.EffectStaticFunctions, families.UIMeshStaticFunctions
            Models, Figures = families.UIModelStaticFunctions, families.Live2DStaticFunctions
            Destroy, IsAlive = Engine.Object.Destroy, Engine.Object.IsAlive
            Group = Engine.SceneObject.Find("Group")
            Inner = UI.CreateEmptyWithCanvas("Inner", Group)
            UI.CreateEmptyWithCanvas("Above", Group)

            -- Each is also a global of that name.
            function host(name, component, parent)
                _G[name] = UI.CreateEmpty(name, parent or Inner)
                return component and _G[name]:AddComponent(component)
            end)");
    }

    /// Long enough for any asynchronous load of these tests.
    static void FinishLoads() { Step(15); }

    /// The sorting orders of the group's renderers, or its canvases, depth first.
    template <class T>
    static std::vector<int> Orders() {
        std::vector<int> orders;
        for (const Engine::Ref<T> sorted :
             Find("Group")->GetComponentsInChildren<T>(Engine::Inactive::Include)) {
            orders.push_back(sorted->sortingOrder);
        }
        return orders;
    }

private:
    /// It has stopped after a second.
    static constexpr std::string_view kSparks = R"({"scale": [2, 2, 2],
        "components": {"Engine.ParticleSystem": {"loop": false, "duration": 0.5, "startLifetime": 0.5},
                       "Engine.ParticleSystemRenderer": {"sortingOrder": 1, "material": "clipped"}},
        "children": [{"name": "Glow", "components": {"Quarlow.AnimatorKeeper": {}}}]})";
    static constexpr std::string_view kChime =
        R"({"components": {"Engine.SoundSource": {"cueSheet": "main:test", "cueName": "press"}}})";
    static constexpr std::string_view kStatue = R"({"scale": [2, 2, 2],
        "children": [{"name": "Body", "components": {"Engine.MeshRenderer": {"sortingOrder": 3}}}]})";
    static constexpr std::string_view kWindow = R"({"layer": "UI", "children": [
        {"name": "Portrait", "components": {"Quarlow.UI.Live2D.Live2DLoaderBehaviour": {}}, "children": [
            {"components": {"Engine.FigureRenderController": {"sortingOrder": 2},
                            "Quarlow.UI.Live2D.UILive2DAutoSort": {"initSortOrder": 40}}}]},
        {"name": "Shine", "components": {"Quarlow.UIEffectLoaderBehaviour": {}}, "children": [
            {"name": "Placed", "components": {"Engine.ParticleSystemRenderer": {"sortingOrder": 7}}}]}]})";
    /// A world unit is 108 pixels. The head overlaps the body, and the veil both.
    static constexpr std::string_view kHero = R"({"scale": [2, 2, 2],
        "components": {"Engine.FigureRenderController": {"sortingOrder": 5},
                       "Engine.FigureLookController": {"eyes": "Head/Eyes", "reach": [0.2, 0.1]},
                       "Engine.Animator": {"controller": "hero"}, "Quarlow.AnimatorKeeper": {}},
        "children": [
            {"name": "Body", "components": {"Engine.FigureDrawable":
                {"rect": [-1, -2, 2, 3], "color": "#FF0000", "raycastable": true, "hitArea": "body"}}},
            {"name": "Head", "position": [0, 1, 0], "children": [{"name": "Eyes"}],
             "components": {"Engine.FigureDrawable": {"color": "#00FF00", "raycastable": true, "hitArea": "head"}}},
            {"name": "Bag", "position": [2, 0, 0], "components": {"Engine.FigureDrawable": {"raycastable": true}}},
            {"name": "Veil", "components": {"Engine.FigureDrawable": {"rect": [-4, -4, 8, 8], "color": "#00000000"}}}]})";
    static constexpr std::string_view kController = R"({
        "parameters": [{"name": "Hit", "type": "Trigger"}, {"name": "shy", "type": "Bool"},
                       {"name": "mood", "type": "Float"}, {"name": "pose", "type": "Int"}],
        "layers": [{"states": [{"name": "Idle", "clip": {"name": "idle"}}, {"name": "Wave", "clip": {"name": "wave"}},
                               {"name": "Hurt", "clip": {"name": "hurt"}}],
                    "anyState": [{"to": "Hurt", "when": ["Hit", "shy", "mood > 0.4", "pose == 3"]}]}]})";
};

} // namespace Testing

/*
 * Follows windows made from a bundled dialog through creation, binding to their Lua tables,
 * events, copying and destruction, and checks that the bundle is released at the end. A window
 * type's Create function has to be registered first, by RegisterWindowTypes or InitLuaWindows; the
 * table it returns is then bound to the object and handed to that object's listeners. The tests at
 * the end use the C++ side on its own, with no scripts running.
 */
#include "engine/animation/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/content/inline_content.h"
#include "engine/scene/declaration.h"
#include "engine/toolkit/text/text.h"
#include "ui/events/event_trigger_helper.h"
#include "ui/manager/window_type.h"
#include "ui/ui_test.h"

namespace {

using namespace Quarlow;
using UI::UIManager;

// Close lies two levels down, so the scripts reach the dialog from it as `object.parent.parent`.
constexpr const char* kDialog = R"({
    "name": "Dialog", "components": {"Engine.RectTransform": {"sizeDelta": [600, 400]}},
    "children": [{"name": "Body", "components": {"Quarlow.WindowMask": {}, "Quarlow.FrameMargin": {"upMargin": 4}},
                  "children": [{"name": "Close", "components": {"Engine.UIImage": {}, "Engine.Button": {},
                                                                "Quarlow.UI.TouchEventBehaviour": {}}}]}]})";

class WindowTest : public Testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        StartLoader({{"ui", {{"dialog.template.json", kDialog}}}});
        RunLua(
            R"(function onDestroyed(_, window) table.insert(heard, "destroyed:" .. window.object.name) end)");
    }
};

TEST_F(WindowTest, AClickListenerDestroysItsOwnWindow) {
    RegisterWindowTypes();
    // Counted after the types are registered and before the dialog exists, so that a listener or
    // table still referenced at the end shows as a higher count.
    const std::size_t references = Lua().ReferenceCount();
    // The click listener destroys the window while the click is still being delivered, and does so
    // twice; the end may be reported once only. The second destroy listener checks that the
    // children can still be reached at that moment. PointerUp is watched but must stay unheard, as
    // the button is gone by then.
    RunLua(R"(
        local dialog = UI.CreateLuaWindow("ui", "dialog")
        local close = UI.GetChildLuaWindow(dialog.object, "Body/Close")
        assert(dialog.type == "Window" and close.type == "Button" and UI.GetLuaWindow(dialog.object) == dialog)
        Events.AddDestroyWindowListener(dialog.object, onDestroyed, dialog)
        Events.AddDestroyWindowListener(dialog.object, function() assert(UI.GetChildLuaWindow(dialog.object, "Body")) end)
        Events.AddUpdateListener(dialog.object, function() end, dialog)
        Events.AddPointerClickListener(close.object, function(self) UI.Destroy(self.object) UI.Destroy(self.object) end, dialog)
        watch(close.object, "PointerUp")
        weak = setmetatable({dialog, close}, {__mode = "v"}))");
    Step(2);
    EXPECT_GT(OpenBundleFiles(), 0);

    Tap(Find("Close"));
    EXPECT_EQ(Heard(), "destroyed:Dialog");
    EXPECT_TRUE(AllBundlesReleased());
    // The weak table empties only if neither a script nor the C++ side still holds the two window
    // tables.
    RunLua("collectgarbage() assert(next(weak) == nil)");
    EXPECT_EQ(Lua().ReferenceCount(), references);
}

TEST_F(WindowTest, AWindowThatNeverWokeReportsItsEndOnceAndFreesItsBundle) {
    RegisterWindowTypes();
    // Content under an inactive panel does not wake, so the report and the release of the bundle
    // cannot depend on the dialog having been awake.
    panel->SetActive(false);
    RunLua(R"(
        local dialog = UI.CreateLuaWindow("ui", "dialog")
        Events.AddDestroyWindowListener(dialog.object, onDestroyed)
        UI.Destroy(dialog.object)
        UI.Destroy(dialog.object))");
    EXPECT_TRUE(AllBundlesReleased());
    EXPECT_EQ(Heard(), "destroyed:Dialog");
}

TEST_F(WindowTest, ACopyHasItsOwnTableAndNoClaimOnTheBundle) {
    RegisterWindowTypes();
    // The copy is a sibling of the original with a table of its own, and moving it under another
    // parent keeps both that table and its anchored position. A second copy is destroyed at once
    // to show that this does not release the original's bundle.
    RunLua(R"(
        dialog = UI.CreateLuaWindow("ui", "dialog")
        local copy = UI.CopyLuaWindow(dialog.object)
        assert(copy ~= dialog and copy.object.parent == dialog.object.parent)
        copy.object.transform.anchoredPosition = Engine.Vector2(30, 40)
        assert(UI.ReplaceLuaParentWindow(copy.object, box("dock", nil, 0, 0, 10, 10)) == copy)
        assert(copy.object.parent == dock and copy.object.transform.anchoredPosition.x == 30)
        UI.Destroy(UI.CopyLuaWindow(dialog.object).object))");
    Step(5);
    EXPECT_GT(OpenBundleFiles(), 0);
    // The first copy still stands under the dock, yet the bundle goes with the original.
    RunLua("UI.Destroy(dialog.object)");
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(WindowTest, ListenersAddedByCreateGetTheTableThatItReturns) {
    // While Create runs the object has no table yet, so GetLuaWindow gives nil instead of starting
    // Create again. `watch` can add its listener at this point, since the table is looked up when
    // the event arrives. Close's Create also asks for the dialog's window, which runs the dialog's
    // Create inside its own; each must still run once. Button's Create is found through a
    // metatable.
    RunLua(R"(
        local function create(object)
            table.insert(heard, "create:" .. object.name)
            assert(UI.GetLuaWindow(object) == nil)
            watch(object, "PointerClick")
            if object.name == "Close" then UI.GetLuaWindow(object.parent.parent) end
            return {object = object}
        end
        UI.InitLuaWindows({Window = {Create = create}, Button = setmetatable({}, {__index = {Create = create}})})
        UI.CreateLuaWindow("ui", "dialog"))");
    EXPECT_EQ(Heard(), "create:Close create:Dialog");
    Tap(Find("Close"));
    EXPECT_EQ(Heard(), "Close.PointerClick");
}

TEST_F(WindowTest, CreateMayDestroyTheWindowInTheMiddleOfItsCopy) {
    // The button's Create destroys the root of the window being made. The caller must get nil, and
    // the bundle must not stay open for a window that no longer exists.
    RunLua(R"(
        UI.InitLuaWindows({Button = {Create = function(object)
            Engine.Object.DestroyImmediate(object.parent.parent)
            return {}
        end}})
        assert(UI.CreateLuaWindow("ui", "dialog") == nil))");
    EXPECT_TRUE(AllBundlesReleased());
}

TEST_F(WindowTest, FailuresGiveNilAndLeaveTheObjectUnbound) {
    // An unregistered type gives nil. When Create raises, the error reaches the caller and the
    // object stays unbound, so the next call runs Create again and succeeds. Registering types a
    // second time is refused.
    RunLua(R"(
        assert(UI.GetLuaWindow(box("picture", nil, 0, 0, 1, 1)) == nil)
        UI.InitLuaWindows({Image = {Create = function() return assert(result, "not yet") end}})
        assert(select(2, pcall(UI.GetLuaWindow, picture)):find("not yet"))
        result = {}
        assert(UI.GetLuaWindow(picture) == result)
        assert(not pcall(UI.InitLuaWindows, {Image = {Create = print}}))

        assert(UI.CreateLuaWindow("ui", "absent") == nil and UI.CopyLuaWindow(nil) == nil)
        assert(UI.ReplaceLuaParentWindow(nil, picture) == nil and UI.ReplaceLuaParentWindow(picture, nil) == nil)
        assert(UI.GetChildLuaWindow(picture, "absent") == nil))");
    // Every failure above that returned nil has to have logged its own message, which is matched
    // by a part of its text.
    for (const char* error :
         {"GetChildLuaWindow CreateFunction not found! type = Image",
          "CreateLuaDialog failed! assetBundleName = ui, assetName = absent", "AssetLoadTask DoSync",
          "CopyLuaWindow failed! need SceneObject", "failed! currentNode", "failed! parentNode"}) {
        EXPECT_TRUE(appLog.TakeError(error)) << error;
    }
    EXPECT_TRUE(AllBundlesReleased());
}

// A type derived from Text, to show that the type lookup accepts subclasses and not just exact
// types.
class Caption : public Engine::Text {
public:
    static Description<Caption> Describe() { return Engine::Declare<Caption, Text>("Testing.Caption"); }
};

using WithoutLuaTest = Testing::ClientTest;

TEST_F(WithoutLuaTest, TheFirstComponentInTheTableDecidesTheWindowType) {
    // The order of the type table decides, not the order on the object: UIImage is written before
    // ScrollBar and the result is still "Scrollbar". An object with none of the listed components
    // is a plain "Window".
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "Window"},
        {R"("Engine.RawImage": {})", "RawImage"},
        {R"("Engine.UIImage": {}, "Engine.ScrollBar": {})", "Scrollbar"},
        {R"("Engine.InputField": {}, "Engine.UIImage": {}, "Engine.Button": {})", "InputField"},
        {R"("Engine.Button": {}, "Engine.RichText": {})", "RichText"},
    };
    for (const auto& [components, type] : cases) {
        EXPECT_EQ(UI::GetLuaWindowType(*Engine::ReadObject(R"({"components": {)" + components + "}}")), type);
    }
    EXPECT_EQ(UI::GetLuaWindowType(SceneObject::Create().AddComponent<Caption>().Owner()), "Text");
}

TEST_F(WithoutLuaTest, ListenersWorkAndGetNoTable) {
    StartUI();
    const Ref<SceneObject> button = UIManager::CreateEmpty("Retry").AddComponent<Engine::Graphic>().Owner();
    int clicks = 0;
    // Without scripts there is no table to hand over, so the listener gets an empty one, which
    // tests as false.
    UI::EventTriggerHelper::PointerClick::Add(button,
                                              [&clicks](const UI::TouchEventData&, const LuaTable& window) {
                                                  EXPECT_FALSE(window);
                                                  ++clicks;
                                              });
    Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WithoutLuaTest, InactiveContentGoesOnUnscaledTimeToo) {
    // The child is inactive, so a search limited to active objects would miss both components.
    const Ref<SceneObject> effect = Engine::ReadObject(R"({"children": [
        {"active": false, "components": {"Engine.Animator": {}, "Engine.ParticleSystem": {}}}]})");
    UIManager::SetAnimatorAndParticleUseUnscaleTime(effect);
    EXPECT_EQ(effect->Child(0).GetComponent<Engine::Animator>()->UpdateMode(),
              Engine::AnimatorUpdateMode::UnscaledTime);
    EXPECT_TRUE(effect->Child(0).GetComponent<Engine::ParticleSystem>()->useUnscaledTime);
}

} // namespace

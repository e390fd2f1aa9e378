/*
 * Drives the Lua event functions and the behaviours behind them on one scene object, called thing
 * in Lua and object here. The Lua function record hooks up a listener that appends "event:value"
 * to heard; a test then causes the event by stepping, typing or touching, and Heard() hands back
 * what has gathered and empties it. LinkTest adds a rich text with two links and follows hover
 * colours and clicks by character index.
 */
#include "engine/toolkit/text/text.h"
#include "engine/toolkit/widgets/bars.h"
#include "engine/toolkit/widgets/input_field.h"
#include "engine/toolkit/widgets/toggle.h"
#include "ui/events/event_trigger_helper.h"
#include "ui/ui_test.h"

namespace {

using namespace Quarlow;
using enum Engine::TouchPhase;
using UI::UIManager;

class EventComponentsTest : public Testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        RegisterWindowTypes();
        object = RunLua<Ref<SceneObject>>(R"(
            thing = UI.CreateEmpty("thing")
            function record(event)
                return Events["Add" .. event .. "Listener"](thing, function(_, value, window)
                    assert(window.object == thing)
                    table.insert(heard, event .. ":" .. (type(value) == "number" and ("%.2f"):format(value) or value))
                end)
            end
            return thing)");
    }

    Ref<SceneObject> object;
};

// A step lasts 0.02 s, so a time scale of 2 reports 0.04. LateUpdate is recorded first but heard
// last, because the phase of the frame decides and not the order of registration. The broken
// listener is added before the recorded Update one, which still has to run.
TEST_F(EventComponentsTest, FrameListenersGetScaledTimeAndOneThatFailsStopsNoOther) {
    RunLua(R"(
        Engine.Time.timeScale = 2
        record("LateUpdate")
        failing = Events.AddUpdateListener(thing, function() error("broken") end)
        record("Update"))");
    Step();
    EXPECT_EQ(Heard(), "Update:0.04 LateUpdate:0.04");
    EXPECT_TRUE(appLog.TakeError("UIEvent: UpdateEvent LuaError"));
    RunLua("Events.RemoveUpdateListener(thing, failing)");
    Step();
    EXPECT_EQ(Heard(), "Update:0.04 LateUpdate:0.04");
}

// The handles show two separate counts: the global listener and the drag listener take 1 and 2
// from one of them, while the long press starts again at 1. A nil object yields 0 instead of a
// handle.
TEST_F(EventComponentsTest, RemovingAListenerAddsItsComponentAndANilObjectHasNone) {
    RunLua(R"(
        assert(Events.AddPointerDownListener(nil, print) == 0)
        Events.RemoveDragListener(thing, 1)
        assert(thing:GetComponent("TouchEventBehaviour"))
        assert(Events.AddGlobalPointerWillDownListener(print) == 1 and Events.AddDragListener(thing, print) == 2)
        assert(Events.AddLongPressListener(thing, print) == 1))");
}

// The graphic gives the tap something to land on. The first listener overwrites scale with 9, and
// the watcher added after it must still see 1, so the two cannot be handed the same table.
TEST_F(EventComponentsTest, EachListenerGetsItsOwnPayload) {
    object->AddComponent<Engine::Graphic>();
    RunLua(R"(Events.AddPointerDownListener(thing, function(_, data) data.scale = 9 end)
              watch(thing, "PointerDown"))");
    Tap(object);
    RunLua("assert(last.PointerDown.scale == 1)");
}

TEST_F(EventComponentsTest, ControlsReportUntilTheComponentIsGone) {
    auto& field = object->AddComponent<Engine::InputField>();
    auto& richField = object->AddComponent<Engine::RichInputField>();
    auto& bar = object->AddComponent<Engine::ScrollBar>();
    auto& toggle = object->AddComponent<Engine::Toggle>();
    RunLua(R"(record("InputFieldValueChanged") record("InputFieldEditEnd") record("ScrollBarValueChanged"))");
    // Fetched after the record calls, since it is they that put the component on the object.
    const auto component = object->GetComponent<UI::ValueChangedBehaviour>();
    bool on = false;
    component->valueChanged.Subscribe([&on](bool value, const LuaTable&) { on = value; });

    field.Activate();
    // The newline ends the edit, so the plain field reports a, ab and then the end with ab. For
    // the rich field just the change to c is expected.
    field.TypeText("ab\n");
    richField.Activate();
    richField.TypeText("c\n");
    bar.SetValue(0.5F);
    toggle.SetIsOn(true);
    EXPECT_EQ(Heard(), "InputFieldValueChanged:a InputFieldValueChanged:ab InputFieldEditEnd:ab "
                       "InputFieldValueChanged:c ScrollBarValueChanged:0.50");
    EXPECT_TRUE(on);

    DestroyImmediate(component);
    bar.SetValue(1);
    EXPECT_EQ(Heard(), "");
}

class LinkTest : public EventComponentsTest {
protected:
    void SetUp() override {
        EventComponentsTest::SetUp();
        text = object->AddComponent<Engine::RichText>();
        text->SetFontSize(40);
        // Tags take no place in the layout, so a, space, b, hyphen and c are characters 0 to 4.
        // The first link covers 0 to 2 and the second covers 4.
        text->SetText(R"(<link="shop">a <color=#FF0000>b</color></link>-<link="bag">c</link>)");
        RunLua(R"(record("ClickLink"))");
        links = object->GetComponent<UI::LinkClickBehaviour>();
    }

    // Takes the middle of the character's box from text space through world space to the screen,
    // where touches are given. The index must exist in the current layout.
    Vector2 Over(int character) const {
        const Vector2 local = text->Layout().characters[character].box.Center();
        return UIManager::WorldToScreenPoint(object->GetTransform().TransformPoint(ToVector3(local)));
    }

    /// A letter for each character: white, red or the hover colour.
    std::string Colors() const {
        std::string colors;
        for (int i = 0; i < std::ssize(text->Layout().characters); ++i) {
            const Color32 color = text->CharacterColor(i);
            colors += color == Color32{60, 120, 255, 255} ? 'H' : color.g == 0 ? 'r' : 'w';
        }
        return colors;
    }

    Ref<Engine::RichText> text;
    Ref<UI::LinkClickBehaviour> links;
};

TEST_F(LinkTest, TheHoveredLinkIsColouredAndGetsItsColoursBack) {
    Touch(0, Over(0), Began);
    // The space at 1 keeps its colour although it is in the link. The b at 2 loses its red here
    // and must get red back, not white, when the finger moves on.
    EXPECT_EQ(Colors(), "HwHww");
    Touch(0, Over(4), Moved);
    EXPECT_EQ(Colors(), "wwrwH");
    Touch(0, Over(3), Moved);
    EXPECT_EQ(Colors(), "wwrww");
    EXPECT_FALSE(links->IsLinkHighlighted());

    // Without the colour change the link still counts as highlighted.
    links->doesColorChangeOnHover = false;
    Touch(0, Over(0), Moved);
    EXPECT_EQ(Colors(), "wwrww");
    EXPECT_TRUE(links->IsLinkHighlighted());
}

TEST_F(LinkTest, OnlyAClickOnALinkIsReported) {
    Tap(Over(3));
    Tap(Over(4));
    EXPECT_EQ(Heard(), "ClickLink:bag");
}

TEST_F(LinkTest, TheTextMayChangeOrGoWhileALinkIsHighlighted) {
    // Worked out now, because character 4 no longer exists once the text is "x".
    const Vector2 onLink = Over(4);
    Touch(0, onLink, Began);
    text->SetText("x");
    Step();
    EXPECT_EQ(Colors(), "w");
    EXPECT_FALSE(links->IsLinkHighlighted());

    DestroyImmediate(text);
    // Gives the release something to hit now that the text is gone.
    object->AddComponent<Engine::Graphic>();
    Touch(0, onLink, Ended);
    EXPECT_EQ(Heard(), "");
}

} // namespace

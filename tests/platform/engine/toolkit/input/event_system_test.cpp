/*
 * Sends touches and keys through the event system and checks which handlers hear of them and what
 * the widgets make of them. Witness components on a panel and its two children add their events,
 * with their names, to one shared string that the tests take and compare. A witness can also run a
 * reaction in the middle of an event, to change the selection or destroy the tree while events are
 * being delivered. The widget tests connect to signals instead and compare what these report.
 */
#include "engine/scene/declaration.h"
#include "engine/toolkit/canvas/canvas_group.h"
#include "engine/toolkit/input/input.h"
#include "engine/toolkit/widgets/bars.h"
#include "engine/toolkit/widgets/button.h"
#include "engine/toolkit/widgets/input_field.h"
#include "engine/toolkit/widgets/toggle.h"
#include "platform/engine/toolkit/toolkit_test.h"

namespace Testing {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

std::string events;

// Empties the string as it returns it, so the next call gives only what came after this one.
std::string TakeEvents() {
    return std::exchange(events, {});
}

struct Witness : Component, HoverHandler, ClickHandler, SelectHandler, MoveHandler, SubmitHandler {
    static Description<Witness> Describe() { return Declare<Witness, Component>("Test.Witness"); }

    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnSelect(const PointerEventData*) override { Note("select"); }
    void OnDeselect(const PointerEventData*) override { Note("deselect"); }
    // Only up has a word of its own; the other directions are all noted as "move".
    void OnMove(MoveDirection direction) override { Note(direction == MoveDirection::Up ? "up" : "move"); }
    void OnSubmit() override { Note("submit"); }

    void Note(const std::string& event) {
        events += (events.empty() ? "" : ", ") + event + ' ' + Name();
        // Comes last, when the event is already noted, because the reaction may destroy this
        // component.
        if (reaction) {
            reaction();
        }
    }

    std::function<void()> reaction;
};

class EventSystemTest : public ToolkitTest {
protected:
    static constexpr Vector2 kOnLeft{10, 10};
    // On the text inside left. It has no witness, so an event there is heard by left and then by
    // the panel.
    static constexpr Vector2 kOnLabel{60, 10};
    static constexpr Vector2 kOnRight{110, 10};
    static constexpr Vector2 kOutside{500, 500};

    void SetUp() override {
        ToolkitTest::SetUp();
        panel = Add(root, "panel", {0, 0, 300, 100}).Owner().AddComponent<Witness>();
        left = Add(panel->OwnerRef(), "left", {0, 0, 100, 100}).Owner().AddComponent<Witness>();
        right = Add(panel->OwnerRef(), "right", {100, 0, 100, 100}).Owner().AddComponent<Witness>();
        Add<Text>(left->OwnerRef(), "label", {50, 0, 50, 100});
    }

    Ref<Witness> panel, left, right;
};

TEST_F(EventSystemTest, FingersEnterLeaveAndClick) {
    // The inner object hears first, then its parent. Both hear of the first finger to come and the
    // last to go, not of those between, so finger 2 enters in silence, and finger 1 leaves so. A
    // click needs press and release on the same object: the release over right makes none, while
    // finger 2 clicks left after a trip outside. Its second Began, over right, counts for nothing,
    // as it is already down.
    const struct {
        int finger;
        Vector2 position;
        TouchPhase phase;
        const char* events;
    } script[] = {
        {0, kOnLeft, Began, "enter left, enter panel"},
        {0, kOnLabel, Moved, ""},
        {0, kOnLabel, Ended, "click left"},
        {0, kOnLeft, Moved, "exit left, exit panel"}, // The finger is up, so this sample counts for nothing.
        {0, kOnLeft, Began, "enter left, enter panel"},
        {0, kOnRight, Ended, "exit left, enter right"},
        {1, kOnLeft, Began, "exit right, exit panel, enter left, enter panel"},
        {2, kOnLeft, Began, ""},
        {1, kOnLeft, Canceled, ""},
        {2, kOnRight, Began, ""},
        {2, kOutside, Moved, "exit left, exit panel"},
        {2, kOnLeft, Ended, "enter left, enter panel, click left"},
    };
    for (const auto& step : script) {
        Touch(step.finger, step.position, step.phase);
        EXPECT_EQ(TakeEvents(), step.events) << "step " << &step - script;
    }
}

TEST_F(EventSystemTest, ARestingFingerNoticesChangesAndHandlersMayDestroyAnything) {
    Touch(0, kOnLeft, Began);
    TakeEvents();
    // Brings right under the finger, which has not moved, so left is exited without a new touch.
    panel->GetTransform().Translate({-100, 0});
    // Runs during "exit left". Neither an entry into right nor a click may follow, since their
    // objects are gone, and the event system goes with root.
    left->reaction = [this] {
        DestroyImmediate(right->OwnerRef());
        DestroyImmediate(root);
    };
    InputDevice::SendTouch(0, kOnLeft, Ended);
    Step(2);
    EXPECT_EQ(TakeEvents(), "exit left");
    EXPECT_FALSE(EventSystem::Current());
}

TEST_F(EventSystemTest, RestingFingersEnterAndLeaveWhatTheTreeRegroupsAboveThem) {
    Touch(0, kOnLeft, Began);
    EXPECT_EQ(TakeEvents(), "enter left, enter panel");
    const Ref<SceneObject> panelObject = panel->OwnerRef();
    const Ref<SceneObject> leftObject = left->OwnerRef();
    const Ref<SceneObject> rightObject = right->OwnerRef();
    const struct {
        std::function<void()> change;
        const char* events;
    } script[] = {
        // The panel moves under its former child: the finger is still over the panel, and now over right.
        {[&] {
             rightObject->SetParent(root);
             panelObject->SetParent(rightObject);
         },
         "enter right"},
        {[] { InputDevice::SendTouch(1, kOnLeft, Began); }, ""},
        {[] {}, ""},
        // Each finger leaves the panel and right, which are told once the last of them has.
        {[&] { leftObject->SetParent(root); }, "exit panel, exit right"},
        {[] { InputDevice::SendTouch(0, kOnLeft, Ended); }, "click left"},
        {[] { InputDevice::SendTouch(1, kOnLeft, Canceled); }, ""},
        {[] {}, "exit left"},
    };
    for (const auto& step : script) {
        step.change();
        Step();
        EXPECT_EQ(TakeEvents(), step.events) << "step " << &step - script;
    }
}

TEST_F(EventSystemTest, TheSelectedObjectGetsTheKeysUntilAPressElsewhere) {
    EventSystem& system = *EventSystem::Current();
    system.SetSelected(left->OwnerRef());
    // Tries to select the panel while the selection of right is still being told. The attempt is
    // refused with a logged error, and right stays selected.
    right->reaction = [&] { system.SetSelected(panel->OwnerRef()); };
    system.SetSelected(right->OwnerRef());
    EXPECT_TRUE(engineLog.TakeError("selection"));
    EXPECT_EQ(TakeEvents(), "select left, deselect left, select right");

    // The reaction runs at each event of right, so it has to go before the keys are sent.
    right->reaction = nullptr;
    InputDevice::SendKey(KeyCode::UpArrow, true);
    InputDevice::SendKey(KeyCode::Return, true);
    InputDevice::SendKey(KeyCode::Return, false);
    Step();
    // A press on nothing clears the selection as well.
    Touch(0, kOutside, Began);
    EXPECT_EQ(TakeEvents(), "up right, submit right, deselect right");
}

TEST_F(EventSystemTest, InputFollowsTheFirstFingerAndTheKeys) {
    const auto pointer = [] {
        return std::tuple(Input::PointerPressed(), Input::PointerHeld(), Input::PointerReleased(),
                          Input::PointerPosition().x);
    };
    const auto key = [] {
        return std::tuple(Input::KeyPressed(KeyCode::D), Input::KeyHeld(KeyCode::D),
                          Input::KeyReleased(KeyCode::D));
    };
    InputDevice::SendKey(KeyCode::D, true);
    // The pointer follows the finger that came first, whatever its number. Finger 0 comes second
    // and leaves the position at 1.
    Touch(4, {1, 0}, Began);
    EXPECT_EQ(pointer(), std::tuple(true, true, false, 1));
    EXPECT_EQ(key(), std::tuple(true, true, false));
    Touch(0, {2, 0}, Began);
    EXPECT_EQ(pointer(), std::tuple(false, true, false, 1));
    EXPECT_EQ(key(), std::tuple(false, true, false));
    InputDevice::SendKey(KeyCode::D, false);
    Touch(4, {3, 0}, Ended);
    EXPECT_EQ(pointer(), std::tuple(false, false, true, 3));
    EXPECT_EQ(key(), std::tuple(false, false, true));
    // Finger 0 is still down, but it does not take over when finger 4 leaves, and the position
    // stays where that one ended. Pressed and released hold for a single frame.
    Touch(0, {4, 0}, Moved);
    EXPECT_EQ(pointer(), std::tuple(false, false, false, 3));
}

using WidgetTest = ToolkitTest;

TEST_F(WidgetTest, ButtonsAndTogglesAnswerTapsWhileTheyTakeInput) {
    UIImage& face = Add(root, "face", {0, 0, 100, 100});
    Button& button = face.Owner().AddComponent<Button>();
    Toggle& toggle = face.Owner().AddComponent<Toggle>();
    // The face doubles as the check mark, so its alpha shows the state of the toggle.
    toggle.checkMark = face;
    button.clicked.Connect([] { events += "click "; });
    toggle.valueChanged.Connect([](bool on) { events += on ? "on " : "off "; });

    InputDevice::Tap(face.Owner());
    InputDevice::Tap(face.Owner());
    // Gives the fade of the check mark time to finish; after two taps the toggle is off.
    Step(4);
    EXPECT_EQ(face.Tint().a, 0);
    button.interactable = false;
    Tap({5, 5});
    // The tap before has already switched it on, so nothing is reported. The last tap is stopped
    // by the group, which holds for the button and the toggle alike.
    toggle.SetIsOn(true);
    root->AddComponent<CanvasGroup>().SetInteractable(false);
    Tap({5, 5});
    EXPECT_EQ(events, "click on click off on ");
}

TEST_F(WidgetTest, BarsFollowTheFingerWithinTheirRange) {
    std::vector<float> values;
    Slider& slider = Add(root, "slider", {100, 0, 200, 20}).Owner().AddComponent<Slider>();
    slider.maxValue = 10;
    slider.valueChanged.Connect([&](float value) { values.push_back(value); });
    // 50 of 200 units along a range up to 10 is 2.5. Past the right end the value stops at 10, and
    // the release further out changes nothing and is not reported.
    Touch(0, {150, 10}, Began);
    Touch(0, {900, 500}, Moved);
    Touch(0, {950, 500}, Ended);
    EXPECT_THAT(values, ElementsAre(2.5, 10));

    ScrollBar& bar = Add(root, "bar", {0, 100, 20, 400}).Owner().AddComponent<ScrollBar>();
    bar.handle = Add(bar.OwnerRef(), "handle", {}).GetRectTransform();
    bar.SetDirection(BarDirection::TopToBottom);
    // The handle takes a quarter of 400, so it covers 400 to 500 at the top and has 300 left to
    // travel. Dragging it from 490 to 340 is 150 of these, a value of 0.5, and leaves it at 250 to
    // 350.
    bar.SetSize(0.25F);
    Touch(0, {10, 490}, Began); // On the handle, which does not jump.
    EXPECT_EQ(bar.Value(), 0);
    Touch(0, {10, 340}, Ended);
    EXPECT_NEAR(bar.Value(), 0.5, 1e-5);
    ExpectNear(bar.handle->WorldCorners()[0].Xy(), {0, 250});
    ExpectNear(bar.handle->WorldCorners()[2].Xy(), {20, 350});
}

TEST_F(WidgetTest, AnInputFieldReportsEachChangeAndTheEndOfEditing) {
    Text& shown = Add<Text>(root, "field", {0, 0, 100, 20});
    InputField& field = shown.Owner().AddComponent<InputField>();
    field.textComponent = shown;
    field.SetCharacterLimit(3);
    // The line break is dropped and the rest cut to three characters, not bytes. The signals are
    // connected afterwards, so this text is not among those seen.
    field.SetText("旧\n名字呀");
    std::vector<std::string> seen;
    field.valueChanged.Connect([&](const std::string& text) { seen.push_back(text); });
    field.editEnded.Connect([&](const std::string& text) { seen.push_back("end " + text); });
    EXPECT_EQ(shown.GetText(), "旧名字");

    field.TypeText("unfocused");
    // The tap starts editing with the old text selected, so the first character typed replaces it.
    // The "c" would be the fourth and is refused without a report, and "\b" then deletes the "b".
    Tap({5, 5});
    field.TypeText("新abc\b");
    Tap({500, 500});
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("新", "新a", "新ab", "新a", "end 新a"));

    field.SetLineType(InputLineType::MultiLineNewline);
    field.Activate();
    // Puts the caret behind the text, so the line break is added and does not replace a selection.
    field.MoveTextEnd(false);
    field.TypeText("\n");
    field.SetLineType(InputLineType::MultiLineSubmit);
    // In this mode the line break ends the editing instead of being inserted, so the "\b" after it
    // finds no active field and changes nothing.
    field.TypeText("\n\b");
    EXPECT_THAT(seen, ElementsAre("新a\n", "end 新a\n"));
}

} // namespace
} // namespace Testing

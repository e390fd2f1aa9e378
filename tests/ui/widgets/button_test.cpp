/*
 * Drives the button widgets with touches, keys and scripts, and checks their state, look, sound
 * and events. A touch changes a widget's state at once, while its tint fades over several frames,
 * so tints are read after kFade steps and texts and sprites straight away. AddButton lays a
 * MirvButton over a second image, which shows by its own click whether the button let a touch
 * through. The later tests cover the plain selectable, keyboard navigation, the group button and
 * the component that plays a sound.
 */
#include "engine/animation/animator.h"
#include "engine/toolkit/input/event_system.h"
#include "engine/toolkit/text/outline.h"
#include "ui/input/touch_event_behaviour.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/mirv_button.h"
#include "ui/widgets/mirv_selectable.h"
#include "ui/widgets/widget_test.h"

#include <gmock/gmock.h>

namespace {

using namespace Quarlow;
using namespace Quarlow::UI::UIWrap;
using enum Engine::TouchPhase;
using enum SelectionState;
using testing::ElementsAre;
using testing::IsEmpty;

// The default colours, which the widgets here keep because their content sets none.
const SelectionColors kColors;

class ButtonTest : public Testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // "press" is what a button sounds when its content names no audio id; "chime" is reached
        // by id 7.
        StartAudio({{232, "press", 400, 1}, {7, "chime", 400, 1}});
    }

    Ref<MirvButton> AddButton() {
        // Added before the form, so it lies beneath the button and gets a tap only when the button
        // does not take it.
        Add(R"({"name": "Under", "components": {"Engine.UIImage": {}}})");
        // A "." refers to the object itself and "Label" to its child. The empty `imgPressed` still
        // yields a sprite, so its presence tells whether the pressed look is on.
        Add(R"({"name": "Form", "components": {"Engine.RectTransform": {}, "Engine.CanvasGroup": {}}, "children": [
            {"name": "Ok",
             "components": {"Engine.UIImage": {}, "Quarlow.UI.UIWrap.MirvButton": {
                 "textComponent": "Label", "textDisabledColor": [1, 0, 0], "imgComponent": ".", "imgPressed": {}}},
             "children": [{"name": "Label", "components": {"Engine.Text": {}}}]}]})");
        RunLua(R"(
            Button, ok = Families.MirvButtonStaticFunctions, find("Form/Ok")
            assert(UI.GetLuaWindow(ok).type == "MirvButton")
            watch(ok, "PointerClick PointerCancel")
            watch(find("Under"), "PointerClick"))");
        return Get<MirvButton>("Form/Ok");
    }

    static Ref<SceneObject> Selected() { return Engine::EventSystem::Current()->Selected(); }
};

TEST_F(ButtonTest, ATapShowsThePressSoundsAndClicks) {
    const Ref<MirvButton> button = AddButton();
    Touch(0, kMiddle, Began);
    Step(kFade);
    // The pressed tint of 200 / 255 applies to the button's image; the label keeps its own colour.
    RunLua(
        R"(near({200 / 255, 1}, ok:GetComponent("UIImage").tint.r, find("Form/Ok/Label"):GetComponent("Text").color.r))");
    EXPECT_TRUE(button->imgComponent->sprite);
    EXPECT_THAT(SoundingCues(), ElementsAre("press"));
    EXPECT_EQ(Selected(), button->OwnerRef());

    // Leaving the button while holding it drops the pressed state, and returning before the
    // release still counts as a click. Afterwards the state is Highlighted rather than Normal,
    // because the press selected the button.
    Touch(0, kAway, Moved);
    EXPECT_EQ(button->CurrentSelectionState(), Normal);
    Touch(0, kMiddle, Moved);
    Touch(0, kMiddle, Ended);
    EXPECT_EQ(Heard(), "Ok.PointerClick");
    EXPECT_EQ(button->CurrentSelectionState(), Highlighted);
    EXPECT_EQ(button->textComponent->color, Color::Black());
    EXPECT_FALSE(button->imgComponent->sprite);
    // The text and the sprite have already changed back, but the tint needs the fade to reach
    // white again.
    Step(kFade);
    EXPECT_EQ(button->TargetGraphic()->Tint(), Color::White());

    // Lets the first sound run out, so that an empty list means the tap with id 0 started none.
    StepFor(1);
    button->SetAudioId(0);
    Tap(kMiddle);
    EXPECT_THAT(SoundingCues(), IsEmpty());
}

TEST_F(ButtonTest, DisabledInMidPressItCancelsAndLetsTouchesThrough) {
    const Ref<MirvButton> button = AddButton();
    Touch(0, kMiddle, Began);
    // Disabling drops the selection immediately. The touch that is still down must end in a
    // cancel, not in a click on a button that has since been disabled.
    RunLua("Button.SetInteractable(ok, false) assert(not Button.GetInteractable(ok))");
    EXPECT_FALSE(Selected());
    Touch(0, kMiddle, Ended);
    EXPECT_EQ(Heard(), "Ok.PointerCancel");
    Step(kFade);
    EXPECT_EQ(button->TargetGraphic()->Tint(), kColors.disabledColor);
    EXPECT_EQ(button->textComponent->color, Color::Red());
    // A disabled button no longer takes touches, so the image beneath it is clicked.
    Tap(kMiddle);
    EXPECT_EQ(Heard(), "Under.PointerClick");

    RunLua("Button.SetInteractable(ok, true)");
    Step(2);
    EXPECT_EQ(button->CurrentSelectionState(), Normal);
    Tap(kMiddle);
    EXPECT_EQ(Heard(), "Ok.PointerClick");
}

TEST_F(ButtonTest, ItFollowsTheCanvasGroupsAboveAlsoThoseItWakesUnder) {
    const Ref<MirvButton> button = AddButton();
    const auto group = Get<Engine::CanvasGroup>("Form");
    group->SetInteractable(false);
    // The copy wakes under a group that is already disabled. It has to show the disabled tint at
    // once, without a step and so without a fade.
    const Ref<SceneObject> copy = Engine::Instantiate(button->Owner(), group->OwnerRef());
    EXPECT_EQ(copy->GetComponent<Engine::Graphic>()->Tint(), kColors.disabledColor);

    // Turning the button's own flag back on does not outweigh the group: the label stays red until
    // the group is interactable too.
    button->SetInteractable(false);
    button->SetInteractable(true);
    EXPECT_EQ(button->textComponent->color, Color::Red());
    Step();
    Tap(kMiddle);
    EXPECT_EQ(Heard(), "Under.PointerClick");
    group->SetInteractable(true);
    EXPECT_EQ(button->textComponent->color, Color::Black());
}

TEST_F(ButtonTest, HiddenInMidPressItComesBackNormalAndItMayDieBeforeItsReceiver) {
    const Ref<MirvButton> button = AddButton();
    button->SetAudioId(0);
    Touch(0, kMiddle, Began);
    Step(kFade);
    // Going inactive ends the press, and the tint is white again with no step in between, so it is
    // reset rather than faded. The release that follows is reported as a cancel.
    button->Owner().SetActive(false);
    button->Owner().SetActive(true);
    EXPECT_EQ(button->TargetGraphic()->Tint(), Color::White());
    Touch(0, kMiddle, Ended);
    EXPECT_EQ(Heard(), "Ok.PointerCancel");

    // Removes the button component alone. The object goes on receiving touches, so the script's
    // listener still hears the click.
    Engine::DestroyImmediate(button);
    Tap(kMiddle);
    EXPECT_EQ(Heard(), "Ok.PointerClick");
}

TEST_F(ButtonTest, ASelectableSwapsSpritesOrSetsTriggersAndRemembersItsState) {
    // Just the pressed trigger is renamed, to "Down"; the other three keep their default names.
    Add(R"({"name": "Item", "components": {"Engine.UIImage": {},
        "Engine.Animator": {"controller": {"parameters": [
            {"name": "Normal", "type": "Trigger"}, {"name": "Highlighted", "type": "Trigger"},
            {"name": "Down", "type": "Trigger"}, {"name": "Disabled", "type": "Trigger"}]}},
        "Quarlow.UI.UIWrap.MirvSelectable": {"transition": "SpriteSwap", "animationTriggers": {"pressedTrigger": "Down"},
            "spriteState": {"highlightedSprite": {}, "pressedSprite": {}, "disabledSprite": {}}}}})");
    const auto item = Get<MirvSelectable>("Item");
    // Compares the sprite laid over the image with the one set for the state, so it holds for
    // Normal when neither exists.
    const auto shows = [&](SelectionState state) {
        return item->Image()->overrideSprite == item->SpriteState().For(state);
    };
    Touch(0, kMiddle, Began);
    EXPECT_TRUE(shows(Pressed));
    // Unlike a MirvButton, a plain selectable is not selected by a press.
    EXPECT_FALSE(Selected());
    // Dragged off while held, it turns Highlighted, where a MirvButton turns Normal. It also goes
    // back to Highlighted after being disabled and enabled, because the touch is still down.
    Touch(0, kAway, Moved);
    EXPECT_TRUE(shows(Highlighted));
    item->SetInteractable(false);
    EXPECT_TRUE(shows(Disabled));
    item->SetInteractable(true);
    EXPECT_TRUE(shows(Highlighted));
    Touch(0, kAway, Ended);
    EXPECT_FALSE(item->Image()->overrideSprite);

    item->SetTransition(Transition::Animation);
    Touch(0, kMiddle, Began);
    // Only the trigger of the current state may be set. One left over from an earlier state could
    // start a second transition.
    for (const Engine::AnimatorParameter& parameter : Get<Engine::Animator>("Item")->Parameters()) {
        EXPECT_EQ(parameter.value != 0, parameter.name == "Down") << parameter.name;
    }
}

TEST_F(ButtonTest, ArrowKeysLeadToTheNearestSelectableThatWay) {
    std::vector<Ref<MirvSelectable>> row;
    // Five selectables stand 150 units apart from left to right, so the nearest one in a direction
    // is the next index.
    for (int i = 0; i < 5; ++i) {
        const Ref<SceneObject> object = Add(R"({"components": {"Engine.UIImage": {}}})");
        Engine::RectTransform::Of(*object)->SetAnchoredPosition({150.0F * static_cast<float>(i), 0});
        row.emplace_back(object->AddComponent<MirvSelectable>());
    }
    EXPECT_EQ(row[1]->FindSelectableOnRight(), row[2]);
    EXPECT_FALSE(row[0]->FindSelectableOnLeft());
    EXPECT_FALSE(row[0]->FindSelectableOnUp());

    // Neither a selectable without navigation nor a disabled one can be reached, so the right
    // arrow leads from 1 past 2 and 3 to 4. The selection moves with it, and 1 returns to Normal.
    row[2]->SetNavigation({.mode = NavigationMode::None});
    row[3]->SetInteractable(false);
    row[1]->Select();
    EXPECT_EQ(row[1]->CurrentSelectionState(), Highlighted);
    Engine::InputDevice::SendKey(Engine::KeyCode::RightArrow, true);
    Step();
    EXPECT_EQ(Selected(), row[4]->OwnerRef());
    EXPECT_EQ(row[1]->CurrentSelectionState(), Normal);

    // An explicit target is returned as it stands, even though 3 is disabled, and a direction with
    // no target leads nowhere.
    row[4]->SetNavigation({.mode = NavigationMode::Explicit, .selectOnUp = row[3]});
    EXPECT_EQ(row[4]->FindSelectableOnUp(), row[3]);
    EXPECT_FALSE(row[4]->FindSelectableOnLeft());
    row[4]->SetNavigation({.mode = NavigationMode::Vertical});
    EXPECT_FALSE(row[4]->FindSelectableOnLeft());
    // Directions turn with the object: after 90 degrees its up points along the row to the left,
    // where 1 is the nearest that can be reached.
    row[4]->GetTransform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(row[4]->FindSelectableOnUp(), row[1]);
}

TEST_F(ButtonTest, SelectablesRunInTheOrderOfTheirEnablingWhicheverLeave) {
    std::vector<Ref<MirvSelectable>> all;
    for (int i = 0; i < 6; ++i) {
        const Ref<SceneObject> object = Add(R"({"components": {"Engine.UIImage": {}}})");
        Engine::RectTransform::Of(*object)->SetAnchoredPosition({i == 0 ? 0.0F : 150.0F, 0});
        all.emplace_back(object->AddComponent<MirvSelectable>());
    }
    const Ref<MirvSelectable> from = all[0];
    // The others stand in one place, where the first of them in the list wins.
    EXPECT_EQ(from->FindSelectableOnRight(), all[1]);
    // Disabling takes it out of the list and enabling appends it at the end, so 2 stays the first
    // of those in the same place.
    all[1]->SetEnabled(false);
    EXPECT_EQ(from->FindSelectableOnRight(), all[2]);
    all[1]->SetEnabled(true);
    EXPECT_EQ(from->FindSelectableOnRight(), all[2]);
    // The list is now 0, 2, 3, 4, 5, 1, and removal must close the gap without reordering. Filling
    // the gap of 2 with the last entry would put 1 ahead of 3 and change which one is found.
    DestroyImmediate(all[2]->OwnerRef());
    DestroyImmediate(all[4]->OwnerRef());
    EXPECT_EQ(from->FindSelectableOnRight(), all[3]);
    EXPECT_EQ(MirvSelectable::AllSelectables(), (std::vector{all[0], all[3], all[5], all[1]}));
}

TEST_F(ButtonTest, AGroupButtonShowsTheLookThatScriptsChoose) {
    StartLoader({{"tabs", {{"caption.sprite.json", "{}"}}}});
    // There is no selected sprite for the button's own image, so selecting the tab leaves that
    // image without one.
    Add(R"({"name": "Tab",
        "components": {"Engine.UIImage": {}, "Quarlow.UI.UIWrap.GroupButton": {
            "button": ".", "button_normal": {}, "textImg": "Picture", "text": "Caption", "activeObject": "Marker",
            "text_selected": [1, 0, 0], "textOutline_selected": [0, 0, 1]}},
        "children": [{"name": "Picture", "components": {"Engine.UIImage": {}}}, {"name": "Marker", "active": false},
                     {"name": "Caption", "components": {"Engine.Text": {}, "Engine.Outline": {}}}]})");
    const auto tab = Get<GroupButton>("Tab");
    Step();
    // A tap makes the sound and nothing more: the script below still finds the tab unselected.
    Tap(kMiddle);
    EXPECT_THAT(SoundingCues(), ElementsAre("press"));
    EXPECT_TRUE(tab->button->sprite);

    RunLua(R"(Tab, tab = Families.GroupButtonStaticFunctions, find("Tab")
              assert(not Tab.IsSelected(tab))
              Tab.SetSelected(tab, true)
              assert(Tab.IsSelected(tab)))");
    EXPECT_FALSE(tab->button->sprite);
    EXPECT_TRUE(tab->activeObject->ActiveSelf());
    EXPECT_EQ(tab->text->color, Color::Red());
    EXPECT_EQ(Get<Engine::Outline>("Tab/Caption")->color, Color::Blue());

    Step();
    // The sprite is loaded from the bundle but not shown yet, although the tab is selected; the
    // next SetSelected applies it.
    RunLua(R"(Tab.SetTextImgSelected(tab, "tabs", "caption"))");
    Step();
    EXPECT_FALSE(tab->textImg->sprite);
    RunLua("Tab.SetSelected(tab, true)");
    EXPECT_TRUE(tab->textImg->sprite);
    // Deselecting clears the picture, as no normal sprite was given for it, and hides the marker
    // again.
    RunLua("Tab.SetSelected(tab, false)");
    EXPECT_FALSE(tab->textImg->sprite || tab->activeObject->ActiveSelf());
}

TEST_F(ButtonTest, APressSoundLeavesNoListenerBehind) {
    Add(R"({"name": "Bell", "components": {"Engine.UIImage": {},
                                           "Quarlow.UI.UIWrap.PointerDownPlayAudioWithId": {"audioId": 7}}})");
    Step();
    Tap(kMiddle);
    EXPECT_THAT(SoundingCues(), ElementsAre("chime"));
    // The sound is started by a listener on the object's TouchEventBehaviour, which outlives this
    // component. The component has to take its listener along, or a later press would still call
    // it.
    Engine::DestroyImmediate(Get<PointerDownPlayAudioWithId>("Bell"));
    EXPECT_TRUE(Get<UI::TouchEventBehaviour>("Bell")->IsEmpty());
}

} // namespace

/*
 * Sends fingers at a small tree of touch receivers and compares the exact order of the events
 * heard. Touch and Tap go through the engine and their events can be read straight away, while
 * Queue hands raw samples to InputProvider and needs a Step before they show. A finger is held by
 * one receiver at a time; a drag, a click or a finger limit can pass it on to an ancestor, and the
 * former holder is told with a cancel. Heard() empties the record, so each expectation covers what
 * happened since the last one.
 */
#include "base/format.h"
#include "engine/toolkit/canvas/canvas_group.h"
#include "ui/input/input_provider.h"
#include "ui/input/touch_event_behaviour.h"
#include "ui/ui_test.h"

#include <gmock/gmock.h>

namespace {

using namespace Quarlow;
using enum Engine::TouchPhase;
using UI::TouchEventBehaviour;
using UI::MirvEventSystem::InputProvider;

// The item covers 100 to 300 and the label 150 to 250 on both axes, so this point is the middle of
// both. The list ends at 1000, which leaves kNowhere outside it.
constexpr Vector2 kOnItem{200, 200};
constexpr Vector2 kOnList{700, 500};
constexpr Vector2 kNowhere{1800, 1000};

/// A draggable list with one item, whose label listens to nothing.
class GestureTest : public Testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        RegisterWindowTypes();
        RunLua(R"(
            box("list", nil, 0, 0, 1000, 1000)
            box("item", list, 100, 100, 200, 200)
            box("label", item, 50, 50, 100, 100)
            watch(list, "PointerUp PointerCancel BeginDrag Drag EndDrag CancelDrag")
            watch(item, "PointerDown PointerUp PointerCancel PointerClick")
            UI.AddNoTargetWindowGlobalClickListener(function(_, data, window)
                assert(window == nil)
                table.insert(heard, "nothing")
                last.nothing = data
            end))");
    }

    static TouchEventBehaviour& Receiver(std::string_view name) {
        return *Find(name)->GetComponent<TouchEventBehaviour>();
    }

    /// Past the engine, for the time stamps and phases that it would not send.
    static void Queue(int finger, Vector2 position, std::int64_t milliseconds, int phase) {
        // The callback takes positions as fractions of the 1920 by 1080 screen. As phases the
        // tests use 0 to begin, 1 to move, 2 to rest and 3 to lift.
        InputProvider::NativeTouchCallback(finger, position.x / 1920, position.y / 1080, milliseconds, phase,
                                           0.5F);
    }
};

TEST_F(GestureTest, ATapClicksTheItemBetweenTheGlobalEvents) {
    RunLua(R"(for _, event in ipairs({"WillDown", "WillUp", "DidClick"}) do
        Events["AddGlobalPointer" .. event .. "Listener"](function(_, _, window)
            table.insert(heard, event .. ":" .. window.object.name)
        end)
    end)");
    Tap(kOnItem);
    // The click comes before the up events, both for the item and globally. The label is what the
    // finger hits first, but without a receiver it leaves the touch to the item.
    EXPECT_EQ(Heard(),
              "WillDown:item item.PointerDown item.PointerClick DidClick:item WillUp:item item.PointerUp");
    EXPECT_EQ(Receiver("item").FingerNum(), 0);
    EXPECT_TRUE(appLog.Has("[Info] Finger : Raycast obj in list ,/UI/UIRoot/UIRootPanel/list,"
                           "/UI/UIRoot/UIRootPanel/list/item,/UI/UIRoot/UIRootPanel/list/item/label"));
}

TEST_F(GestureTest, EmptySpaceFiresTheNoTargetEvent) {
    Tap(kNowhere);
    EXPECT_EQ(Heard(), "nothing");
    RunLua(R"(local data = last.nothing
              near({1800, 1000, 1, 1, 0}, data.pressPosition.x, data.position.y, data.pressure, data.scale, data.delta.x))");
}

TEST_F(GestureTest, ASwipeCancelsTheItemAndDragsTheList) {
    Touch(0, kOnItem, Began);
    // A move of 9.9 is still a tap and one of 11 is a drag. The item has no drag listener, so the
    // finger changes hands: the item is cancelled and the list holds it from then on.
    Touch(0, kOnItem + Vector2{9.9F, 0}, Moved);
    EXPECT_EQ(Heard(), "item.PointerDown");

    Touch(0, kOnItem + Vector2{11, 0}, Moved);
    EXPECT_EQ(Heard(), "item.PointerCancel list.BeginDrag");
    EXPECT_EQ(Receiver("item").FingerNum(), 0);
    EXPECT_EQ(Receiver("list").FingerNum(), 1);

    Touch(0, kOnItem + Vector2{13, -1}, Moved);
    // From 11 to 13 across and from 0 to -1 down within one step of 0.02 s: 2 / 0.02 = 100 and -1
    // / 0.02 = -50.
    RunLua(
        "local d = last.Drag near({2, -1, 0.02, 100, -50}, d.delta.x, d.delta.y, d.deltaTime, d.xSpeed, d.ySpeed)");
    // A resting finger still reports a drag in each frame, with no delta and no speed. The lift
    // adds no further Drag, although it happens at another place.
    Step();
    RunLua("local d = last.Drag near({0, 213, 0}, d.delta.x, d.position.x, d.xSpeed)");
    Touch(0, kOnItem, Ended);
    EXPECT_EQ(Heard(), "list.Drag list.Drag list.EndDrag list.PointerUp");
}

TEST_F(GestureTest, WithoutADragListenerOnlyThePlaceOfReleaseDecidesTheClick) {
    // With no drag listener left, the item keeps its finger even while that is over the list. The
    // item ends at x = 300, so a release at 290 clicks and one at 310 does not.
    Receiver("list").ClearAllEvents();
    for (const auto& [release, heard] :
         {std::pair(Vector2{290, 200}, "item.PointerDown item.PointerClick item.PointerUp"),
          std::pair(Vector2{310, 200}, "item.PointerDown item.PointerUp")}) {
        Touch(0, kOnItem, Began);
        Touch(0, kOnList, Moved);
        Touch(0, release, Ended);
        EXPECT_EQ(Heard(), heard);
    }
}

TEST_F(GestureTest, AClickGoesToTheNearestAncestorThatWantsIt) {
    // The label now takes the finger but has no click listener. On release it is cancelled and the
    // item receives both the click and the up.
    RunLua(R"(watch(label, "PointerDown PointerCancel PointerUp"))");
    Tap(kOnItem);
    EXPECT_EQ(Heard(), "label.PointerDown label.PointerCancel item.PointerClick item.PointerUp");
}

TEST_F(GestureTest, AHoldLongPressesAndRulesOutClickAndDrag) {
    RunLua(R"(watch(item, "BeginLongPress LongPress EndLongPress CancelLongPress"))");
    Queue(0, kOnItem, 1000, 0);
    // The hold is measured by the time stamps, here 500 ms apart, and not by the frames, of which
    // only two pass.
    Queue(0, kOnItem, 1500, 2);
    Step();
    EXPECT_EQ(Heard(), "item.PointerDown");
    Step();
    EXPECT_EQ(Heard(), "item.BeginLongPress");
    // A move of 50 would be a drag for the list, and the lift on the item would be a click; after
    // the long press has begun, neither is reported.
    Queue(0, kOnItem + Vector2{50, 0}, 1600, 1);
    Queue(0, kOnItem, 1700, 3);
    Step();
    EXPECT_EQ(Heard(), "item.LongPress item.EndLongPress item.PointerUp");

    Touch(0, kOnItem, Began);
    StepFor(0.52);
    Touch(0, kOnItem, Canceled);
    EXPECT_EQ(Heard(), "item.PointerDown item.BeginLongPress item.CancelLongPress item.PointerCancel");
}

TEST_F(GestureTest, ADropReachesEveryTargetUnderTheFingerButTheDraggedTree) {
    // Listening to EndDrag alone is enough to make the item the dragged object, ahead of the list.
    // The inner call makes the bin first, and the lid then covers it completely.
    RunLua(R"(
        watch(item, "EndDrag")
        box("lid", box("bin", nil, 1200, 0, 200, 200), 0, 0, 200, 200)
        for _, target in ipairs({bin, lid, item, label, list}) do
            Events.AddDropListener(target, function(_, _, window, source)
                table.insert(heard, source.object.name .. ">" .. window.object.name)
            end)
        end)");
    // The lid hears of the drop before the bin beneath it. Over the item's own place the item and
    // its label are passed over as part of the dragged tree, which leaves the list. Drops come
    // before EndDrag.
    for (const auto& [release, drops] :
         {std::pair(Vector2{1300, 100}, "item>lid item>bin"), std::pair(kOnItem, "item>list")}) {
        Touch(0, kOnItem, Began);
        Touch(0, kOnList, Moved);
        Touch(0, release, Ended);
        EXPECT_EQ(Heard(), Format("item.PointerDown {0} item.EndDrag item.PointerUp", drops));
    }
}

TEST_F(GestureTest, APinchReportsScaleAndAngleAndLeavesTheLastFingerFreeToDrag) {
    RunLua(R"(watch(list, "BeginZoom Zoom EndZoom CancelZoom") UI.SetSceneObjectZoomEnable(list, true))");
    Touch(0, {600, 500}, Began);
    Touch(0, {500, 500}, Moved);
    EXPECT_EQ(Heard(), "list.BeginDrag");

    // The list holds one finger only, so the second is there just for the zoom.
    Touch(1, {600, 500}, Began);
    Step();
    EXPECT_EQ(Heard(), "nothing list.CancelDrag list.BeginZoom list.Zoom list.BeginZoom");

    // The fingers were 100 apart side by side and are now 200 apart one above the other, so the
    // scale is 2, the angle 90 and the centre (500, 600).
    Touch(1, {500, 700}, Moved);
    RunLua(
        "local d = last.Zoom near({2, 90, 500, 600}, d.scale, d.zoomAngle, d.zoomCentralPos.x, d.zoomCentralPos.y)");
    Tap(kNowhere); // Finger 0 is down already: its second beginning is ignored, and then it is lifted.
    // Just the end is compared, as the number of Zoom events before it does not matter.
    EXPECT_THAT(Heard(), testing::EndsWith("list.EndZoom list.PointerUp"));
    Touch(1, {500, 700}, Ended);
    EXPECT_EQ(Heard(), "");

    Touch(0, {500, 500}, Began);
    Touch(1, {600, 500}, Began);
    Step();
    // Throws away the events of the second pinch's beginning.
    Heard();
    Touch(1, {600, 500}, Canceled);
    Touch(0, {400, 500}, Moved);
    EXPECT_EQ(Heard(), "list.CancelZoom list.BeginDrag");
}

TEST_F(GestureTest, AZoomEndsWhenItsTargetHasLostItsListeners) {
    RunLua(R"(watch(list, "Zoom BeginZoom") UI.SetSceneObjectZoomEnable(list, true)
              watch(item, "BeginZoom") UI.SetSceneObjectZoomEnable(item, true))");
    Queue(0, kOnItem, 0, 0);
    Queue(1, kOnItem + Vector2{20, 0}, 0, 0);
    Step();
    // Both fingers are on the item, the nearer of two zoom targets. Once it has lost its listener
    // the pinch is dropped and must not move on to the list, which would gladly take it.
    Receiver("item").beginZoomEvent.Clear();
    Step(3);
    EXPECT_EQ(Heard(), "item.PointerDown item.PointerCancel");
    EXPECT_TRUE(Receiver("list").ZoomFingerList().empty());
}

TEST_F(GestureTest, AFingerBeyondTheLimitPassesOnToAnAncestor) {
    for (int finger = 0; finger < 3; ++finger) {
        // The first finger fills the item, the second goes to the list, which has no listener for
        // the down and stays silent, and the third finds no receiver with room.
        Touch(finger, kOnItem, Began);
    }
    EXPECT_EQ(Heard(), "item.PointerDown nothing");
    EXPECT_EQ(Receiver("list").FingerNum(), 1);

    RunLua("UI.SetSceneObjectFingerNum(item, 2) UI.SetSceneObjectFingerNum(label, 2)");
    Touch(3, kOnItem, Began);
    EXPECT_EQ(Heard(), "item.PointerDown");
    EXPECT_TRUE(
        appLog.Has("[Warn] UIManager: this object label cant control fingerNum, because it doesnt have "
                   "script TouchEventBehaviour."));
}

TEST_F(GestureTest, ADroppedFingerEndsWithACancelAndThenSaysNothing) {
    Engine::CanvasGroup& group = panel->AddComponent<Engine::CanvasGroup>();
    // The first drop names the list although the item holds the finger, so cancelling has to reach
    // down the tree. The group must come last, because nothing makes it interactable again.
    const std::function<void()> drops[] = {
        [&] { RunLua("UI.CancelTouch(list)"); },
        [&] { RunLua("item:SetActive(false) item:SetActive(true)"); },
        [&] { group.SetInteractable(false); },
    };
    for (const auto& drop : drops) {
        Touch(0, kOnItem, Began);
        drop();
        // The finger is gone at once, before another frame has run.
        EXPECT_EQ(Receiver("item").FingerNum(), 0);
        Step();
        Touch(0, kOnItem, Ended);
        EXPECT_EQ(Heard(), "item.PointerDown item.PointerCancel");
    }
}

TEST_F(GestureTest, AReceiverThatRefusedAFingerDoesNotKeepIt) {
    Receiver("list").canProcessTouch = false;
    Tap(kOnList);
    EXPECT_EQ(Heard(), "nothing");
    EXPECT_EQ(Receiver("list").FingerNum(), 0);
}

TEST_F(GestureTest, StraySamplesAreIgnored) {
    // The first four belong to no finger that is down, -1 and 5 are not phases, and the second 0
    // repeats a beginning. That leaves a single down.
    for (const int phase : {1, 2, 3, 4, -1, 0, 0, 5}) {
        Queue(7, kOnItem, 0, phase);
    }
    Step();
    EXPECT_EQ(Heard(), "item.PointerDown");
}

TEST_F(GestureTest, EnterAndExitComeFromTheEngine) {
    RunLua(R"(watch(label, "PointerEnter PointerExit"))");
    Touch(0, kOnList, Began);
    Touch(0, kOnItem, Moved);
    Touch(0, kOnList, Moved);
    EXPECT_EQ(Heard(), "label.PointerEnter list.BeginDrag label.PointerExit list.Drag");
    // The press position stays where the finger came down, at x = 700. The scale is 0 here, unlike
    // the 1 in the payload for empty space.
    RunLua(
        "near({200, 700, 0}, last.PointerEnter.position.x, last.PointerEnter.pressPosition.x, last.PointerEnter.scale)");
}

} // namespace

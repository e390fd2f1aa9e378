/*
 * Drives a radio group of toggles by taps, calls, component switches and an animation, and checks
 * what is reported and which marks show. Lua listeners add a name with + or - to a list for each
 * report, and Heard() gives what has come in since it was last asked. The order of the reports is
 * part of the checks: when the choice moves within the group, the toggle that goes off is heard
 * before the one that comes on.
 */
#include "base/format.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "ui/widgets/mirv_toggle.h"
#include "ui/widgets/widget_test.h"

#include <gmock/gmock.h>

namespace {

using namespace Quarlow;
using namespace Quarlow::UI::UIWrap;
using testing::ElementsAre;

/// A radio group of the toggles A, B and C, of which A is on.
class ToggleTest : public Testing::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        const auto toggle = [](std::string_view name, int x, std::string_view on) {
            // Doubled braces come out single, which leaves {0} to {2} as the places to fill in.
            return Format(R"({{"name": "{0}", "components": {{
                "Engine.RectTransform": {{"anchoredPosition": [{1}, 0]}}, "Engine.UIImage": {{}},
                "Quarlow.UI.UIWrap.MirvToggle": {{"m_Group": "..", "graphic": "Mark", "m_IsOn": {2}}}}},
                "children": [{{"name": "Mark", "components": {{"Engine.UIImage": {{}}}}}}]}})",
                          name, x, on);
        };
        Add(R"({"name": "Radio", "components": {"Engine.RectTransform": {}, "Quarlow.UI.UIWrap.MirvToggleGroup": {}},
                "children": [)" +
            toggle("A", -200, "true") + "," + toggle("B", 0, "false") + "," + toggle("C", 200, "false") +
            "]}");
        group = Get<MirvToggleGroup>("Radio");
        a = Get<MirvToggle>("Radio/A");
        b = Get<MirvToggle>("Radio/B");
        c = Get<MirvToggle>("Radio/C");
        RunLua(R"(
            Toggle = Families.ToggleStaticFunctions
            for name in ("ABC"):gmatch(".") do
                _G[name] = find("Radio/" .. name)
                Events.AddValueChangedListener(_G[name], function(_, on, window)
                    assert(window.type == "MirvToggle")
                    table.insert(heard, name .. (on and "+" or "-"))
                end)
            end)");
        Step();
    }

    static bool ShowsMark(Ref<MirvToggle> toggle) {
        // A mark in mid-fade is active but not opaque and does not count, hence the steps of kFade
        // before some checks.
        return toggle->graphic->Owner().ActiveSelf() && toggle->graphic->Tint().a == 1;
    }

    Ref<MirvToggleGroup> group;
    Ref<MirvToggle> a, b, c;
};

TEST_F(ToggleTest, ARadioGroupReportsTheOldChoiceBeforeTheNew) {
    Tap(b->OwnerRef());
    EXPECT_EQ(Heard(), "A- B+");
    Step(kFade);
    EXPECT_TRUE(ShowsMark(b) && !ShowsMark(a) && !ShowsMark(c));
    // Nothing from here to the next check is reported: B is on already and may not be switched
    // off, and C ignores taps once it is not interactable.
    Tap(b->OwnerRef());
    RunLua(R"(Toggle.SetIsOnType(B, true)
              Toggle.SetInteractable(C, false)
              assert(Toggle.GetIsOnType(B) and Toggle.IsInteractable(B) and not Toggle.IsInteractable(C)))");
    Tap(c->OwnerRef());
    EXPECT_EQ(Heard(), "");

    group->allowSwitchOff = true;
    Tap(b->OwnerRef());
    EXPECT_EQ(Heard(), "B-");
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, AToggleThatItsGroupKeepsOnKeepsItsMark) {
    // A is the one toggle on and the group does not allow none, so A stays on and reports that.
    // SetAllTogglesOff is not bound by this rule and leaves the setting as it was.
    RunLua("Toggle.SetIsOnType(A, false)");
    EXPECT_EQ(Heard(), "A+");
    EXPECT_TRUE(ShowsMark(a));

    group->SetAllTogglesOff();
    EXPECT_EQ(Heard(), "A-");
    EXPECT_FALSE(group->allowSwitchOff || ShowsMark(a));
}

TEST_F(ToggleTest, EnablingRejoinsTheGroupSilentlyButANewGroupIsTold) {
    a->SetEnabled(false);
    EXPECT_THROW(group->NotifyToggleOn(a), ArgumentError);
    // A is disabled and so out of the group, which leaves it on when B comes on. After rejoining
    // it stands behind B in the list.
    b->SetIsOn(true);
    a->SetEnabled(true);
    EXPECT_THAT(group->ActiveToggles(), ElementsAre(b, a));
    EXPECT_EQ(Heard(), "B+");

    c->SetGroup(nullptr);
    // Outside the group C disturbs neither of the others; joining while on turns B and A off, in
    // the order of the list.
    c->SetIsOn(true);
    c->SetGroup(group);
    EXPECT_EQ(Heard(), "C+ B- A-");

    // Those that left leave gaps in the group's list, which it closes once they are as many as the rest.
    a->SetEnabled(false);
    b->SetEnabled(false);
    a->SetIsOn(true);
    b->SetIsOn(true);
    a->SetEnabled(true);
    b->SetEnabled(true);
    c->SetEnabled(false);
    // Drops the reports of the changes made so far. A rejoined before B, so they go off in that
    // order; C is on but disabled, and is left out.
    Heard();
    group->SetAllTogglesOff();
    EXPECT_EQ(Heard(), "A- B-");
}

TEST_F(ToggleTest, AListenersOwnChoiceWins) {
    group->allowSwitchOff = true;
    // Tapping B turns A off, whose listener picks C while that change is still under way. The
    // nested choice has to stand, and B must end up off.
    RunLua("Events.AddValueChangedListener(A, function() Toggle.SetIsOnType(C, true) end)");
    Tap(b->OwnerRef());
    Step(kFade);
    EXPECT_THAT(group->ActiveToggles(), ElementsAre(c));
    EXPECT_TRUE(ShowsMark(c) && !ShowsMark(b));
}

TEST_F(ToggleTest, AListenerMayDestroyTheGroupWhileItNotifies) {
    // Destroying the group's object takes its children along, B among them, in the middle of B's
    // own change; B still has to report.
    a->valueChanged.Subscribe([&](bool, const LuaTable&) { Engine::DestroyImmediate(group->OwnerRef()); });
    b->SetIsOn(true);
    EXPECT_EQ(Heard(), "A- B+");
}

TEST_F(ToggleTest, AnAnimatedStateIsReported) {
    // The curve sets the field m_IsOn without a call to SetIsOn by the test, and the change must
    // still reach the group and the listeners.
    b->Owner().AddComponent<Engine::Animator>().SetController(
        Engine::ReadAsset<Engine::AnimatorController>(R"({
        "layers": [{"states": [{"name": "On", "clip": {"curves": [
            {"component": "Quarlow.UI.UIWrap.MirvToggle", "field": "m_IsOn", "keys": [[0, 1]]}]}}]}]})"));
    Step(kFade + 1);
    EXPECT_EQ(Heard(), "A- B+");
}

TEST_F(ToggleTest, ListenersNeedAToggleAndOutlastIt) {
    RunLua(R"(
        local radio = find("Radio")
        assert(Events.AddValueChangedListener(radio, print) == 0 and not radio:GetComponent("MirvToggle"))
        Events.RemoveValueChangedListener(A, 1))");
    // Handles are not tied to one toggle: a handle got from C can be given back through A after C
    // is destroyed. Handle 1, removed above, was A's own listener, so A going off is not heard
    // below.
    const int handle = c->valueChanged.Subscribe(nullptr);
    Engine::Destroy(c->OwnerRef());
    Tap(b->OwnerRef());
    EXPECT_EQ(Heard(), "B+");
    EXPECT_TRUE(a->valueChanged.Unsubscribe(handle));
}

} // namespace

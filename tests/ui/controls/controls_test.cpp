/*
 * Builds the stock controls through MirvControls and checks what comes out. One test puts a list
 * of creation functions through the same name and size checks; the other disables a button to see
 * its tint, then places a toggle under the panel and switches it off with a tap. SetUp registers
 * the window types before a control is made.
 */
#include "engine/toolkit/layout/rect_transform.h"
#include "ui/controls/mirv_controls.h"
#include "ui/manager/window_type.h"
#include "ui/ui_test.h"
#include "ui/widgets/mirv_button.h"
#include "ui/widgets/mirv_toggle.h"

namespace {

using namespace Quarlow;
using Engine::RectTransform;
using UI::MirvControls::MirvControls;

class ControlsTest : public Testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        RegisterWindowTypes();
    }
};

TEST_F(ControlsTest, EachElementIsARootOfTheDefaultSizeNamedAfterItsWindowType) {
    for (const auto create :
         {MirvControls::CreateMirvButton, MirvControls::CreateMirvToggle, MirvControls::CreateEffect,
          MirvControls::CreateLive2D, MirvControls::CreateModel, MirvControls::CreateMesh,
          MirvControls::CreateCurrencyText, MirvControls::CreateCurrencyRichText}) {
        const SceneObject& root = create({});
        EXPECT_EQ(root.Path(), UI::GetLuaWindowType(root));
        EXPECT_EQ(RectTransform::Of(root)->Rect().Size(), (Vector2{160, 30})) << root.Name();
    }
}

TEST_F(ControlsTest, TheButtonAndTheToggleWorkAsTheyCome) {
    SceneObject& button = MirvControls::CreateMirvButton({});
    button.GetComponent<UI::UIWrap::MirvButton>()->SetInteractable(false);
    const Ref<SceneObject> root = MirvControls::CreateMirvToggle({});
    root->SetParent(panel, false);
    StepFor(0.2);
    EXPECT_EQ(button.GetComponent<Engine::Graphic>()->Tint(), (Color{0.521F, 0.521F, 0.521F}));

    const auto toggle = root->GetComponent<UI::UIWrap::MirvToggle>();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(toggle->graphic->Owner().Name(), "Checkmark");
    // With the origin in the middle of the 160 by 30 root, its left edge is at -80 and its top at
    // 15, so this point lies 10 in from both.
    EXPECT_EQ(root->FindChild("Background")->GetTransform().LocalPosition(), (Vector3{-70, 5, 0}));
    Tap(toggle->graphic->OwnerRef());
    EXPECT_FALSE(toggle->IsOn());
}

} // namespace

/*
 * Changes the backdrop's object, its animator, the UI manager's modal flag and the main camera
 * together. `Appear` remembers the camera that it switches off, and `Disappear` switches that one
 * on again. While the object is active, the frame callback turns the listed transforms.
 */
#include "app/extras/ui_back_switch.h"

#include "app/cameras/global_cameras.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "ui/manager/ui_manager.h"

namespace Quarlow {

using Engine::Animator;

Description<UIBackSwitch> UIBackSwitch::Describe() {
    return Engine::Declare<UIBackSwitch, Component>("Quarlow.UIBackSwitch")
        .Field("rotateTransformList", &UIBackSwitch::rotateTransformList)
        .Field("angleSpeed", &UIBackSwitch::angleSpeed)
        .Field("axis", &UIBackSwitch::axis);
}

void UIBackSwitch::Appear() {
    Owner().SetActive(true);
    UI::UIManager::SetUIModalBackActive(true);
    Fire("Appear");
    closedMainCamera_ = GlobalCameras::GetCamera("Main");
    if (closedMainCamera_) {
        closedMainCamera_->Owner().SetActive(false);
    }
}

void UIBackSwitch::Disappear() {
    // `CancelDisappear` resets the two triggers but not the integer, so the colour stays 0 until
    // it is set again.
    if (const Ref<Animator> animator = Owner().GetComponent<Animator>()) {
        animator->SetTrigger("Close");
        animator->SetTrigger("ColorFade");
        animator->SetInteger("Color", 0);
    }
    // Null when no main camera was found at the last appearance; there is then nothing to switch
    // on.
    if (closedMainCamera_) {
        closedMainCamera_->Owner().SetActive(true);
    }
    Owner().SetActive(false);
    UI::UIManager::SetUIModalBackActive(false);
}

void UIBackSwitch::CancelDisappear() {
    if (const Ref<Animator> animator = Owner().GetComponent<Animator>()) {
        animator->ResetTrigger("Close");
        animator->ResetTrigger("ColorFade");
    }
    Appear();
}

void UIBackSwitch::StartSwitch() {
    Fire("Switch");
}

void UIBackSwitch::OnWake() {
    Owner().KeepAcrossScenes();
}

void UIBackSwitch::OnFrame() {
    // Scaled by the frame's length, so the speed does not depend on the frame rate: 90 degrees per
    // second over 0.02 seconds gives 1.8 degrees.
    const Quaternion turn = Quaternion::AngleAxis(angleSpeed * Time::DeltaTime(), axis);
    for (const Ref<Transform> transform : rotateTransformList) {
        if (transform) {
            // With the turn on the left, the axis is a world axis; on the right it would be the
            // transform's own.
            transform->SetRotation(turn * transform->Rotation());
        }
    }
}

void UIBackSwitch::Fire(std::string_view trigger) {
    if (const Ref<Animator> animator = Owner().GetComponent<Animator>()) {
        animator->SetTrigger(trigger);
    }
}

} // namespace Quarlow

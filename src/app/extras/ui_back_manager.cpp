/*
 * Turns script calls into calls on one backdrop's switch component and animator. `Init` sets both
 * references, and a later `Init` replaces them.
 */
#include "app/extras/ui_back_manager.h"

#include "app/extras/ui_back_switch.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

#include <optional>

namespace Quarlow {
namespace {

Ref<UIBackSwitch> backSwitch;
Ref<Engine::Animator> backAnimator;
/// The frame of the last request to close.
std::optional<std::int64_t> closingFrame;

} // namespace

void UIBackManager::Init(Ref<SceneObject> uiBack, float xScale, float yScale, float zScale) {
    backSwitch = uiBack->GetComponent<UIBackSwitch>();
    backAnimator = uiBack->GetComponent<Engine::Animator>();
    uiBack->SetActive(false);
    uiBack->GetTransform().SetLocalScale({xScale, yScale, zScale});
}

void UIBackManager::SetUIBackActive(bool flag) {
    if (!backSwitch) {
        return;
    }
    if (!flag) {
        // Noted because `Disappear` deactivates the object at once, after which `ActiveSelf` no
        // longer tells that the backdrop was showing.
        closingFrame = Time::FrameCount();
        backSwitch->Disappear();
        return;
    }
    // After a close in frame 100, an opening in frame 100 plays the switch transition, while one
    // in frame 101 only appears.
    if (backSwitch->Owner().ActiveSelf() || closingFrame == Time::FrameCount()) {
        backSwitch->CancelDisappear();
        SwitchToNext();
    }
    backSwitch->Appear();
}

void UIBackManager::SwitchToNext() {
    if (backSwitch) {
        backSwitch->StartSwitch();
    }
}

void UIBackManager::SetUIModalBackColor(int colorIndex) {
    if (backAnimator) {
        backAnimator->SetInteger("Color", colorIndex);
    }
}

} // namespace Quarlow

/*
 * Gives a figure's look controller a point to look at, taken from the pointer's place in the UI
 * camera's view. Zero, the middle of the view, stands for looking ahead.
 */
#include "ui/figures/look_at_mouse_target.h"

#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"
#include "engine/toolkit/input/input.h"
#include "ui/manager/ui_manager.h"

namespace Quarlow::UI::Live2D {

using Engine::Input;

Description<LookAtMouseTarget> LookAtMouseTarget::Describe() {
    return Engine::Declare<LookAtMouseTarget, FigureLookTarget>("Quarlow.UI.Live2D.LookAtMouseTarget")
        .Field("alwaysFollowMouse", &LookAtMouseTarget::alwaysFollowMouse)
        .Field("isTargetEnabled", &LookAtMouseTarget::isTargetEnabled);
}

Vector3 LookAtMouseTarget::GetPosition() const {
    const Ref<Engine::Camera> camera = UIManager::UICamera();
    if (!camera || (!alwaysFollowMouse && !Input::PointerHeld())) {
        return Vector3::Zero();
    }
    // Maps 0..1 to -1..1 on each axis: a viewport point of (0.5, 0.5) becomes (0, 0), and (1, 0)
    // becomes (1, -1).
    return camera->ScreenToViewportPoint(ToVector3(Input::PointerPosition())) * 2 - Vector3::One();
}

} // namespace Quarlow::UI::Live2D

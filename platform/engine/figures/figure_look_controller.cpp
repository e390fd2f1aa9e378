/*
 * Shifts a figure's eyes after the look target on the same object, and back to rest when there is
 * none.
 */
#include "engine/figures/figure_look_controller.h"

#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"

namespace Engine {

Description<FigureLookTarget> FigureLookTarget::Describe() {
    return Declare<FigureLookTarget, Component>("Engine.FigureLookTarget");
}

Description<FigureLookController> FigureLookController::Describe() {
    return Declare<FigureLookController, Component>("Engine.FigureLookController")
        .Field("eyes", &FigureLookController::eyes)
        .Field("reach", &FigureLookController::reach)
        .Field("shift", &FigureLookController::shift_)
        .OnePerObject();
}

void FigureLookController::OnLateFrame() {
    const Ref<FigureLookTarget> target = Owner().GetComponent<FigureLookTarget>();
    const Vector2 direction = target && target->IsActive() ? target->GetPosition().Xy() : Vector2();
    // Each axis is clamped before scaling: direction (2, -0.5) with reach (0.1, 0.2) gives the
    // shift (0.1, -0.1).
    const Vector2 shift = Scale(Max(-Vector2::One(), Min(direction, Vector2::One())), reach);
    if (eyes && shift != shift_) {
        Transform& pose = eyes->GetTransform();
        // Only the change is added, so a move made by other code is kept: going from 0.1 to 0.04
        // moves the eyes by -0.06.
        pose.SetLocalPosition(pose.LocalPosition() + ToVector3(shift - std::exchange(shift_, shift)));
    }
}

} // namespace Engine

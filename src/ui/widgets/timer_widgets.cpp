/*
 * Adds up scaled frame time in a component and removes that component once the sum reaches its
 * limit. One derived type registers nothing but its name, as its own behaviour is a destroy hook;
 * the other turns its transform each frame, then hands the frame to the base clock.
 */
#include "ui/widgets/timer_widgets.h"

#include "engine/scene/declaration.h"
#include "engine/scene/time.h"

namespace Quarlow::G7::Widgets {

Description<TimerWidget> TimerWidget::Describe() {
    return Engine::Declare<TimerWidget, Component>("Quarlow.G7.Widgets.TimerWidget")
        .Field("totalTime", &TimerWidget::totalTime);
}

void TimerWidget::OnFrame() {
    timer_ += Time::DeltaTime();
    if (totalTime <= timer_) {
        Engine::Destroy(this);
    }
}

Description<TimerDestroy> TimerDestroy::Describe() {
    return Engine::Declare<TimerDestroy, TimerWidget>("Quarlow.G7.Widgets.TimerDestroy");
}

Description<TimerRotate> TimerRotate::Describe() {
    return Engine::Declare<TimerRotate, TimerWidget>("Quarlow.G7.Widgets.TimerRotate")
        .Field("angleSpeed", &TimerRotate::angleSpeed)
        .Field("axis", &TimerRotate::axis)
        .Field("space", &TimerRotate::space);
}

void TimerRotate::OnFrame() {
    const Quaternion turn = Quaternion::AngleAxis(angleSpeed * Time::DeltaTime(), axis);
    Transform& transform = GetTransform();
    // The order of the product picks the axes: the turn goes on the right for the object's own
    // axes, on the left for the world's.
    if (space == Engine::Space::Self) {
        transform.SetLocalRotation(transform.LocalRotation() * turn);
    } else {
        transform.SetRotation(turn * transform.Rotation());
    }
    // The override replaces the base's, so without this call the clock would stand still.
    TimerWidget::OnFrame();
}

} // namespace Quarlow::G7::Widgets

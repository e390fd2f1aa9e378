/*
 * Ties a value to the place of a handle along a bar, both ways. Setting the value moves the handle
 * through its anchors, and dragging turns the pointer's place into a value that goes through the
 * same setter. Places and lengths are fractions of the bar, and the handle's start covers only
 * what its length leaves free.
 */
#include "engine/toolkit/widgets/bars.h"

#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"

namespace Engine {

Description<BarWidget> BarWidget::Describe() {
    // Each subclass declares "value", after the fields that set its range.
    return Declare<BarWidget, Widget>("Engine.BarWidget")
        .Field("direction", &BarWidget::direction_)
        .Field("handle", &BarWidget::handle);
}

void BarWidget::SetValue(float value) {
    const Range range = ValueRange();
    value = Clamp(value, range.min, range.max);
    // The clamped value is compared with the old one, so pushing past an end again emits nothing.
    // The handle moves first, so listeners find it in place.
    if (std::exchange(value_, value) != value) {
        PlaceHandle();
        valueChanged.Emit(value);
    }
}

void BarWidget::SetDirection(BarDirection direction) {
    direction_ = direction;
    PlaceHandle();
}

// At half the range, a handle of length 0.2 starts at 0.5 * 0.8 = 0.4, and its anchors span 0.4 to
// 0.6.
void BarWidget::PlaceHandle() const {
    if (handle) {
        const Rect anchors =
            PartAlong({0, 0, 1, 1}, direction_, HandleStart(), HandleStart() + HandleLength());
        handle->SetAnchorMin(anchors.Min());
        handle->SetAnchorMax(anchors.Max());
    }
}

void BarWidget::OnPointerDown(const PointerEventData& data) {
    if (const std::optional<float> place = PlaceOf(data)) {
        // The grip is where on the handle the pointer took hold. The drag subtracts it, so the
        // handle does not jump.
        grip_ = *place - HandleStart();
        if (grip_ < 0 || grip_ > HandleLength()) { // Beside the handle, which comes to the finger.
            grip_ = HandleLength() / 2;
            OnPointerDrag(data);
        }
    }
}

void BarWidget::OnPointerDrag(const PointerEventData& data) {
    const float travel = 1 - HandleLength();
    // A handle that fills the bar has no travel, and the test avoids dividing by zero. With length
    // 0.2, grip 0.1 and place 0.7, the value lies at 0.6 / 0.8 = 0.75 of the range.
    if (const std::optional<float> place = PlaceOf(data); place && travel > 0 && TakesInput()) {
        SetValue(Lerp(ValueRange().min, ValueRange().max, (*place - grip_) / travel));
    }
}

float BarWidget::HandleStart() const {
    return InverseLerp(ValueRange().min, ValueRange().max, value_) * (1 - HandleLength());
}

std::optional<float> BarWidget::PlaceOf(const PointerEventData& data) const {
    const Ref<RectTransform> bar = RectTransform::Of(Owner());
    const std::optional<Vector2> point = bar->ScreenPointToLocalPoint(data.position, data.pressCamera.Get());
    return point ? std::optional(FractionAlong(bar->Rect(), direction_, *point)) : std::nullopt;
}

Description<Slider> Slider::Describe() {
    // SetValue clamps to the range of the moment, so a value set before the limits would be cut to
    // the old ones.
    return Declare<Slider, BarWidget>("Engine.Slider")
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::Value, &Slider::SetValue);
}

Description<ScrollBar> ScrollBar::Describe() {
    return Declare<ScrollBar, BarWidget>("Engine.ScrollBar")
        .Field("size", &ScrollBar::Size, &ScrollBar::SetSize)
        .Field("value", &ScrollBar::Value, &ScrollBar::SetValue);
}

// The value stays as it is, but the handle's start depends on its length, so it is placed again.
void ScrollBar::SetSize(float size) {
    size_ = Clamp01(size);
    PlaceHandle();
}

} // namespace Engine

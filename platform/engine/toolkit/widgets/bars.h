#pragma once

#include "engine/toolkit/layout/bar_direction.h"
#include "engine/toolkit/layout/rect_transform.h"
#include "engine/toolkit/widgets/widget.h"

namespace Engine {

/// A value that a finger drags along the widget's rectangle.
class BarWidget : public Widget, public DragHandler {
public:
    static Description<BarWidget> Describe();

    /// Kept within the bar's range.
    float Value() const { return value_; }
    void SetValue(float value);
    BarDirection Direction() const { return direction_; }
    void SetDirection(BarDirection direction);

    /// Its anchors are set to show the value within its parent. May be null.
    Ref<RectTransform> handle;
    Signal<float> valueChanged;

protected:
    struct Range {
        float min = 0;
        float max = 1;
    };

    virtual Range ValueRange() const { return {}; }
    /// As a fraction of the bar's.
    virtual float HandleLength() const { return 0; }
    void PlaceHandle() const;

private:
    void OnEnable() override { PlaceHandle(); }
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerDrag(const PointerEventData& data) override;

    /// These are fractions of the way along the bar.
    float HandleStart() const;
    std::optional<float> PlaceOf(const PointerEventData& data) const;

    float value_ = 0;
    BarDirection direction_ = BarDirection::LeftToRight;
    /// From the handle's start to the finger that holds it.
    float grip_ = 0;
};

class Slider : public BarWidget {
public:
    static Description<Slider> Describe();

    /// A change takes effect with the next value that is set.
    float minValue = 0;
    float maxValue = 1;

private:
    Range ValueRange() const override { return {minValue, maxValue}; }
};

/// Its value runs from 0 to 1.
class ScrollBar : public BarWidget {
public:
    static Description<ScrollBar> Describe();

    /// The handle's share of the bar, kept within 0 to 1.
    float Size() const { return size_; }
    void SetSize(float size);

private:
    float HandleLength() const override { return size_; }

    float size_ = 0.2F;
};

} // namespace Engine

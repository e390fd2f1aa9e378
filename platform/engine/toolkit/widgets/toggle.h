#pragma once

#include "engine/toolkit/canvas/graphic.h"
#include "engine/toolkit/widgets/widget.h"

namespace Engine {

class Toggle : public Widget, public ClickHandler, public SubmitHandler {
public:
    static Description<Toggle> Describe();

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);

    /// Transparent while the toggle is off. May be null.
    Ref<Graphic> checkMark;
    Signal<bool> valueChanged;

private:
    void OnEnable() override { ShowMark(); }
    void OnPointerClick(const PointerEventData&) override { OnSubmit(); }
    void OnSubmit() override;
    void ShowMark() const;

    bool isOn_ = false;
};

} // namespace Engine

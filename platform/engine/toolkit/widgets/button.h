#pragma once

#include "engine/toolkit/widgets/widget.h"

namespace Engine {

class Button : public Widget, public ClickHandler, public SubmitHandler {
public:
    static Description<Button> Describe();

    Signal<> clicked;

private:
    void OnPointerClick(const PointerEventData&) override { OnSubmit(); }
    void OnSubmit() override;
};

} // namespace Engine

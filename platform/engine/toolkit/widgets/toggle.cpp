#include "engine/toolkit/widgets/toggle.h"

#include "engine/scene/declaration.h"

namespace Engine {

Description<Toggle> Toggle::Describe() {
    return Declare<Toggle, Widget>("Engine.Toggle")
        .Field("isOn", &Toggle::IsOn, &Toggle::SetIsOn)
        .Field("checkMark", &Toggle::checkMark);
}

void Toggle::SetIsOn(bool on) {
    if (std::exchange(isOn_, on) != on) {
        ShowMark();
        valueChanged.Emit(on);
    }
}

void Toggle::OnSubmit() {
    if (TakesInput()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::ShowMark() const {
    if (checkMark) {
        checkMark->CrossFadeAlpha(isOn_ ? 1 : 0, 0);
    }
}

} // namespace Engine

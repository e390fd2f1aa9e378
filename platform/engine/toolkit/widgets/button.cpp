#include "engine/toolkit/widgets/button.h"

#include "engine/scene/declaration.h"

namespace Engine {

Description<Button> Button::Describe() {
    return Declare<Button, Widget>("Engine.Button");
}

void Button::OnSubmit() {
    if (TakesInput()) {
        clicked.Emit();
    }
}

} // namespace Engine

/*
 * Declares the outline's colour and width as fields of a component.
 */
#include "engine/toolkit/text/outline.h"

#include "engine/scene/declaration.h"

namespace Engine {

Description<Outline> Outline::Describe() {
    return Declare<Outline, Component>("Engine.Outline")
        .Field("color", &Outline::color)
        .Field("width", &Outline::width);
}

} // namespace Engine

#pragma once

#include "base/math/color.h"
#include "engine/scene/component.h"

namespace Engine {

/// The outline of the glyphs of the text on its object. It is only stored.
class Outline : public Component {
public:
    static Description<Outline> Describe();

    Color color{0, 0, 0, 0.5F};
    /// In local units.
    float width = 1;
};

} // namespace Engine

#pragma once

#include "base/math/color.h"
#include "engine/scene/component.h"

namespace Engine {

/// Only stored: nothing is lit.
class Light final : public Component {
public:
    static Description<Light> Describe();

    Color color = Color::White();
    float intensity = 1;
    /// World units.
    float range = 10;
};

} // namespace Engine

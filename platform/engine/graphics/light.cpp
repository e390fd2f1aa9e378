/*
 * Declares the light's three fields under its type name and allows one light to an object.
 */
#include "engine/graphics/light.h"

#include "engine/scene/declaration.h"

namespace Engine {

Description<Light> Light::Describe() {
    return Declare<Light, Component>("Engine.Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .OnePerObject();
}

} // namespace Engine

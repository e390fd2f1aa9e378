#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// Gives a new object the components of a list, although its transform is there already and adding one
/// component may add others that the list names later.
class ComponentClaims {
public:
    explicit ComponentClaims(SceneObject& object) : object_(object) {}

    /// A component of exactly that type which no earlier call returned, added if there is none.
    Component& Claim(const TypeInfo& type);

private:
    SceneObject& object_;
    std::vector<Ref<Component>> claimed_;
};

} // namespace Engine

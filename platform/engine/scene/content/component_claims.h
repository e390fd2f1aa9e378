#pragma once

#include "engine/scene/scene_object.h"

#include <unordered_map>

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
    /// Of each type, the place in the object's components from which the next claim looks. The claimed
    /// components of a type come before its unclaimed ones, so a list of many costs what it holds.
    std::unordered_map<const TypeInfo*, std::size_t> next_;
};

} // namespace Engine

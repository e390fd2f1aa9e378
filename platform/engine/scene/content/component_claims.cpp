#include "engine/scene/content/component_claims.h"

#include <span>

namespace Engine {

Component& ComponentClaims::Claim(const TypeInfo& type) {
    std::size_t& next = next_[&type];
    const std::span<const Ref<Component>> components = object_.Components();
    for (; next < components.size(); ++next) {
        if (&components[next]->Type() == &type) {
            return *components[next++];
        }
    }
    // It comes last, after any that it requires.
    Component& added = object_.AddComponent(type);
    next = object_.Components().size();
    return added;
}

} // namespace Engine

#include "engine/scene/content/component_claims.h"

#include <algorithm>

namespace Engine {

Component& ComponentClaims::Claim(const TypeInfo& type) {
    for (Ref<Component> component : object_.Components()) {
        if (&component->Type() == &type && std::ranges::find(claimed_, component) == claimed_.end()) {
            return *claimed_.emplace_back(component);
        }
    }
    return *claimed_.emplace_back(object_.AddComponent(type));
}

} // namespace Engine

#pragma once

#include "engine/scene/ref.h"

#include <string_view>

namespace Engine {

/// Finds the assets and templates that a content file refers to.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;

    /// An object of that type or a subclass, which the resolver keeps alive; a template is its root
    /// `SceneObject`. Raises for an address that is wrong, which fails the referring file. Null leaves the
    /// field empty instead, for a target that is merely out of reach, as in a bundle that failed to load.
    virtual AssetRef<Object> Resolve(std::string_view address, const TypeInfo& type) = 0;
};

} // namespace Engine

#pragma once

#include "core/helpers/scene_object_helper.h"
#include "engine/scene/scene_object.h"

#include <vector>

namespace Quarlow::Tools {

/// Walks over scene trees, inactive objects included. A null object raises.
class SceneObjectHelper : private Common::SceneObjectHelper {
public:
    using Common::SceneObjectHelper::HandleSceneObjectRecursion;
    using Common::SceneObjectHelper::TraverseChildren;

    /// The first `T` of each object that has one: the object itself and then its descendants, depth first.
    template <class T>
    static std::vector<Ref<T>> GetComponentsInChildrenRecursively(Ref<SceneObject> object) {
        std::vector<Ref<T>> found;
        HandleSceneObjectRecursion(object, [&found](const SceneObject& visited) {
            if (const Ref<T> component = visited.GetComponent<T>()) {
                found.push_back(component);
            }
        });
        return found;
    }
};

} // namespace Quarlow::Tools

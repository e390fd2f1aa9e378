#pragma once

#include "core/vocabulary.h"

#include <functional>
#include <string>

namespace Quarlow::Common {

/// Naming, walking and destroying scene trees. Except in `DestroyObject`, a null object raises.
class SceneObjectHelper {
public:
    /// It may change the tree: the rest of the walk sees the change.
    using Action = std::function<void(SceneObject&)>;

    /// "Canvas/Panel/Button".
    static std::string GetTransformPath(Ref<SceneObject> object);

    /// The object and then its descendants, depth first.
    static void HandleSceneObjectRecursion(Ref<SceneObject> object, const Action& action);
    /// The direct children only.
    static void TraverseChildren(Ref<SceneObject> object, const Action& action);

    /// Drops every listener in the object's tree, inactive parts included.
    static void ClearAllEvents(SceneObject& object);
    /// Drops those listeners now, and destroys the object at the end of the frame. Ignores a null object.
    static void DestroyObject(Ref<SceneObject> object);
};

} // namespace Quarlow::Common

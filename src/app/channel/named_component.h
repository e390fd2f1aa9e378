#pragma once

#include "core/vocabulary.h"
#include "engine/scene/scene_object.h"

namespace Quarlow {

/// The `T` on the active scene object of that name. The object and the component are made where they are
/// missing.
template <class T>
T& FindOrCreateNamed(const std::string& objectName) {
    const Ref<SceneObject> found = SceneObject::Find(objectName);
    return (found ? *found : SceneObject::Create(objectName)).GetOrAddComponent<T>();
}

} // namespace Quarlow

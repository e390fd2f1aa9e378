/*
 * Looks up an object by name among a parent's children or a scene's roots, through an index that
 * is made anew when the number of objects differs from the one indexed.
 */
#include "engine/scene/content/object_names.h"

#include "engine/scene/scene_object.h"

#include <span>

namespace Engine {
Ref<SceneObject> ObjectNames::Find(Ref<SceneObject> parent, std::string_view name) {
    if (!parent && !roots_) {
        return nullptr;
    }
    const std::span<const Ref<SceneObject>> objects = parent ? parent->Children() : std::span(*roots_);
    Level& level = parent ? levels_[parent] : rootLevel_;
    if (level.indexed != objects.size()) {
        level.byName.clear();
        for (const Ref<SceneObject> object : objects) {
            // Leaves an existing entry alone, so the first of several namesakes wins.
            level.byName.try_emplace(object->Name(), object);
        }
        level.indexed = objects.size();
    }
    const auto found = level.byName.find(name);
    return found == level.byName.end() ? nullptr : found->second;
}

} // namespace Engine

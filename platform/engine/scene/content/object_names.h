#pragma once

#include "base/ordered_table.h"
#include "engine/scene/ref.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class SceneObject;

/// Finds an object by name one level down, as a step of a path in a content file does: the first child of
/// that name, or the first root of a scene. The children of each object are indexed when a step first looks
/// among them, and again once their number changes, so that the paths of a file cost what their steps do
/// however many siblings they pass over. Serves one reading of a tree, during which no object is renamed or
/// moved.
class ObjectNames {
public:
    /// The roots of a scene; null for a template, which has none to look among.
    explicit ObjectNames(const std::vector<Ref<SceneObject>>* roots) : roots_(roots) {}

    /// A null `parent` stands for the level above the roots. Null when there is no such object.
    Ref<SceneObject> Find(Ref<SceneObject> parent, std::string_view name);

private:
    struct Level {
        /// The first object of each name.
        std::unordered_map<std::string, Ref<SceneObject>, Base::KeyHash<std::string>, std::equal_to<>> byName;
        /// How many objects the level had when it was indexed.
        std::size_t indexed = 0;
    };

    const std::vector<Ref<SceneObject>>* roots_;
    Level rootLevel_;
    std::unordered_map<Ref<SceneObject>, Level> levels_;
};

} // namespace Engine

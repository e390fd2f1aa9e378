#pragma once

#include "base/ordered_table.h"
#include "engine/scene/scene_object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Answers many "a/b" paths below the objects of a tree as `SceneObject::FindChild` would, reading the
/// children of each object at most once, so that n paths among n siblings cost n rather than n squared. It
/// starts over whenever the hierarchy changes, so it may be kept from one frame to the next.
class TreeLookup {
public:
    /// Null when the object is dead or has nothing at that path.
    Ref<SceneObject> Find(Ref<SceneObject> from, std::string_view path);

private:
    /// The children of one object by name; namesakes in their order.
    using ChildrenByName = std::unordered_map<std::string, std::vector<Ref<SceneObject>>,
                                              Base::KeyHash<std::string>, std::equal_to<>>;

    Ref<SceneObject> Follow(SceneObject& parent, std::string_view path);
    const std::vector<Ref<SceneObject>>* Named(SceneObject& parent, std::string_view name);

    std::unordered_map<Ref<SceneObject>, ChildrenByName> children_;
    std::uint64_t version_ = SceneObject::HierarchyVersion();
};

} // namespace Engine

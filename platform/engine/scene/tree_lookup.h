#pragma once

#include "base/ordered_table.h"
#include "engine/scene/scene_object.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

/// Answers "a/b" paths below the objects of a tree as `SceneObject::FindChild` does. A level that is
/// searched more than once between two changes of the hierarchy is indexed by its children's names, so
/// that n paths among n siblings cost n rather than n squared, and a path costs what its steps do however
/// deep it goes. It starts over whenever the hierarchy changes, so it may be kept from one frame to the next.
class TreeLookup {
public:
    /// The descendant of `from` at that path; null when it is dead or has nothing there. The empty path is
    /// the object itself.
    Ref<SceneObject> Find(Ref<SceneObject> from, std::string_view path,
                          Inactive inactive = Inactive::Include);
    /// The end of a path whose first name is that of one of `firsts`. Namesakes are tried in order, and
    /// each of their descendants in turn, as a search of the tree meets them.
    Ref<SceneObject> Follow(std::span<const Ref<SceneObject>> firsts, std::string_view path,
                            Inactive inactive);

private:
    /// The children of one name, in their order. Most names have one, which needs no list.
    struct Namesakes {
        Ref<SceneObject> first;
        /// Empty, or all of them when there are more.
        std::vector<Ref<SceneObject>> all;
    };
    /// The children of one object by name. The names are the objects' own, which stay as they are until the
    /// hierarchy changes.
    using ChildrenByName =
        std::unordered_map<std::string_view, Namesakes, Base::KeyHash<std::string>, std::equal_to<>>;
    struct Level {
        /// Empty until the second look.
        ChildrenByName byName;
        bool scanned = false;
    };

    Ref<SceneObject> Walk(std::span<const Ref<SceneObject>> firsts, std::string_view path, Inactive inactive);
    /// Where a child of that name may be: all the children, or its namesakes. Good until the hierarchy
    /// changes.
    std::span<const Ref<SceneObject>> Candidates(SceneObject& parent, std::string_view name);
    void StartOverIfChanged();

    std::unordered_map<Ref<SceneObject>, Level> levels_;
    std::uint64_t version_ = SceneObject::HierarchyVersion();
};

} // namespace Engine

#include "engine/scene/tree_lookup.h"

namespace Engine {
namespace {

/// Below this many children a scan is cheaper than an index.
constexpr std::size_t kFewChildren = 8;

} // namespace

Ref<SceneObject> TreeLookup::Find(Ref<SceneObject> from, std::string_view path) {
    if (const std::uint64_t version = SceneObject::HierarchyVersion(); version != version_) {
        children_.clear();
        version_ = version;
    }
    SceneObject* object = from.Get();
    if (object == nullptr) {
        return nullptr;
    }
    return path.empty() ? from : Follow(*object, path);
}

/// Namesakes are tried in order, as the search of the tree itself tries them.
Ref<SceneObject> TreeLookup::Follow(SceneObject& parent, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    if (parent.Children().size() < kFewChildren) {
        for (const Ref<SceneObject> child : parent.Children()) {
            if (child->Name() == name) {
                if (const Ref<SceneObject> found = rest.empty() ? child : Follow(*child, rest)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    if (const std::vector<Ref<SceneObject>>* namesakes = Named(parent, name)) {
        for (const Ref<SceneObject> child : *namesakes) {
            if (SceneObject* live = child.Get()) {
                if (const Ref<SceneObject> found = rest.empty() ? child : Follow(*live, rest)) {
                    return found;
                }
            }
        }
    }
    return nullptr;
}

const std::vector<Ref<SceneObject>>* TreeLookup::Named(SceneObject& parent, std::string_view name) {
    auto [place, added] = children_.try_emplace(Ref(&parent));
    if (added) {
        for (const Ref<SceneObject> child : parent.Children()) {
            place->second[child->Name()].push_back(child);
        }
    }
    const auto found = place->second.find(name);
    return found != place->second.end() ? &found->second : nullptr;
}

} // namespace Engine

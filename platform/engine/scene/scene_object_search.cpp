#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// The roots of every loaded scene, and then the survivors.
std::vector<Ref<SceneObject>> AllRoots() {
    std::vector<Scene> scenes = Scenes::Loaded();
    scenes.push_back(Scenes::Survivors());
    std::vector<Ref<SceneObject>> roots;
    for (const Scene scene : scenes) {
        const std::vector<Ref<SceneObject>> own = scene.Roots();
        roots.insert(roots.end(), own.begin(), own.end());
    }
    return roots;
}

/// The end of a path whose first name is that of one of `candidates`. Namesakes are tried in order.
Ref<SceneObject> Follow(std::span<const Ref<SceneObject>> candidates, std::string_view path,
                        Inactive inactive) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (const Ref<SceneObject> candidate : candidates) {
        if (candidate->Name() != name || (inactive == Inactive::Skip && !candidate->ActiveSelf())) {
            continue;
        }
        if (const Ref<SceneObject> found =
                rest.empty() ? candidate : Follow(candidate->Children(), rest, inactive)) {
            return found;
        }
    }
    return nullptr;
}

/// The first answer of `test(Ref<SceneObject>)` that tests true, over these trees, depth first.
template <class Test>
auto FirstIn(std::span<const Ref<SceneObject>> trees, Inactive inactive, const Test& test)
    -> decltype(test(trees[0])) {
    for (const Ref<SceneObject> object : trees) {
        if (inactive == Inactive::Skip && !object->ActiveSelf()) {
            continue;
        }
        if (const auto found = test(object)) {
            return found;
        }
        if (const auto found = FirstIn(object->Children(), inactive, test)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    if (path.starts_with('/')) {
        return Follow(AllRoots(), path.substr(1), Inactive::Skip);
    }
    return FirstIn(AllRoots(), Inactive::Skip, [path](Ref<SceneObject> object) {
        return Follow({&object, 1}, path, Inactive::Skip);
    });
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    return FirstIn(AllRoots(), Inactive::Skip,
                   [tag](Ref<SceneObject> object) { return object->Tag() == tag ? object : nullptr; });
}

std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    const auto collect = [&](SceneObject& object) {
        if (object.ActiveInHierarchy() && object.Tag() == tag) {
            found.emplace_back(object);
        }
    };
    for (const Ref<SceneObject> root : AllRoots()) {
        root->VisitTree(collect, Inactive::Skip);
    }
    return found;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) {
    return path.empty() ? this : Follow(children_, path, Inactive::Include);
}

Ref<Component> SceneObject::GetComponentInChildren(const TypeInfo& type, Inactive inactive) const {
    if (const Ref<Component> own = GetComponent(type)) {
        return own;
    }
    return FirstIn(children_, inactive,
                   [&type](Ref<SceneObject> object) { return object->GetComponent(type); });
}

Ref<Component> SceneObject::GetComponentInParent(const TypeInfo& type, Inactive inactive) const {
    for (const SceneObject* object = this; object; object = object->parent_.Get()) {
        if (inactive == Inactive::Skip && !object->activeInHierarchy_) {
            continue;
        }
        if (const Ref<Component> found = object->GetComponent(type)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Engine

/*
 * Searches the scene tree for objects by path or tag, and for components by type among descendants
 * or ancestors. Searches across scenes start from the list that AllRoots gathers anew for each
 * call. FirstIn walks trees and stops at the first hit, while FindAllWithTag has to visit
 * everything and uses VisitTree. Paths are resolved by one shared TreeLookup.
 */
#include "engine/scene/scene_object.h"
#include "engine/scene/tree_lookup.h"

#include <vector>

namespace Engine {
namespace {

/// The roots of every loaded scene, and then the survivors.
std::vector<Ref<SceneObject>> AllRoots() {
    std::vector<Scene> scenes = Scenes::Loaded();
    // Survivors come last, so an object in a loaded scene wins over a survivor that matches
    // equally.
    scenes.push_back(Scenes::Survivors());
    std::vector<Ref<SceneObject>> roots;
    for (const Scene scene : scenes) {
        const std::vector<Ref<SceneObject>> own = scene.Roots();
        roots.insert(roots.end(), own.begin(), own.end());
    }
    return roots;
}

/// The searches of scripts and of the client, which look up many paths among the same objects. Main thread
/// only, as the objects are.
TreeLookup& Lookup() {
    static TreeLookup lookup;
    return lookup;
}

/// The first answer of `test(Ref<SceneObject>)` that tests true, over these trees, depth first. An explicit
/// stack, since content chooses how deep a tree goes.
template <class Test>
auto FirstIn(std::span<const Ref<SceneObject>> trees, Inactive inactive, const Test& test)
    -> decltype(test(trees[0])) {
    Base::SmallStack<Ref<SceneObject>> pending;
    // Pushes in reverse so that objects come off in order. For roots A and B, where A has children
    // A1 and A2, the visits run A, A1, A2, B. With Skip, an inactive object never gets onto the
    // stack, which leaves out its whole subtree.
    const auto push = [&](std::span<const Ref<SceneObject>> objects) {
        for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
            if (inactive == Inactive::Include || (*object)->ActiveSelf()) {
                pending.Push(*object);
            }
        }
    };
    push(trees);
    while (!pending.Empty()) {
        const Ref<SceneObject> object = pending.Pop();
        if (const auto found = test(object)) {
            return found;
        }
        // Reached only when the object itself did not match, so an ancestor wins over its
        // descendants.
        push(object->Children());
    }
    return nullptr;
}

} // namespace

// With a leading "/", the path must begin at a root. Otherwise each object of the walk is tried as
// its beginning: in a tree root/a/b, "a/b" fails at root and succeeds at a, whereas "/a/b" finds
// nothing.
Ref<SceneObject> SceneObject::Find(std::string_view path) {
    if (path.starts_with('/')) {
        return Lookup().Follow(AllRoots(), path.substr(1), Inactive::Skip);
    }
    return FirstIn(AllRoots(), Inactive::Skip, [path](Ref<SceneObject> object) {
        return Lookup().Follow({&object, 1}, path, Inactive::Skip);
    });
}

Ref<SceneObject> SceneObject::FindWithTag(std::string_view tag) {
    return FirstIn(AllRoots(), Inactive::Skip,
                   [tag](Ref<SceneObject> object) { return object->Tag() == tag ? object : nullptr; });
}

std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    const auto collect = [&](SceneObject& object) {
        // VisitTree does not test the object it starts from, so an inactive root and its children
        // are still visited. This check drops them.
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
    return Lookup().Find(this, path);
}

// The object's own components count even if it is inactive and `inactive` is Skip; the setting
// applies only from the children down.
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
            // Climbs on instead of stopping, since an inactive object can have active ancestors.
            // In a template nothing is active in the hierarchy, so Skip finds nothing there.
            continue;
        }
        if (const Ref<Component> found = object->GetComponent(type)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Engine

// A scene object's life: creation, its place in the tree, activity and destruction. Its components are in
// scene_object_components.cpp and the searches in scene_object_search.cpp.

#include "engine/scene/scene_object.h"

#include "base/errors.h"
#include "base/format.h"
#include "engine/scene/deactivation_listener.h"
#include "engine/scene/declaration.h"
#include "engine/scene/guarded.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace Engine {
namespace {

// Counts each `Unlink` and each rename. Creating, moving and reordering objects all go through
// `Unlink`, so an equal value before and after some callbacks means that they left the hierarchy
// as it was.
std::uint64_t hierarchyVersion = 0;

void AnnounceDeactivation(std::span<const Ref<Component>> components) {
    for (const Ref<Component> component : components) {
        auto* listener = dynamic_cast<DeactivationListener*>(component.Get());
        // Earlier listeners may have destroyed the component or activated its owner again. For a
        // dead one the cast gives null, and the test stops before `->` could raise.
        if (listener && component->HasWoken() && !component->Owner().ActiveInHierarchy()) {
            Guarded([listener] { listener->OnDeactivated(); });
        }
    }
}

} // namespace

Description<SceneObject> SceneObject::Describe() {
    return Declare<SceneObject, Object>("Engine.SceneObject");
}

SceneObject& SceneObject::Create(std::string name) {
    return Create(std::move(name), TypeOf<Transform>());
}

SceneObject& SceneObject::Create(std::string name, const TypeInfo& transformType) {
    SceneObject& object = CreateTemplate(std::move(name), &transformType);
    // Up to here the object is a template, without parent or scene. This enters it among the roots
    // and lets its components react to becoming active.
    object.Relink(nullptr, Scenes::Active(), false);
    return object;
}

SceneObject& SceneObject::CreateChild(SceneObject& parent, std::string name, const TypeInfo* transformType) {
    // Checked before anything is made, so that a refused call leaves no stray object in the table.
    if (!parent.IsAlive()) {
        ThrowNullReference(typeid(&parent));
    }
    SceneObject& object = CreateTemplate(std::move(name), transformType);
    object.Relink(&parent, parent.scene_, false);
    return object;
}

SceneObject& SceneObject::CreateTemplate(std::string name, const TypeInfo* transformType) {
    // Null selects the plain `Transform`.
    const TypeInfo& type = transformType ? *transformType : TypeOf<Transform>();
    if (!type.IsA(TypeOf<Transform>())) {
        throw ArgumentError(Format("{0} is no transform", type.name));
    }
    auto& object =
        static_cast<SceneObject&>(ObjectTable::Add(std::make_unique<SceneObject>(), TypeOf<SceneObject>()));
    object.name_ = std::move(name);
    object.AttachTransform(type);
    return object;
}

std::string SceneObject::Path() const {
    std::vector<const SceneObject*> line;
    std::size_t size = 0;
    for (const SceneObject* object = this; object; object = object->parent_.Get()) {
        line.push_back(object);
        // One separator is counted for each name, which is one more than needed: "House/Door"
        // reserves 11 for its 10 characters.
        size += object->name_.size() + 1;
    }
    std::string path;
    path.reserve(size);
    for (auto object = line.rbegin(); object != line.rend(); ++object) {
        if (object != line.rbegin()) {
            path += '/';
        }
        path += (*object)->name_;
    }
    return path;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) {
        throw ArgumentError(Format("layer {0} is not between 0 and 31", layer));
    }
    layer_ = layer;
}

void SceneObject::SetActive(bool active) {
    // Under an inactive parent only this flag changes. It shows its effect once the parent becomes
    // active.
    activeSelf_ = active;
    RefreshActivity();
}

// Works in two steps: `MarkActivity` sets the flags of the whole subtree, and only then do
// components react. A callback thus never sees a tree that is half switched.
void SceneObject::RefreshActivity() {
    const CallbackScope scope;
    std::vector<Ref<Component>> affected;
    MarkActivity(affected);
    ReconcileAll(affected);
    if (!activeInHierarchy_ && DeactivationListener::Count() > 0) {
        AnnounceDeactivation(affected);
    }
}

void SceneObject::ReconcileAll(std::span<const Ref<Component>> components) {
    for (const Ref<Component> component : components) {
        // Reconciling one component may destroy another further down the list.
        if (component) {
            component->Reconcile();
        }
    }
}

void SceneObject::MarkActivity(std::vector<Ref<Component>>& affected) {
    // An explicit stack, since content chooses how deep a tree goes; parents first, children in order.
    Base::SmallStack<SceneObject*> pending;
    pending.Push(this);
    while (!pending.Empty()) {
        SceneObject& object = *pending.Pop();
        // What is put under a dying object dies with it, and does not wake first.
        const SceneObject* parent = object.parent_.Get();
        // A root has nothing above it and counts as under an active parent, unless it is a
        // template.
        const bool above = parent ? parent->activeInHierarchy_ && !parent->IsDying() : !object.IsTemplate();
        const bool active = object.activeSelf_ && above;
        // An unchanged object ends the descent, since its children depend on nothing above it but
        // its flag. Deactivating a root that has an inactive child changes the root; the child was
        // false, stays false, and its subtree is skipped.
        if (object.IsDying() || active == object.activeInHierarchy_) {
            continue;
        }
        // Must be set before the children are popped, because they read it through `parent_`.
        object.activeInHierarchy_ = active;
        affected.insert(affected.end(), object.components_.begin(), object.components_.end());
        const auto children = object.children_.Members();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            pending.Push(&**child);
        }
    }
}

void SceneObject::MoveToScene(Scene scene) {
    if (!scene) {
        throw ArgumentError(Format("{0:q} cannot move to a scene that is not loaded", Path()));
    }
    // A child that moves to the scene it is already in still leaves its parent and becomes a root;
    // a root already there stays untouched.
    if (parent_ || scene != scene_) {
        Relink(nullptr, scene, true);
    }
}

// Moves and marks every root before any component reacts, so that callbacks find the whole group
// in place. Each entry must be a live object without a parent: `parent_` is not cleared here, and
// a dead reference raises.
void SceneObject::MoveAllToScene(std::span<const Ref<SceneObject>> roots, Scene scene) {
    if (!scene) {
        throw ArgumentError("objects cannot move to a scene that is not loaded");
    }
    const CallbackScope scope;
    std::vector<Ref<Component>> affected;
    for (const Ref<SceneObject> root : roots) {
        // Has to come before `scene_` changes, which tells `Unlink` whose root map to leave.
        root->Unlink();
        Scenes::AddRoot(scene, *root);
        root->VisitTree([scene](SceneObject& object) { object.scene_ = scene; });
        root->MarkActivity(affected);
    }
    ReconcileAll(affected);
}

void SceneObject::KeepAcrossScenes() {
    if (!IsTemplate()) {
        // The whole tree moves, not just this object, so it keeps its parent.
        Root().MoveToScene(Scenes::Survivors());
    }
}

SceneObject& SceneObject::Root() {
    SceneObject* root = this;
    while (SceneObject* parent = root->parent_.Get()) {
        root = parent;
    }
    return *root;
}

void SceneObject::SetParent(Ref<SceneObject> parent, bool keepWorldPose) {
    // Compares pointers rather than references, so that a dead parent counts as none.
    if (parent.Get() == parent_.Get()) {
        return;
    }
    // `IsChildOf` starts at the object itself, so this also refuses making an object its own
    // parent.
    if (parent && parent->IsChildOf(*this)) {
        EngineLog::Error(Format("{0:q} cannot become a child of {1:q}", Path(), parent->Path()));
        return;
    }
    Relink(parent.Get(), parent ? parent->scene_ : scene_, keepWorldPose);
}

// The common path for creation, new parents and scene moves. Links, scene and pose are settled
// first, then activity is refreshed, and `OnParentChanged` comes last, when all of it can be read.
void SceneObject::Relink(SceneObject* parent, Scene scene, bool keepWorldPose) {
    if (IsDying()) {
        return;
    }
    const CallbackScope scope;
    const bool parentChanges = parent != parent_.Get();
    Transform& transform = GetTransform();
    std::optional<Transform::Pose> worldPose;
    if (keepWorldPose && parentChanges) {
        // Read while the old parent still determines it; written back below once the new one is in
        // place.
        worldPose = {transform.Position(), transform.Rotation(), transform.LossyScale()};
    }

    // Finds the list to leave through the old `parent_` and `scene_`, so both may change only
    // after it.
    Unlink();
    parent_ = parent;
    if (parent) {
        parent->children_.PushBack(*this);
    } else {
        Scenes::AddRoot(scene, *this);
    }
    if (scene != scene_) {
        VisitTree([scene](SceneObject& object) { object.scene_ = scene; });
    }

    std::vector<Ref<Component>> moved;
    if (parentChanges) {
        transform.InvalidateWorldPose();
        transform.OnRelinked();
        if (worldPose) {
            transform.SetWorldPose(*worldPose);
        }
        // Tested before the refresh: only a tree that was active before the move is told of its
        // new parent. The test after the refresh drops what the move made inactive. Going from an
        // active parent to an inactive one therefore calls nothing.
        if (activeInHierarchy_) {
            moved = GetComponentsInChildren<Component>();
        }
    }
    RefreshActivity();
    for (const Ref<Component> component : moved) {
        if (component && component->woken_ && component->Owner().activeInHierarchy_) {
            Guarded([component] { component->OnParentChanged(); });
        }
    }
}

// Leaves `parent_` and `scene_` as they were, so the caller must link the object again or retire
// it.
void SceneObject::Unlink() {
    ++hierarchyVersion;
    if (parent_) {
        parent_->children_.Remove(*this);
    } else {
        Scenes::RemoveRoot(scene_, *this);
    }
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* object = this; object; object = object->parent_.Get()) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw IndexOutOfRange(Format("{0:q} has no child {1}", Path(), index));
    }
    return *children_[static_cast<std::size_t>(index)];
}

int SceneObject::SiblingIndex() const {
    if (parent_) {
        return static_cast<int>(parent_->children_.IndexOf(*this));
    }
    const std::vector<Ref<SceneObject>> roots = scene_.Roots();
    // A template is in no scene, so the list is empty and the result is 0.
    return static_cast<int>(std::ranges::find(roots, Id(), &Ref<SceneObject>::Id) - roots.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    // Roots keep the order in which they came.
    if (!parent_ || IsDying()) {
        return;
    }
    Unlink();
    // The size is taken after `Unlink` and so leaves this object out: with three children, -1
    // gives 2, the last place.
    parent_->children_.Insert(index < 0 ? parent_->children_.size() : static_cast<std::size_t>(index), *this);
}

void SceneObject::SetName(std::string name) {
    if (name != name_) {
        name_ = std::move(name);
        ++hierarchyVersion;
    }
}

std::uint64_t SceneObject::HierarchyVersion() {
    return hierarchyVersion;
}

// Fills `tree` afresh and returns the components that have yet to finish. Marking everything
// before any callback runs keeps `Relink` and `MarkActivity` from moving or waking parts of a
// dying tree.
std::vector<Ref<Component>> SceneObject::MarkTreeDying(std::vector<SceneObject*>& tree) {
    std::vector<Ref<Component>> unfinished;
    tree.clear();
    VisitTree([&](SceneObject& object) {
        tree.push_back(&object);
        object.MarkDying();
        for (const Ref<Component> component : object.components_) {
            component->MarkDying();
            if (!component->finished_) {
                unfinished.push_back(component);
            }
        }
    });
    return unfinished;
}

void SceneObject::Dispose() {
    // The callbacks may add to the tree, which takes another round, or destroy an ancestor and it with that.
    std::vector<SceneObject*> tree;
    for (auto components = MarkTreeDying(tree); !components.empty();) {
        const std::pair before(hierarchyVersion, attachments_);
        // Every component stops running before the first last callback, so none of them is still
        // running when another one cleans up.
        for (const auto step : {&Component::StopRunning, &Component::RunLastCallbacks}) {
            for (const Ref<Component> component : components) {
                if (component) {
                    std::invoke(step, *component);
                }
            }
        }
        // A callback destroyed an ancestor, which retired this tree as well; `tree` must not be
        // used again.
        if (!IsAlive()) {
            return;
        }
        // A tree that neither changed nor gained a component is all finished.
        const bool unchanged = before == std::pair(hierarchyVersion, attachments_);
        // A new round returns only unfinished components, so nobody gets the last callbacks twice,
        // and it adds new objects to `tree` for retirement.
        components = unchanged ? std::vector<Ref<Component>>() : MarkTreeDying(tree);
    }

    // Only the top needs to leave a list outside the tree; the links within it are cleared below.
    Unlink();
    for (SceneObject* object : tree) {
        // Copied because the list is cleared before its components are retired.
        const std::vector<Ref<Component>> components(object->components_.begin(), object->components_.end());
        object->components_.Clear();
        for (const Ref<Component> component : components) {
            ObjectTable::Retire(*component);
        }
        object->children_.Clear();
        object->activeInHierarchy_ = false;
        ObjectTable::Retire(*object);
    }
}

} // namespace Engine

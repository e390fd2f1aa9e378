#pragma once

#include "base/small_stack.h"
#include "engine/scene/component.h"
#include "engine/scene/placed_list.h"
#include "engine/scene/scene.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// How tools are to treat an object. The engine only stores it.
enum class HideFlags { None = 0, HideInHierarchy = 1, DontSave = 52, HideAndDontSave = 61 };

/// Whether a search enters inactive objects.
enum class Inactive : bool { Skip, Include };

/// A node of the scene tree: a name, ordered children and a list of components, of which the first is
/// always its transform.
class SceneObject final : public Object {
public:
    static Description<SceneObject> Describe();

    /// An active root object of the active scene, with a plain transform.
    static SceneObject& Create(std::string name = "");
    /// The same with a given subclass of `Transform`.
    static SceneObject& Create(std::string name, const TypeInfo& transformType);
    /// An active last child at the parent's origin, with a plain transform unless another type is given.
    static SceneObject& CreateChild(SceneObject& parent, std::string name,
                                    const TypeInfo* transformType = nullptr);
    /// A root object in no scene, where no component wakes: a template, or a tree under construction.
    /// `MoveToScene` or `SetParent` brings it to life.
    static SceneObject& CreateTemplate(std::string name, const TypeInfo* transformType = nullptr);

    /// The first active object of the loaded scenes with that name, or at the end of that "a/b" path. The
    /// path may start anywhere, or with "/" at a root.
    static Ref<SceneObject> Find(std::string_view path);
    static Ref<SceneObject> FindWithTag(std::string_view tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

    const std::string& Name() const override { return name_; }
    void SetName(std::string name);
    /// The names from the root down, joined with "/".
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    /// Raises `ArgumentError` outside 0 to 31.
    void SetLayer(int layer);
    Engine::HideFlags HideFlags() const { return hideFlags_; }
    void SetHideFlags(Engine::HideFlags flags) { hideFlags_ = flags; }
    /// Tells the baking tools that it never moves. The engine only stores it.
    bool IsStatic() const { return isStatic_; }
    void SetStatic(bool isStatic) { isStatic_ = isStatic; }

    bool ActiveSelf() const { return activeSelf_; }
    /// Whether it lies in a scene and it and all its ancestors are active.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// The whole subtree changes state before the first callback runs; callbacks run parents first.
    void SetActive(bool active);

    Scene GetScene() const { return scene_; }
    bool IsTemplate() const { return scene_ == Scene(); }
    /// Makes it a root of that scene, keeping its world pose.
    void MoveToScene(Scene scene);
    /// Brings the roots of templates to life in a scene. All are there, and active, before any component
    /// wakes.
    static void MoveAllToScene(std::span<const Ref<SceneObject>> roots, Scene scene);
    /// Lets the tree that it belongs to survive scene changes.
    void KeepAcrossScenes();

    Ref<SceneObject> Parent() const { return parent_; }
    SceneObject& Root();
    /// Makes it the last child of `parent`, or for null a root. Under itself or a descendant it is
    /// refused, with an error in the engine log. A dying object stays where it is.
    void SetParent(Ref<SceneObject> parent, bool keepWorldPose = true);
    /// True for the object itself too.
    bool IsChildOf(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Raises `IndexOutOfRange`.
    SceneObject& Child(int index) const;
    /// A view, not to be kept across a call that may run callbacks.
    std::span<const Ref<SceneObject>> Children() const { return children_; }
    /// The descendant at an "a/b" path, active or not. The empty path is the object itself.
    Ref<SceneObject> FindChild(std::string_view path);
    int SiblingIndex() const;
    /// An index out of range means the last place. Roots keep their order.
    void SetSiblingIndex(int index);
    /// Changes whenever any object is added, renamed, moved among its siblings or parents, or destroyed.
    static std::uint64_t HierarchyVersion();

    /// Calls `visit(SceneObject&)` for the object and its descendants, depth first. The visitor must not
    /// change the tree or run callbacks; collect references first where it would.
    template <class Visitor>
    void VisitTree(Visitor&& visit, Inactive inactive = Inactive::Include);

    Transform& GetTransform() const;
    /// A view, not to be kept across a call that may run callbacks.
    std::span<const Ref<Component>> Components() const { return components_; }

    /// Adds the component after those that it requires; all exist before any wakes, which happens inside
    /// the call when the object is active. A subclass of `Transform` replaces the present transform and
    /// takes over its pose and references. Raises `InvalidOperation` for a second one of a one-per-object
    /// type.
    Component& AddComponent(const TypeInfo& type);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>().Get();
        return found ? *found : AddComponent<T>();
    }

    /// The first component of that type or a subclass, or null.
    Ref<Component> GetComponent(const TypeInfo& type) const;
    template <class T>
    Ref<T> GetComponent() const {
        return Ref<T>::FromId(GetComponent(TypeOf<T>()).Id());
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }

    /// These search the object itself, active or not, and then its descendants, depth first.
    Ref<Component> GetComponentInChildren(const TypeInfo& type, Inactive inactive = Inactive::Skip) const;
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return Ref<T>::FromId(GetComponentInChildren(TypeOf<T>(), inactive).Id());
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        VisitTree([&](const SceneObject& object) { object.CollectComponents(found); }, inactive);
        return found;
    }

    /// Searches the object itself and then its ancestors.
    Ref<Component> GetComponentInParent(const TypeInfo& type, Inactive inactive = Inactive::Skip) const;
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return Ref<T>::FromId(GetComponentInParent(TypeOf<T>(), inactive).Id());
    }

    /// Calls `call(Interface&)` as an engine callback for every woken component that implements the
    /// interface, enabled or not. This is how contacts, render and animation notices reach components.
    template <class Interface, class Call>
    void Notify(Call&& call) {
        NotifyComponents([&call](Component& component) {
            if (auto* target = dynamic_cast<Interface*>(&component)) {
                call(*target);
            }
        });
    }

    /// Calls the method of that name on every woken component that declares it as a message. Returns
    /// whether there was one.
    bool SendMessage(std::string_view method, const std::string& text = "");

private:
    friend class Component;
    friend class Scenes;

    void Dispose() override;

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const {
        for (Ref<Component> component : components_) {
            if (component->Type().IsA(TypeOf<T>())) {
                found.push_back(Ref<T>::FromId(component.Id()));
            }
        }
    }

    static std::size_t& SiblingPlace(SceneObject& object) { return object.siblingPlace_; }
    static std::size_t& ComponentPlace(Component& component) { return component.place_; }
    void NotifyComponents(const std::function<void(Component&)>& call);
    Component& Attach(const TypeInfo& type, std::vector<const TypeInfo*>& underWay);
    Component& AttachTransform(const TypeInfo& type);
    /// Lists the objects of the tree, and gives the components among them whose last callbacks have not run.
    std::vector<Ref<Component>> MarkTreeDying(std::vector<SceneObject*>& tree);
    void Relink(SceneObject* parent, Scene scene, bool keepWorldPose);
    void Unlink();
    void RefreshActivity();
    static void ReconcileAll(std::span<const Ref<Component>> components);
    void MarkActivity(std::vector<Ref<Component>>& affected);

    /// Counts the components ever attached, so that a destruction can tell whether its callbacks added any.
    static inline std::uint64_t attachments_ = 0;

    std::string name_;
    std::string tag_ = "Untagged";
    Ref<SceneObject> parent_;
    PlacedList<SceneObject, &SiblingPlace> children_;
    /// Its place in the parent's list of children.
    std::size_t siblingPlace_ = 0;
    PlacedList<Component, &ComponentPlace> components_;
    Scene scene_;
    /// For a root, its key in the scene's list of roots.
    std::uint64_t rootOrder_ = 0;
    int layer_ = 0;
    Engine::HideFlags hideFlags_ = Engine::HideFlags::None;
    bool isStatic_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
};

template <class Visitor>
void SceneObject::VisitTree(Visitor&& visit, Inactive inactive) {
    // An explicit stack, since content chooses how deep a tree goes. Children go on it last first, so that
    // they come off in their order.
    Base::SmallStack<SceneObject*> pending;
    pending.Push(this);
    while (!pending.Empty()) {
        SceneObject& object = *pending.Pop();
        visit(object);
        const auto children = object.children_.Members();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (inactive == Inactive::Include || (*child)->activeSelf_) {
                pending.Push(&**child);
            }
        }
    }
}

} // namespace Engine

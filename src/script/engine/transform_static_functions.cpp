/*
 * Registers the script functions that name, activate, arrange and move scene objects. Getters
 * return plain numbers and setters take them, with the accessor as a template argument so that one
 * body serves position, rotation and scale. Functions that receive a Ref test it and skip or
 * answer with a default when it is null, while others take a reference and use it directly. The
 * four Bind functions add to one builder, and some names are registered for more than one receiver
 * type.
 */
#include "scene/walking/transform_moving.h"
#include "script/common/target.h"
#include "script/engine/registration.h"

namespace Quarlow::Lua {
namespace {

using Family = Scripting::ClassBuilder<void>;
using ObjectsAndCount = std::tuple<std::vector<Ref<SceneObject>>, int>;

template <auto Getter>
auto GetVector(Target<Transform> transform) {
    return Numbers(transform.Read(Getter));
}

template <auto Getter>
auto GetScale(Target<Transform> transform) {
    // One is passed as the fallback because it is the neutral scale; zero would collapse whatever
    // a script applied it to.
    return Numbers(transform.Read(Getter, Vector3::One()));
}

template <auto Setter>
void SetVector(Target<Transform> transform, float x, float y, float z) {
    transform.Call(Setter, Vector3{x, y, z});
}

// Self moves along the object's own axes, World along the fixed axes of the scene. The choice is
// made at compile time, which gives two functions to register.
template <Engine::Space Axes>
void Translate(Transform& transform, float x, float y, float z) {
    transform.Translate({x, y, z}, Axes);
}

void SetName(Ref<SceneObject> object, std::string name) {
    if (object) {
        // An empty name is replaced by a visible placeholder. The parameter is a copy, so it can
        // be moved from.
        object->SetName(name.empty() ? "none" : std::move(name));
    }
}

void SetActive(Ref<SceneObject> object, bool active) {
    // The comparison uses the object's own flag, not the state that also depends on its ancestors,
    // and skips the call when the flag already has the wanted value.
    if (object && object->ActiveSelf() != active) {
        object->SetActive(active);
    }
}

void SetLayer(Ref<SceneObject> object, int layer) {
    if (object) {
        // The layer is given to the objects visited in the tree, not just to the one passed in.
        object->VisitTree([layer](SceneObject& each) { each.SetLayer(layer); });
    }
}

Ref<SceneObject> GetChild(Ref<SceneObject> object, std::string_view path) {
    return object ? object->FindChild(path) : nullptr;
}

void SetParent(Ref<Transform> child, Ref<Transform> parent, bool keepWorldPose) {
    // Both ends must exist. A null parent is not a request to detach, so the child stays where it
    // is.
    if (child && parent) {
        child->Owner().SetParent(parent->OwnerRef(), keepWorldPose);
    }
}

ObjectsAndCount GetSameNameChildren(SceneObject& parent, std::string_view name) {
    std::vector<Ref<SceneObject>> found;
    // Only what Children yields is tested, without going deeper. Names must match exactly, and
    // matches keep their order among the children.
    std::ranges::copy_if(parent.Children(), std::back_inserter(found),
                         [name](Ref<SceneObject> child) { return child->Name() == name; });
    return {found, static_cast<int>(found.size())};
}

ObjectsAndCount GetFirstOrderChildren(SceneObject& parent) {
    // The list is a separate copy of the child references, so reparenting a child while walking it
    // does not disturb the walk.
    return {{parent.Children().begin(), parent.Children().end()}, parent.ChildCount()};
}

void BindState(Family& family) {
    // A missing object has layer -1 and counts as inactive. IsActive reports the object's own
    // flag, while IsAciveInHierarchy asks for the state within the hierarchy.
    family.Static<&SetName>("SetName")
        .Static("GetName", [](Ref<SceneObject> object) { return object ? object->Name() : ""; })
        // Scripts call it by this spelling.
        .Static("IsAciveInHierarchy", [](SceneObject& object) { return object.ActiveInHierarchy(); })
        .Static("IsActive", [](Ref<SceneObject> object) { return object && object->ActiveSelf(); })
        .Static<&SetActive>("SetActive")
        .Static<&SetLayer>("SetLayer")
        .Static("GetLayer", [](Ref<SceneObject> object) { return object ? object->Layer() : -1; });
}

void BindHierarchy(Family& family) {
    family.Static<&GetChild>("GetChild")
        .Static("GetChild",
                [](Ref<Transform> transform, std::string_view path) {
                    // A null transform becomes a null object, which the GetChild function above
                    // answers with null.
                    return GetChild(transform ? transform->OwnerRef() : nullptr, path);
                })
        .Static<&SetParent>("SetParent")
        .Static("IsChildOf",
                [](Ref<SceneObject> object, Ref<SceneObject> parent) {
                    // A missing object on either side counts as not being a child. The test also
                    // has to come first because parent is dereferenced in the call.
                    return object && parent && object->IsChildOf(*parent);
                })
        .Static<&GetSameNameChildren>("GetSameNameChildren")
        .Static<&GetFirstOrderChildren>("GetFirstOrderChildren");
}

void BindPose(Family& family) {
    // GetPosition and the local scale functions are registered for two receivers each. The Ref
    // version of GetPosition does its own null test and falls back to a default Vector3, while the
    // scale versions taking a Transform call it directly.
    family.Static<&GetVector<&Transform::Position>>("GetPosition")
        .Static(
            "GetPosition",
            [](Ref<Transform> transform) { return Numbers(transform ? transform->Position() : Vector3()); })
        .Static<&SetVector<&Transform::SetPosition>>("SetPosition")
        .Static<&GetVector<&Transform::LocalPosition>>("GetLocalPosition")
        .Static<&SetVector<&Transform::SetLocalPosition>>("SetLocalPosition")
        .Static<&GetScale<&Transform::LossyScale>>("GetLossyScale")
        .Static<&GetScale<&Transform::LocalScale>>("GetLocalScale")
        .Static("GetLocalScale", [](Transform& transform) { return Numbers(transform.LocalScale()); })
        .Static<&SetVector<&Transform::SetLocalScale>>("SetLocalScale")
        .Static("SetLocalScale",
                [](Transform& transform, float x, float y, float z) {
                    transform.SetLocalScale({x, y, z});
                })
        .Static<&GetVector<&Transform::LocalEulerAngles>>("GetLocalEuler")
        .Static<&SetVector<&Transform::SetLocalEulerAngles>>("SetLocalEuler")
        .Static<&GetVector<&Transform::EulerAngles>>("GetWorldEuler")
        .Static<&SetVector<&Transform::SetEulerAngles>>("SetWorldEuler")
        .Static<&Translate<Engine::Space::Self>>("TranslateRelativeToSelf")
        .Static<&Translate<Engine::Space::World>>("TranslateRelativeToWorld");
}

void BindMover(Family& family) {
    using Mover = Target<G7::Scene::TransformMoving>;
    // MoveTo takes a pair of whole numbers, whereas MoveToWorldPos takes three floats. Both hand
    // the coordinates to the mover, and IsMoving can be asked afterwards.
    family.Static("MoveTo",
                  [](Mover mover, int x, int y) {
                      mover->MoveTo({x, y});
                  })
        .Static("MoveToWorldPos",
                [](Mover mover, float x, float y, float z) {
                    mover->MoveToWorldPos({x, y, z});
                })
        .Static("SetSpeed", [](Mover mover, float speed) { mover->SetSpeed(speed); })
        .Static("IsMoving", [](Mover mover) { return mover->IsMoving(); });
}

} // namespace

void BindTransformFunctions(Scripting::Registry& registry) {
    Family family = registry.Class("Quarlow.Lua.TransformStaticFunctions");
    BindState(family);
    BindHierarchy(family);
    BindPose(family);
    BindMover(family);
}

} // namespace Quarlow::Lua

/*
 * Gives scripts their view of math values, scene objects, transforms, routines and system services
 * by describing them to a script registry. The value templates build on each other, so members
 * that several kinds share are written once, and the concrete binders add what is particular to
 * one. Small helpers translate between the two sides: type names into component types, missing
 * arguments into defaults, and references into `Ref` handles. Many members are lambdas because a
 * pointer to a C++ function does not carry its default arguments. `BindScene` runs every group.
 */
#include "base/errors.h"
#include "base/format.h"
#include "base/math/color.h"
#include "base/math/quaternion.h"
#include "base/math/rect.h"
#include "base/math/vector.h"
#include "engine/scene/asset.h"
#include "engine/scene/content/instantiate.h"
#include "engine/scene/layers.h"
#include "engine/scene/registration.h"
#include "engine/scene/routine.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/screen.h"
#include "engine/scene/system/stored_settings.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "lua/registry.h"

#include <optional>

namespace Engine {
namespace {

using Scripting::ClassBuilder;
using Scripting::Registry;
using Scripting::Select;

/// Values share nothing, so every thread may use them.
template <class T>
ClassBuilder<T> BindValue(Registry& registry, std::string_view name) {
    // The builder is returned so that callers can chain further members. The type must be default
    // constructible, comparable with `==` and have a `ToString`.
    return registry.Class<T>(name)
        .ThreadSafe()
        .Constructor([] { return T{}; })
        .Operator("__eq", [](T a, T b) { return a == b; })
        .Operator("__tostring", [](T value) { return value.ToString(); });
}

// Adds arithmetic to `BindValue`, for types where a sum and a scaled value make sense.
// Multiplication is bound twice so that the number may stand on either side, while division takes
// it only on the right.
template <class T>
ClassBuilder<T> BindLinearValue(Registry& registry, std::string_view name) {
    return BindValue<T>(registry, name)
        .Operator("__add", [](T a, T b) { return a + b; })
        .Operator("__sub", [](T a, T b) { return a - b; })
        .Operator("__mul", [](T a, float factor) { return a * factor; })
        .Operator("__mul", [](float factor, T a) { return a * factor; })
        .Operator("__div", [](T a, float divisor) { return a / divisor; })
        .Static("Lerp", [](T a, T b, float t) { return Lerp(a, b, t); });
}

// Adds what holds for any number of dimensions. The `template` keyword before `Field` and its like
// is required, since the builder's type depends on `T` and the `<` would otherwise be read as a
// comparison.
template <class T>
ClassBuilder<T> BindVector(Registry& registry, std::string_view name) {
    return BindLinearValue<T>(registry, name)
        .Operator("__unm", [](T a) { return -a; })
        .template Field<&T::x>("x")
        .template Field<&T::y>("y")
        .template Property<&T::Magnitude>("magnitude")
        .template Property<&T::SqrMagnitude>("sqrMagnitude")
        .template Property<&T::Normalized>("normalized")
        .template StaticProperty<&T::Zero>("zero")
        .template StaticProperty<&T::One>("one")
        .Static("Dot", [](T a, T b) { return Dot(a, b); })
        .Static("Scale", [](T a, T b) { return Scale(a, b); })
        .Static("Distance", [](T a, T b) { return (a - b).Magnitude(); });
}

// Adds directions, angles and steps for vectors that stand for places in two or three dimensions.
// `Vector4` goes through `BindVector` instead and so has none of these.
template <class T>
ClassBuilder<T> BindSpatialVector(Registry& registry, std::string_view name) {
    return BindVector<T>(registry, name)
        .Constructor([](float x, float y) {
            // For `Vector3` this names only two of the three members and leaves `z` to its
            // default, so a script can write a flat position with two numbers.
            return T{x, y};
        })
        .template StaticProperty<&T::Right>("right")
        .template StaticProperty<&T::Left>("left")
        .template StaticProperty<&T::Up>("up")
        .template StaticProperty<&T::Down>("down")
        .Static("Angle", [](T from, T to) { return Angle(from, to); })
        .Static("MoveTowards", [](T from, T to, float maxStep) { return MoveTowards(from, to, maxStep); });
}

void BindVectors(Registry& registry) {
    BindSpatialVector<Vector2>(registry, "Engine.Vector2");

    // Has three constructors in the end: the empty one from `BindValue`, the one with two numbers
    // from `BindSpatialVector`, and this one with all three.
    BindSpatialVector<Vector3>(registry, "Engine.Vector3")
        .Constructor<float, float, float>()
        .Field<&Vector3::z>("z")
        .StaticProperty<&Vector3::Forward>("forward")
        .StaticProperty<&Vector3::Back>("back")
        .Static<&Cross>("Cross");

    BindVector<Vector4>(registry, "Engine.Vector4")
        .Constructor<float, float, float, float>()
        .Field<&Vector4::z>("z")
        .Field<&Vector4::w>("w");

    // Built on `BindValue` alone, so scripts can compare and print it but get no arithmetic, which
    // in the shared templates works with float factors.
    BindValue<Vector2Int>(registry, "Engine.Vector2Int")
        .Constructor<int, int>()
        .Field<&Vector2Int::x>("x")
        .Field<&Vector2Int::y>("y");

    // Not a linear value: `__mul` here joins two rotations or turns a vector, and blending goes
    // through `Slerp`. `Select` names the wanted signature where a function has overloads, as
    // `&Quaternion::FromEuler` alone would be ambiguous. `LookRotation` is bound once with the
    // direction alone, leaving the rest to the C++ default, and once in full.
    BindValue<Quaternion>(registry, "Engine.Quaternion")
        .Constructor<float, float, float, float>()
        .Field<&Quaternion::x>("x")
        .Field<&Quaternion::y>("y")
        .Field<&Quaternion::z>("z")
        .Field<&Quaternion::w>("w")
        .Property<&Quaternion::EulerAngles>("eulerAngles")
        .Method<&Quaternion::Inverse>("Inverse")
        .Operator("__mul", [](Quaternion a, Quaternion b) { return a * b; })
        .Operator("__mul", [](Quaternion rotation, Vector3 v) { return rotation * v; })
        .StaticProperty<&Quaternion::Identity>("identity")
        .Static<Select<Quaternion(Vector3)>(&Quaternion::FromEuler)>("FromEuler")
        .Static<Select<Quaternion(float, float, float)>(&Quaternion::FromEuler)>("FromEuler")
        .Static<&Quaternion::AngleAxis>("AngleAxis")
        .Static("LookRotation", [](Vector3 forward) { return Quaternion::LookRotation(forward); })
        .Static<&Quaternion::LookRotation>("LookRotation")
        .Static<&Quaternion::Slerp>("Slerp");
}

void BindColorAndRect(Registry& registry) {
    // The product of two colors joins the two products with a number from `BindLinearValue`, so
    // `__mul` has three forms here, told apart by their operands.
    BindLinearValue<Color>(registry, "Engine.Color")
        .Constructor<float, float, float>()
        .Constructor<float, float, float, float>()
        .Field<&Color::r>("r")
        .Field<&Color::g>("g")
        .Field<&Color::b>("b")
        .Field<&Color::a>("a")
        .Operator("__mul", [](Color a, Color b) { return a * b; })
        .StaticProperty<&Color::Clear>("clear")
        .StaticProperty<&Color::Black>("black")
        .StaticProperty<&Color::Gray>("gray")
        .StaticProperty<&Color::White>("white")
        .StaticProperty<&Color::Red>("red")
        .StaticProperty<&Color::Green>("green")
        .StaticProperty<&Color::Blue>("blue");

    // The corners, size and center are worked out by getters and have no setters, so a script
    // changes a rectangle through its four fields.
    BindValue<Rect>(registry, "Engine.Rect")
        .Constructor<float, float, float, float>()
        .Field<&Rect::x>("x")
        .Field<&Rect::y>("y")
        .Field<&Rect::width>("width")
        .Field<&Rect::height>("height")
        .Property<&Rect::XMin>("xMin")
        .Property<&Rect::YMin>("yMin")
        .Property<&Rect::XMax>("xMax")
        .Property<&Rect::YMax>("yMax")
        .Property<&Rect::Min>("min")
        .Property<&Rect::Max>("max")
        .Property<&Rect::Size>("size")
        .Property<&Rect::Center>("center")
        .Method<&Rect::Contains>("Contains")
        .Method<&Rect::Overlaps>("Overlaps");
}

/// By its full name, or by the last part of it where only one component type ends so.
const TypeInfo& ComponentType(std::string_view name) {
    // A full name that belongs to some other kind of type does not end the search; it goes on to
    // the short names like an unknown one.
    if (const TypeInfo* type = FindType(name); type && type->IsA(TypeOf<Component>())) {
        return *type;
    }
    const TypeInfo* found = nullptr;
    // The loop does not stop at the first match, since only a full pass can show that the short
    // name is unique. With `Game.Door` and `Tools.Door` registered, `Door` raises an error that
    // names both, while `Game.Door` was already found above.
    for (const TypeInfo* type : RegisteredTypes()) {
        if (type->ShortName() != name || !type->IsA(TypeOf<Component>())) {
            continue;
        }
        if (found) {
            throw ArgumentError(Format("{0:q} may mean {1} or {2}", name, found->name, type->name));
        }
        found = type;
    }
    if (!found) {
        throw ArgumentError(Format("There is no component type {0:q}", name));
    }
    return *found;
}

// This overload and the next let `BindSceneMember` use one body for both of its types: the
// compiler picks by the type of `self`.
SceneObject& OwnerOf(SceneObject& object) {
    return object;
}

SceneObject& OwnerOf(Component& component) {
    return component.Owner();
}

// Scripts pass a plain boolean where the engine's searches take an enum.
Inactive ToInactive(bool includeInactive) {
    return includeInactive ? Inactive::Include : Inactive::Skip;
}

std::vector<Ref<Component>> ComponentsBelow(SceneObject& root, const TypeInfo& type, Inactive inactive) {
    std::vector<Ref<Component>> found = root.GetComponentsInChildren<Component>(inactive);
    // The search above is a template and needs its type at compile time, but a script's type is
    // known only now. So it gathers all components and drops those of other types; the rest keep
    // their order, and types derived from the wanted one stay.
    std::erase_if(found, [&type](Ref<Component> component) { return !component->Type().IsA(type); });
    return found;
}

/// What a component answers for its owner, and a scene object for itself.
template <class T>
ClassBuilder<T> BindSceneMember(Registry& registry, std::string_view name) {
    // Objects are handed out as `Ref` and not as plain references, so that a script can keep one
    // and later ask with `IsAlive` whether it still exists. The type name is looked up on every
    // call, and an unknown or ambiguous one raises an error even if the object has no components
    // of that kind.
    return registry.Class<T>(name)
        .Property("transform", [](T& self) { return Ref<Transform>(self.GetTransform()); })
        .Property("sceneObject", [](T& self) { return Ref<SceneObject>(OwnerOf(self)); })
        .Method(
            "GetComponent",
            [](T& self, std::string_view type) { return OwnerOf(self).GetComponent(ComponentType(type)); })
        .Method("GetComponentInChildren",
                [](T& self, std::string_view type, bool inactive) {
                    return OwnerOf(self).GetComponentInChildren(ComponentType(type), ToInactive(inactive));
                })
        .Method("GetComponentsInChildren",
                [](T& self, std::string_view type, bool inactive) {
                    return ComponentsBelow(OwnerOf(self), ComponentType(type), ToInactive(inactive));
                })
        .Method("GetComponentInParent", [](T& self, std::string_view type, bool inactive) {
            return OwnerOf(self).GetComponentInParent(ComponentType(type), ToInactive(inactive));
        });
}

void BindObjects(Registry& registry) {
    // `IsAlive` takes a `Ref` instead of a reference, because its question is meant for objects
    // that may be gone. `Destroy` has a form with a delay and one without, and each needs `Select`
    // to be named.
    registry.Class<Object>("Engine.Object")
        .Property<&Object::Name>("name")
        .Property<&Object::InstanceId>("instanceId")
        .Property("typeName", [](const Object& self) { return self.Type().name; })
        .Static("IsAlive", [](Ref<Object> object) { return static_cast<bool>(object); })
        .Static<Select<void(Ref<Object>)>(&Destroy)>("Destroy")
        .Static<Select<void(Ref<Object>, float)>(&Destroy)>("Destroy")
        .Static<&DestroyImmediate>("DestroyImmediate");

    // `Object` offers only a getter for the name; here the setter joins it, so a change made by a
    // script also goes through `SetName` and reaches `Renamed`.
    registry.Class<Asset>("Engine.Asset").Property<&Asset::Name, &Asset::SetName>("name");

    BindSceneMember<Component>(registry, "Engine.Component")
        .Property<&Component::Enabled, &Component::SetEnabled>("enabled")
        .Property<&Component::IsActiveAndEnabled>("isActiveAndEnabled");

    // Optional parameters stand for arguments that a script may leave out: a missing name or
    // message text becomes an empty string. `Instantiate` passes its boolean on as it arrives.
    BindSceneMember<SceneObject>(registry, "Engine.SceneObject")
        .Constructor([](std::optional<std::string> name) {
            return Ref<SceneObject>(SceneObject::Create(name.value_or("")));
        })
        .Static<&SceneObject::Find>("Find")
        .Static<&SceneObject::FindWithTag>("FindWithTag")
        .Static<&SceneObject::FindAllWithTag>("FindAllWithTag")
        .Static("Instantiate", [](SceneObject& source, Ref<SceneObject> parent,
                                  bool keepWorldPose) { return Instantiate(source, parent, keepWorldPose); })
        .Property<&SceneObject::Name, &SceneObject::SetName>("name")
        .Property<&SceneObject::Tag, &SceneObject::SetTag>("tag")
        .Property<&SceneObject::Layer, &SceneObject::SetLayer>("layer")
        .Property<&SceneObject::IsStatic, &SceneObject::SetStatic>("isStatic")
        .Property<&SceneObject::Path>("path")
        .Property<&SceneObject::Parent>("parent")
        .Property<&SceneObject::ActiveSelf>("activeSelf")
        .Property<&SceneObject::ActiveInHierarchy>("activeInHierarchy")
        .Method<&SceneObject::SetActive>("SetActive")
        .Method<&SceneObject::FindChild>("FindChild")
        .Method<&SceneObject::KeepAcrossScenes>("KeepAcrossScenes")
        .Method("AddComponent",
                [](SceneObject& self, std::string_view type) {
                    // The engine returns a reference, which is wrapped as a `Ref` to the base type
                    // `Component`, since the exact type is known only by its name.
                    return Ref<Component>(self.AddComponent(ComponentType(type)));
                })
        .Method("SendMessage",
                [](SceneObject& self, std::string_view method, std::optional<std::string> text) {
                    return self.SendMessage(method, text.value_or(""));
                });

    // Named without a C++ type, as there is nothing to make or hold: it only groups static
    // functions.
    registry.Class("Engine.Layers").Static<&Layers::Find>("Find").Static<&Layers::Name>("Name");
}

// Carries an empty reference through as an empty one, so `GetChild` and `Find` can pass on the
// result of a lookup without testing it first.
Ref<Transform> TransformOf(Ref<SceneObject> object) {
    return object ? Ref<Transform>(object->GetTransform()) : nullptr;
}

// Scripts speak of transforms while the tree is changed through their owners, so both ends are
// translated. A null parent is passed on as null, and leaving out the last argument keeps the
// object where it is in the world.
void SetParent(Transform& self, Ref<Transform> parent, std::optional<bool> keepWorldPose) {
    self.Owner().SetParent(parent ? parent->OwnerRef() : nullptr, keepWorldPose.value_or(true));
}

void BindTransform(Registry& registry) {
    // Scripts need these names for the full form of `Translate`, which takes the space as its
    // second argument.
    registry.Enum<Space>("Engine.Space");

    // `Translate`, `Rotate` and `LookAt` are each bound twice: the lambda relies on the C++
    // defaults, and the member pointer takes every argument. Properties with a single function,
    // such as `lossyScale` and the directions, can only be read. Children and sibling order are
    // asked of the owner.
    registry.Class<Transform>("Engine.Transform")
        .Property<&Transform::LocalPosition, &Transform::SetLocalPosition>("localPosition")
        .Property<&Transform::LocalRotation, &Transform::SetLocalRotation>("localRotation")
        .Property<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>("localEulerAngles")
        .Property<&Transform::LocalScale, &Transform::SetLocalScale>("localScale")
        .Property<&Transform::Position, &Transform::SetPosition>("position")
        .Property<&Transform::Rotation, &Transform::SetRotation>("rotation")
        .Property<&Transform::EulerAngles, &Transform::SetEulerAngles>("eulerAngles")
        .Property<&Transform::LossyScale>("lossyScale")
        .Property<&Transform::Right>("right")
        .Property<&Transform::Up>("up")
        .Property<&Transform::Forward>("forward")
        .Method("Translate", [](Transform& self, Vector3 offset) { self.Translate(offset); })
        .Method<&Transform::Translate>("Translate")
        .Method("Rotate", [](Transform& self, Vector3 degrees) { self.Rotate(degrees); })
        .Method<&Transform::Rotate>("Rotate")
        .Method("LookAt", [](Transform& self, Vector3 target) { self.LookAt(target); })
        .Method<&Transform::LookAt>("LookAt")
        .Method<&Transform::TransformPoint>("TransformPoint")
        .Method<&Transform::InverseTransformPoint>("InverseTransformPoint")
        .Method<&Transform::TransformDirection>("TransformDirection")
        .Method<&Transform::InverseTransformDirection>("InverseTransformDirection")
        .Property<&Transform::Parent>("parent")
        .Property("childCount", [](Transform& self) { return self.Owner().ChildCount(); })
        .Method<&SetParent>("SetParent")
        .Method("GetChild", [](Transform& self, int index) { return TransformOf(self.Owner().Child(index)); })
        .Method("Find", [](Transform& self,
                           std::string_view path) { return TransformOf(self.Owner().FindChild(path)); })
        .Method("IsChildOf",
                [](Transform& self, Transform& other) { return self.Owner().IsChildOf(other.Owner()); })
        .Method("GetSiblingIndex", [](Transform& self) { return self.Owner().SiblingIndex(); })
        .Method("SetSiblingIndex", [](Transform& self, int index) { self.Owner().SetSiblingIndex(index); });
}

void BindRoutines(Registry& registry) {
    // The number that scripts know as `seconds` is the field `scaled`.
    registry.Class<Seconds>("Engine.WaitForSeconds").Constructor<float>().Field<&Seconds::scaled>("seconds");

    // No constructor is bound, so through this class a script can watch or stop a routine but not
    // make a handle of its own.
    registry.Class<RoutineHandle>("Engine.Routine")
        .Property<&RoutineHandle::IsDone>("isDone")
        .Method<&RoutineHandle::Stop>("Stop");
}

void BindSystem(Registry& registry) {
    // `fixedDeltaTime` and `maximumDeltaTime` are bound as fields because they are constants,
    // while the others are functions asked at each read. `timeSinceLoad` comes from `Scenes`,
    // though scripts find it here. Only `timeScale` can be set.
    registry.Class("Engine.Time")
        .StaticProperty<&Time::Now>("time")
        .StaticProperty<&Time::UnscaledNow>("unscaledTime")
        .StaticProperty<&Time::DeltaTime>("deltaTime")
        .StaticProperty<&Time::UnscaledDeltaTime>("unscaledDeltaTime")
        .StaticField<&Time::kFixedDeltaTime>("fixedDeltaTime")
        .StaticField<&Time::kMaximumDeltaTime>("maximumDeltaTime")
        .StaticProperty<&Time::InFixedStep>("inFixedStep")
        .StaticProperty<&Scenes::TimeSinceLoad>("timeSinceLoad")
        .StaticProperty<&Time::FrameCount>("frameCount")
        .StaticProperty<&Time::TimeScale, &Time::SetTimeScale>("timeScale");

    // The place of `ThreadSafe` in the chain matters: the frame rate, `Quit` and `OpenUrl` come
    // before it, the getters for identity, platform and paths after it. Keep a new member on the
    // side where it belongs. `Quit` without a status ends with 0.
    registry.Class("Engine.Application")
        .StaticProperty<&Application::TargetFrameRate, &Application::SetTargetFrameRate>("targetFrameRate")
        .Static("Quit", [](std::optional<int> status) { Application::Quit(status.value_or(0)); })
        .Static<&Application::OpenUrl>("OpenUrl")
        .ThreadSafe()
        .StaticProperty<&Application::Identifier>("identifier")
        .StaticProperty<&Application::Version>("version")
        .StaticProperty<&Application::IsMobilePlatform>("isMobilePlatform")
        .StaticProperty<&Application::PersistentDataPath>("persistentDataPath")
        .StaticProperty<&Application::StreamingAssetsPath>("streamingAssetsPath");

    // Width, height and full screen are read only; a script changes the resolution through
    // `SetResolution`.
    registry.Class("Engine.Screen")
        .StaticProperty<&Screen::Width>("width")
        .StaticProperty<&Screen::Height>("height")
        .StaticProperty<&Screen::SafeArea>("safeArea")
        .StaticProperty<&Screen::FullScreen>("fullScreen")
        .StaticProperty<&Screen::KeyboardHeight>("keyboardHeight")
        .StaticProperty<&Screen::SleepTimeout, &Screen::SetSleepTimeout>("sleepTimeout")
        .Static<&Screen::SetResolution>("SetResolution");

    // Each getter has a form with the key alone, where the C++ default answers for the rest, and a
    // full form. The setters have no defaults to preserve and are bound directly.
    registry.Class("Engine.StoredSettings")
        .Static("GetInt", [](std::string_view key) { return StoredSettings::GetInt(key); })
        .Static<&StoredSettings::GetInt>("GetInt")
        .Static("GetFloat", [](std::string_view key) { return StoredSettings::GetFloat(key); })
        .Static<&StoredSettings::GetFloat>("GetFloat")
        .Static("GetString", [](std::string_view key) { return StoredSettings::GetString(key); })
        .Static<&StoredSettings::GetString>("GetString")
        .Static<&StoredSettings::SetInt>("SetInt")
        .Static<&StoredSettings::SetFloat>("SetFloat")
        .Static<&StoredSettings::SetString>("SetString")
        .Static<&StoredSettings::HasKey>("HasKey")
        .Static<&StoredSettings::DeleteKey>("DeleteKey")
        .Static<&StoredSettings::DeleteAll>("DeleteAll")
        .Static<&StoredSettings::Save>("Save");
}

} // namespace

// The entry point for this group of bindings. Plain values are registered first, then the objects
// and services whose members take and return them.
void BindScene(Registry& registry) {
    BindVectors(registry);
    BindColorAndRect(registry);
    BindObjects(registry);
    BindTransform(registry);
    BindRoutines(registry);
    BindSystem(registry);
}

} // namespace Engine

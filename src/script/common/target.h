#pragma once

#include "core/vocabulary.h"
#include "engine/scene/transform.h"
#include "lua/numbers.h"
#include "lua/registry.h"

#include <functional>

namespace Quarlow::Lua {

using Scripting::Numbers;

/// The first parameter of a family's member. The script passes a scene object, and the member gets the `T` on
/// that very object. How the member uses it decides what a missing object or component does:
///
///     [](Target<Lamp> lamp) { return lamp.Read(&Lamp::range); }                // gives 0
///     [](Target<Lamp> lamp) { return Numbers(lamp.Read(&Lamp::Tint, white)); } // gives another default
///     [](Target<Lamp> lamp, float range) { lamp.Call(&Lamp::SetRange, range); } // does nothing
///     [](Target<Lamp> lamp, float range) { lamp.Write(&Lamp::range, range); }  // the same, for a field
///     [](Target<Lamp> lamp) { if (lamp) { ... } }                              // the same, at length
///     [](Target<Lamp> lamp) { return lamp->IsLit(); }                          // raises
///     [](Target<Lamp> lamp) { lamp.GetOrAdd().Light(); }                       // adds the component
template <class T>
class Target {
public:
    explicit Target(Ref<SceneObject> object) : object_(object), component_(Find(object.Get())) {}

    explicit operator bool() const { return static_cast<bool>(component_); }
    /// Null when the object or the component is missing.
    Ref<T> Get() const { return component_; }
    /// These raise `NullReference` then.
    T* operator->() const { return component_.operator->(); }
    T& operator*() const { return *component_; }

    /// Raises `NullReference` without an object.
    T& GetOrAdd() const { return object_->template GetOrAddComponent<T>(); }
    bool HasObject() const { return static_cast<bool>(object_); }

    /// `getter` is a field, a method or a function of the component.
    template <class Getter, class Value = std::decay_t<std::invoke_result_t<Getter, T&>>>
    Value Read(Getter getter, std::type_identity_t<Value> fallback = {}) const {
        T* component = component_.Get();
        return component ? Value(std::invoke(getter, *component)) : fallback;
    }

    template <class Value, class Owner>
    void Write(Value Owner::*field, std::type_identity_t<Value> value) const {
        if (T* component = component_.Get()) {
            component->*field = std::move(value);
        }
    }

    template <class Method, class... Arguments>
    void Call(Method method, Arguments&&... arguments) const {
        if (T* component = component_.Get()) {
            std::invoke(method, *component, std::forward<Arguments>(arguments)...);
        }
    }

private:
    static Ref<T> Find(const SceneObject* object) {
        if (!object) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, Transform>) {
            return object->GetTransform();
        } else {
            return object->GetComponent<T>();
        }
    }

    Ref<SceneObject> object_;
    Ref<T> component_;
};

/// For members that bear a missing component, but raise for a missing object.
template <class T>
class StrictTarget : public Target<T> {
public:
    explicit StrictTarget(Ref<SceneObject> object) : Target<T>(*object) {}
};

/// For members that bear a missing object, but raise for an object that lacks the component.
template <class T>
class ExpectedTarget : public Target<T> {
public:
    explicit ExpectedTarget(Ref<SceneObject> object) : Target<T>(object) {
        if (object && !*this) {
            Engine::ThrowNullReference(typeid(T*));
        }
    }
};

/// The member that hands scripts the component itself, or nil.
template <class TargetType>
auto ComponentOf(TargetType target) {
    return target.Get();
}

template <class TargetType>
struct TargetConverter {
    using ObjectConverter = Scripting::Converter<Ref<SceneObject>>;

    static bool Is(lua_State* state, int index) { return ObjectConverter::Is(state, index); }
    static TargetType Read(lua_State* state, int index) {
        return TargetType(ObjectConverter::Read(state, index));
    }
};

} // namespace Quarlow::Lua

template <class T>
struct Scripting::Converter<Quarlow::Lua::Target<T>>
    : Quarlow::Lua::TargetConverter<Quarlow::Lua::Target<T>> {};

template <class T>
struct Scripting::Converter<Quarlow::Lua::StrictTarget<T>>
    : Quarlow::Lua::TargetConverter<Quarlow::Lua::StrictTarget<T>> {};

template <class T>
struct Scripting::Converter<Quarlow::Lua::ExpectedTarget<T>>
    : Quarlow::Lua::TargetConverter<Quarlow::Lua::ExpectedTarget<T>> {};

#pragma once

#include "engine/scene/component.h"
#include "engine/scene/content/field_access.h"
#include "engine/scene/type_info.h"

#include <concepts>
#include <type_traits>

namespace Engine {

/// Builds the `Description` of a class. Start one with `Declare`.
template <class T>
class Declaration {
public:
    Declaration(std::string_view name, const TypeInfo& base) : description_{base} {
        TypeInfo& info = description_.info;
        info.name = name;
        info.base = &base;
        info.size = sizeof(T);
        info.construct = nullptr;
        if constexpr (std::is_default_constructible_v<T>) {
            info.construct = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        }
        if constexpr (std::derived_from<T, Component>) {
            info.callbacks |= Component::CallbacksOverriddenBy<T>();
        }
    }

    /// For a record, which has only fields.
    Declaration() = default;

    /// A saved field: content sets it, a copy takes it over, and animation may drive it. docs/content.md
    /// lists the types that it may have.
    template <class Value, class Owner>
    Declaration& Field(std::string_view name, Value Owner::*member) {
        description_.info.fields.Add(name, std::make_unique<FieldDetail::MemberAccess<T, Value>>(member));
        return *this;
    }

    /// A saved field behind two methods, or two functions that take the `T&` first. Loading and copying call
    /// the setter before the component has woken, and before other objects have their fields.
    template <class Getter, class Setter>
    Declaration& Field(std::string_view name, Getter getter, Setter setter) {
        using Access = FieldDetail::PropertyAccess<T, Getter, Setter>;
        description_.info.fields.Add(name, std::make_unique<Access>(getter, setter));
        return *this;
    }

    /// An earlier name of the field declared last, which content may still use.
    Declaration& Alias(std::string_view name) {
        description_.info.fields.AddAlias(name);
        return *this;
    }

    /// Runs on the source of a copy, before its fields are read.
    Declaration& BeforeSave(void (T::*method)()) {
        description_.info.fields.AddBeforeSave(
            [method](void* owner) { (FieldDetail::OwnerAs<T>(owner).*method)(); });
        return *this;
    }

    /// Runs once the fields are loaded or copied. For a component that is after those of its whole tree, also
    /// in a template, and before anything wakes.
    Declaration& AfterLoad(void (T::*method)()) {
        description_.info.fields.AddAfterLoad(
            [method](void* owner) { (FieldDetail::OwnerAs<T>(owner).*method)(); });
        return *this;
    }

    /// Adding a `T` first adds these components where the object lacks them.
    template <class... Components>
    Declaration& Requires() {
        (description_.info.requiredComponents.push_back(&TypeOf<Components>), ...);
        return *this;
    }

    /// A scene object may hold only one `T`, subclasses counted.
    Declaration& OnePerObject() {
        description_.info.uniqueAs = &TypeOf<T>;
        return *this;
    }

    /// Lets `SceneObject::SendMessage` reach a method, which takes the message's text or nothing.
    template <class Method>
    Declaration& Message(std::string_view name, Method method) {
        const auto deliver = [method](Object& target, [[maybe_unused]] const std::string& text) {
            if constexpr (std::is_invocable_v<Method, T&, const std::string&>) {
                std::invoke(method, static_cast<T&>(target), text);
            } else {
                std::invoke(method, static_cast<T&>(target));
            }
        };
        description_.info.messages.push_back({std::string(name), deliver});
        return *this;
    }

    operator Description<T>() { return std::move(description_); }

private:
    Description<T> description_;
};

/// States a class's full name, direct base and saved fields, once:
///
///     Engine::Description<Patrol> Patrol::Describe() {
///         return Engine::Declare<Patrol, Component>("Quarlow.Patrol")
///             .Field("speed", &Patrol::speed)
///             .Requires<Agent>();
///     }
template <class T, class Parent>
Declaration<T> Declare(std::string_view name) {
    static_assert(std::derived_from<T, Parent> && !std::same_as<T, Parent>);
    return Declaration<T>(name, TypeOf<Parent>());
}

/// The same for a plain struct that is saved inside a field, and needs no registration:
///
///     Engine::Description<Waypoint> Waypoint::Describe() {
///         return Engine::DeclareRecord<Waypoint>().Field("pause", &Waypoint::pause);
///     }
template <class T>
Declaration<T> DeclareRecord() {
    static_assert(!std::derived_from<T, Object>);
    return {};
}

} // namespace Engine

#pragma once

#include "lua/class_binding.h"
#include "lua/values.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

namespace Scripting {

/// Picks one of several C++ overloads: `Select<void(int)>(&Door::Open)`, `Select<int() const>(&Door::Size)`.
template <class Signature>
consteval Signature* Select(Signature* function) {
    return function;
}

template <class Signature, class Owner>
consteval Signature Owner::*Select(Signature Owner::*method) {
    return method;
}

/// Hands scripts an object that outlives every environment, such as a static one, without copying it.
template <class T>
std::shared_ptr<T> Borrow(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), &object);
}

/// Declares the members of one class; see `Registry`. Each kind of member takes either a function pointer as
/// template argument or a captureless lambda. Where a member has an object, a free function or lambda takes
/// it as its first parameter. Declaring a name again adds an overload.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassBinding& binding) : binding_(binding) {}

    /// The members declared after this call may be used off the main thread.
    ClassBuilder& ThreadSafe(bool threadSafe = true) {
        threadSafe_ = threadSafe;
        return *this;
    }

    /// The bytes that one object holds besides itself, such as a buffer's, for a class that may hold many;
    /// its bound subclasses inherit it. Scripts' collector counts them, with the object's size, for each new
    /// object that it takes over, and so keeps pace with a script that makes one every frame.
    template <auto Bytes>
    ClassBuilder& HeldBytes() {
        binding_.heldBytes = [](const void* object) {
            return static_cast<std::size_t>(std::invoke(Bytes, *static_cast<const T*>(object)));
        };
        return *this;
    }

    template <class... Parameters>
    ClassBuilder& Constructor() {
        return Constructor([](Parameters... arguments) {
            if constexpr (std::is_trivially_copyable_v<T>) {
                return T(std::forward<Parameters>(arguments)...);
            } else {
                return std::make_shared<T>(std::forward<Parameters>(arguments)...);
            }
        });
    }

    /// `Class(...)` gives what the lambda returns.
    template <class Lambda>
    ClassBuilder& Constructor(Lambda) {
        return Add(MemberKind::Constructor, "new", kLambdaOverload<Lambda, false>);
    }

    template <auto Function>
    ClassBuilder& Static(std::string_view name) {
        return Add(MemberKind::Static, name, kPointerOverload<Function, void>);
    }

    template <class Lambda>
    ClassBuilder& Static(std::string_view name, Lambda) {
        return Add(MemberKind::Static, name, kLambdaOverload<Lambda, false>);
    }

    template <auto Function>
    ClassBuilder& Method(std::string_view name) {
        return Add(MemberKind::Method, name, kPointerOverload<Function, T>);
    }

    template <class Lambda>
    ClassBuilder& Method(std::string_view name, Lambda) {
        return Add(MemberKind::Method, name, kLambdaOverload<Lambda, true>);
    }

    /// A metamethod. The lambda takes the operands in their order, so the object may be the second.
    template <class Lambda>
    ClassBuilder& Operator(std::string_view metamethod, Lambda) {
        return Add(MemberKind::Operator, metamethod, kLambdaOverload<Lambda, true>);
    }

    /// Read-only without a setter.
    template <auto Getter, auto... Setter>
    ClassBuilder& Property(std::string_view name) {
        (Add(MemberKind::Setter, name, kPointerOverload<Setter, T>), ...);
        return Add(MemberKind::Getter, name, kPointerOverload<Getter, T>);
    }

    template <class Getter, class... Setter>
    ClassBuilder& Property(std::string_view name, Getter, Setter...) {
        (Add(MemberKind::Setter, name, kLambdaOverload<Setter, true>), ...);
        return Add(MemberKind::Getter, name, kLambdaOverload<Getter, true>);
    }

    template <auto Getter, auto... Setter>
    ClassBuilder& StaticProperty(std::string_view name) {
        (Add(MemberKind::StaticSetter, name, kPointerOverload<Setter, void>), ...);
        return Add(MemberKind::StaticGetter, name, kPointerOverload<Getter, void>);
    }

    template <class Getter, class... Setter>
    ClassBuilder& StaticProperty(std::string_view name, Getter, Setter...) {
        (Add(MemberKind::StaticSetter, name, kLambdaOverload<Setter, false>), ...);
        return Add(MemberKind::StaticGetter, name, kLambdaOverload<Getter, false>);
    }

    /// A data member; read-only when it is const.
    template <auto Pointer>
    ClassBuilder& Field(std::string_view name) {
        using Value = std::remove_reference_t<decltype(std::declval<T&>().*Pointer)>;
        if constexpr (std::is_const_v<Value>) {
            return Property<&ReadField<Pointer, T, Value>>(name);
        } else {
            return Property<&ReadField<Pointer, T, Value>, &WriteField<Pointer, T, Value>>(name);
        }
    }

    /// A static variable; read-only when it is const.
    template <auto* Pointer>
    ClassBuilder& StaticField(std::string_view name) {
        using Value = std::remove_reference_t<decltype(*Pointer)>;
        if constexpr (std::is_const_v<Value>) {
            return StaticProperty<&ReadVariable<Pointer, Value>>(name);
        } else {
            return StaticProperty<&ReadVariable<Pointer, Value>, &WriteVariable<Pointer, Value>>(name);
        }
    }

private:
    template <auto Pointer, class Owner, class Value>
    static const Value& ReadField(const Owner& owner) {
        return owner.*Pointer;
    }

    template <auto Pointer, class Owner, class Value>
    static void WriteField(Owner& owner, Value value) {
        owner.*Pointer = std::move(value);
    }

    template <auto* Pointer, class Value>
    static const Value& ReadVariable() {
        return *Pointer;
    }

    template <auto* Pointer, class Value>
    static void WriteVariable(Value value) {
        *Pointer = std::move(value);
    }

    ClassBuilder& Add(MemberKind kind, std::string_view name, const Overload& overload) {
        binding_.Add(kind, name, overload, threadSafe_);
        return *this;
    }

    ClassBinding& binding_;
    bool threadSafe_ = false;
};

} // namespace Scripting

#pragma once

#include "engine/scene/content/fields.h"
#include "engine/scene/object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The component callbacks for which the engine keeps a list of takers, so that the rest cost nothing.
enum class Callback : std::uint8_t { Start, FixedStep, Frame, LateFrame, Application, Count };

/// What the engine knows of a class of objects. `Declare` in declaration.h makes one.
struct TypeInfo {
    /// Lazy, so that types may name each other.
    using Getter = const TypeInfo& (*)();

    struct Message {
        std::string name;
        std::function<void(Object&, const std::string& text)> deliver;
    };

    /// The full dotted name, by which content and scripts know the type.
    std::string name;
    /// Null only for `Object` and for records.
    const TypeInfo* base = nullptr;
    /// Null for a type that cannot be made from nothing.
    std::unique_ptr<Object> (*construct)() = nullptr;
    /// Of one object; 0 for a record.
    std::size_t size = 0;

    // These hold the entries of the base types too.
    FieldSet fields;
    std::vector<Getter> requiredComponents;
    std::vector<Message> messages;
    /// The type of which a scene object may hold only one component; null when there is no limit.
    Getter uniqueAs = nullptr;
    /// One bit per `Callback` that the class overrides.
    unsigned callbacks = 0;

    /// The name after its last dot.
    std::string_view ShortName() const;
    bool Takes(Callback callback) const { return (callbacks >> static_cast<unsigned>(callback) & 1) != 0; }
    bool IsA(const TypeInfo& other) const {
        const TypeInfo* type = this;
        while (type && type != &other) {
            type = type->base;
        }
        return type != nullptr;
    }
};

/// What `T::Describe()` returns. Naming the class makes a missing `Describe` a compile error, where the
/// base's would otherwise be taken.
template <class T>
struct Description {
    TypeInfo info;
};

/// Whether the class has a `Describe` of its own.
template <class T>
concept Described = std::same_as<decltype(T::Describe()), Description<T>>;

template <class T>
const TypeInfo& TypeOf() {
    static_assert(Described<T>, "the class needs `static Engine::Description<T> Describe();`");
    static const Description<T> description = T::Describe();
    return description.info;
}

/// Makes a type known by name, to content and scripts. Registering it again is harmless; another type of
/// the same name raises.
void RegisterType(const TypeInfo& type);

template <class... Types>
void RegisterType() {
    (RegisterType(TypeOf<Types>()), ...);
}

/// The registered type of that full name, or null.
const TypeInfo* FindType(std::string_view name);
/// Every registered type, by name.
std::vector<const TypeInfo*> RegisteredTypes();

} // namespace Engine

#pragma once

#include "base/enum_names.h"
#include "lua/class_builder.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace Scripting {

/// Everything that scripts can reach. It is filled once, at start-up, and only read afterwards, by any number
/// of environments on any threads. docs/scripting.md lists how each C++ type crosses.
///
///     void BindDoors(Registry& registry) {
///         registry.Enum<DoorState>("Game.DoorState");
///
///         registry.Class<Door>("Game.Door") // an engine object, or a plain class held by shared_ptr
///             .Method<&Door::Open>("Open")
///             .Method("Open", [](Door& door) { door.Open(1.0f); }) // an overload: here, a default argument
///             .Property<&Door::State, &Door::SetState>("state")
///             .Property("locked", [](const Door& door) { return door.State() == DoorState::Locked; })
///             .Field<&Door::speed>("speed")
///             .Static<&Door::Find>("Find")
///             .StaticProperty<&Door::Count>("count");
///
///         registry.Class<Size>("Game.Size") // trivially copyable: crosses by value
///             .ThreadSafe()
///             .Constructor<float, float>()
///             .Field<&Size::width>("width")
///             .Operator("__add", [](Size a, Size b) { return a + b; });
///
///         registry.Class<Buffer, Stream>("Game.Buffer") // a plain class names its base
///             .HeldBytes<&Buffer::Capacity>(); // and what it holds beyond its own size, if that is much
///
///         registry.Class("Game.DoorFunctions") // static members only
///             .Static<Select<void(Ref<SceneObject>)>(&DoorFunctions::Slam)>("Slam")
///             .Static<Select<void(Ref<Transform>)>(&DoorFunctions::Slam)>("Slam");
///     }
class Registry {
public:
    using ClassMap = std::map<std::string, ClassBinding, std::less<>>;

    Registry();
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    /// The registry of the application, which environments use unless they are given another.
    static Registry& Default();

    /// Binds `T` under a full dotted name, or adds members to it when it is bound already. An engine object
    /// inherits from its nearest bound base by itself; a plain class inherits from `Parent`.
    template <class T, class Parent = void>
    ClassBuilder<T> Class(std::string_view name) {
        if constexpr (EngineObject<T>) {
            return ClassBuilder<T>(Declare(name, Engine::TypeOf<T>()));
        } else {
            ClassBinding& binding = Declare(name, typeid(T));
            binding.size = sizeof(T);
            if constexpr (!std::is_void_v<Parent>) {
                binding.parent = &typeid(Parent);
                binding.toParent = [](void* object) -> void* {
                    return static_cast<Parent*>(static_cast<T*>(object));
                };
            }
            return ClassBuilder<T>(binding);
        }
    }

    /// Binds a class that has only static members.
    ClassBuilder<void> Class(std::string_view name);

    /// Publishes the `EnumNames` of `E` as a table of integers.
    template <Base::NamedEnum E>
    void Enum(std::string_view name) {
        ClassBinding& binding = Declare(name);
        for (const Base::EnumEntry& entry : Base::EnumEntries<E>()) {
            binding.constants.insert_or_assign(std::string(entry.name), entry.value);
        }
    }

    /// Binds a class that scripts obtain with `require(name)`. Neither it nor the classes named below it
    /// ("name.Thing") get a global.
    ClassBuilder<void> Module(std::string_view name);

    /// Makes `require(name)` call `open`, the entry point of a module written against the C API.
    void Preload(std::string_view name, CFunction open);

    /// Every class, enumeration and module, by full name.
    const ClassMap& Classes() const { return classes_; }

    const ClassBinding* Find(std::string_view name) const;
    const ClassBinding* Find(const std::type_info& type) const;
    /// The binding of `type` or of its nearest bound base.
    const ClassBinding* Find(const Engine::TypeInfo& type) const;
    /// The class whose members `binding` inherits, if any.
    const ClassBinding* BaseOf(const ClassBinding& binding) const;

    /// Whether some class is named `name` or lies below it.
    bool HasPath(std::string_view name) const;
    /// The first components of the class names: the globals that every environment gets.
    const std::set<std::string, std::less<>>& Roots() const { return roots_; }
    /// Entry points by module name; null for a module bound with `Module`.
    const std::map<std::string, CFunction, std::less<>>& Modules() const { return modules_; }

private:
    ClassBinding& Declare(std::string_view name);
    ClassBinding& Declare(std::string_view name, const std::type_info& type);
    ClassBinding& Declare(std::string_view name, const Engine::TypeInfo& type);

    ClassMap classes_;
    std::unordered_map<std::type_index, const ClassBinding*> plainClasses_;
    std::unordered_map<const Engine::TypeInfo*, const ClassBinding*> engineClasses_;
    std::set<std::string, std::less<>> roots_;
    std::map<std::string, CFunction, std::less<>> modules_;
};

} // namespace Scripting

#pragma once

#include "lua/stack.h"

#include <concepts>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Scripting {

/// How a C++ type crosses into Lua and back:
///
///     static bool Is(lua_State*, int index);   // whether `Read` takes that type of value; chooses overloads
///     static T Read(lua_State*, int index);    // a `T&` when the object lives in Lua or in the engine
///     static void Push(lua_State*, const T&);  // exactly one value
///
/// The primary template serves every class that has no specialisation: a trivially copyable one crosses as a
/// value, any other as a shared object.
template <class T>
struct Converter {
    static_assert(std::is_class_v<T>, "this type has no Lua form");
    static constexpr bool kPlainClass = true;

    static bool Is(lua_State* state, int index) {
        return Stack::FindPlain(state, index, typeid(T)) ||
               (!std::is_trivially_copyable_v<T> && Stack::IsNil(state, index));
    }

    static T& Read(lua_State* state, int index) {
        return *static_cast<T*>(Stack::ReadPlain(state, index, typeid(T)));
    }

    static void Push(lua_State* state, const T& object) {
        if constexpr (requires { object.shared_from_this(); }) {
            auto* target = const_cast<T*>(&object);
            Converter<std::shared_ptr<T>>::Push(state,
                                                std::shared_ptr<T>(target->shared_from_this(), target));
        } else if constexpr (std::is_trivially_copyable_v<T>) {
            static_assert(alignof(T) <= alignof(void*), "Lua aligns a userdata no further than a pointer");
            Stack::PushValue(state, typeid(T), &object, sizeof(T));
        } else {
            static_assert(std::is_aggregate_v<T>,
                          "only records are copied: pass a shared_ptr, or use Borrow");
            Stack::PushShared(state, typeid(T), std::make_shared<T>(object), sizeof(T));
        }
    }

    static void Push(lua_State* state, T&& object) requires(!std::is_trivially_copyable_v<T>) {
        Stack::PushShared(state, typeid(T), std::make_shared<T>(std::move(object)), sizeof(T));
    }
};

template <class T>
concept PlainClass = Converter<T>::kPlainClass;

template <class T>
concept EngineObject = std::derived_from<T, Engine::Object>;

template <class T>
void Push(lua_State* state, T&& value) {
    Converter<std::decay_t<T>>::Push(state, std::forward<T>(value));
}

/// An unsigned 64-bit integer shares its bits with Lua's signed one.
template <class T>
inline constexpr IntegerRange kIntegerRange = [] {
    if constexpr (std::is_enum_v<T>) {
        return kIntegerRange<std::underlying_type_t<T>>;
    } else {
        using Limits = std::numeric_limits<std::conditional_t<sizeof(T) == 8, std::int64_t, T>>;
        return IntegerRange{Limits::min(), Limits::max()};
    }
}();

template <>
struct Converter<std::nullptr_t> {
    static void Push(lua_State* state, std::nullptr_t) { Stack::PushNil(state); }
};

template <>
struct Converter<bool> {
    static bool Is(lua_State* state, int index) { return Stack::IsNilOr(state, index, LuaType::Boolean); }
    static bool Read(lua_State* state, int index) { return Stack::ReadBool(state, index); }
    static void Push(lua_State* state, bool value) { Stack::PushBool(state, value); }
};

template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
struct Converter<T> {
    static bool Is(lua_State* state, int index) { return Stack::IsInteger(state, index, kIntegerRange<T>); }

    static T Read(lua_State* state, int index) {
        return static_cast<T>(Stack::ReadInteger(state, index, kIntegerRange<T>));
    }

    static void Push(lua_State* state, T value) {
        Stack::PushInteger(state, static_cast<std::int64_t>(value));
    }
};

template <std::floating_point T>
struct Converter<T> {
    static bool Is(lua_State* state, int index) { return Stack::TypeAt(state, index) == LuaType::Number; }
    static T Read(lua_State* state, int index) { return static_cast<T>(Stack::ReadNumber(state, index)); }
    static void Push(lua_State* state, T value) { Stack::PushNumber(state, value); }
};

template <class T>
requires std::same_as<T, std::string> || std::same_as<T, std::string_view>
struct Converter<T> {
    static bool Is(lua_State* state, int index) { return Stack::IsNilOr(state, index, LuaType::String); }
    static T Read(lua_State* state, int index) { return T(Stack::ReadText(state, index)); }
    static void Push(lua_State* state, std::string_view text) { Stack::PushText(state, text); }
};

template <>
struct Converter<const char*> {
    static void Push(lua_State* state, const char* text) {
        text ? Stack::PushText(state, text) : Stack::PushNil(state);
    }
};

/// A raw state, such as `Environment::State()`, is a light userdata.
template <>
struct Converter<lua_State*> {
    static void Push(lua_State* state, lua_State* other) { Stack::PushAddress(state, other); }
};

template <class T>
struct Converter<std::optional<T>> {
    static bool Is(lua_State* state, int index) {
        return Stack::IsNil(state, index) || Converter<T>::Is(state, index);
    }

    static std::optional<T> Read(lua_State* state, int index) {
        if (Stack::IsNil(state, index)) {
            return std::nullopt;
        }
        return Converter<T>::Read(state, index);
    }

    static void Push(lua_State* state, const std::optional<T>& value) {
        value ? Converter<T>::Push(state, *value) : Stack::PushNil(state);
    }
};

template <EngineObject T>
struct Converter<T> {
    static bool Is(lua_State* state, int index) { return Stack::IsObject(state, index, Engine::TypeOf<T>()); }

    static T& Read(lua_State* state, int index) {
        return static_cast<T&>(Stack::ReadObject(state, index, Engine::TypeOf<T>()));
    }

    static void Push(lua_State* state, const T& object) { Stack::PushObject(state, object.Id()); }
};

template <class T>
struct Converter<Engine::Ref<T>> {
    static bool Is(lua_State* state, int index) { return Converter<T>::Is(state, index); }

    static Engine::Ref<T> Read(lua_State* state, int index) {
        return Engine::Ref<T>::FromId(Stack::ReadObjectId(state, index, Engine::TypeOf<T>()));
    }

    static void Push(lua_State* state, Engine::Ref<T> object) { Stack::PushObject(state, object.Id()); }
};

template <class T>
struct Converter<Engine::AssetRef<T>> {
    static bool Is(lua_State* state, int index) { return Converter<T>::Is(state, index); }

    static Engine::AssetRef<T> Read(lua_State* state, int index) {
        return Converter<Engine::Ref<T>>::Read(state, index);
    }

    static void Push(lua_State* state, const Engine::AssetRef<T>& asset) {
        Stack::PushObject(state, asset.Id());
    }
};

/// An object that may be absent.
template <class T>
struct Converter<T*> {
    using Target = std::remove_const_t<T>;

    static bool Is(lua_State* state, int index) {
        return Stack::IsNil(state, index) || Converter<Target>::Is(state, index);
    }

    static T* Read(lua_State* state, int index) {
        if constexpr (EngineObject<Target>) {
            return Converter<Engine::Ref<Target>>::Read(state, index).Get();
        } else {
            return Stack::IsNil(state, index) ? nullptr : &Converter<Target>::Read(state, index);
        }
    }

    static void Push(lua_State* state, T* object) {
        object ? Converter<Target>::Push(state, *object) : Stack::PushNil(state);
    }
};

template <class T>
struct Converter<std::shared_ptr<T>> {
    using Target = std::remove_const_t<T>;

    static bool Is(lua_State* state, int index) { return Converter<T*>::Is(state, index); }

    static std::shared_ptr<T> Read(lua_State* state, int index) {
        if constexpr (!PlainClass<Target>) {
            if (Stack::TypeAt(state, index) == LuaType::Table) {
                return std::make_shared<Target>(Converter<Target>::Read(state, index));
            }
        }
        return std::static_pointer_cast<T>(Stack::ReadShared(state, index, typeid(T)));
    }

    static void Push(lua_State* state, const std::shared_ptr<T>& object) {
        if (!object) {
            Stack::PushNil(state);
        } else if constexpr (PlainClass<Target>) {
            PushMostDerived(state, std::const_pointer_cast<Target>(object));
        } else if constexpr (std::is_const_v<T>) {
            Converter<Target>::Push(state, *object);
        } else {
            Stack::PushShared(state, typeid(T), object, sizeof(T), Converter<T>::LiveAccess());
        }
    }

private:
    static void PushMostDerived(lua_State* state, std::shared_ptr<Target> object) {
        if constexpr (std::is_polymorphic_v<T>) {
            Target& target = *object;
            if (Stack::IsBound(state, typeid(target))) {
                return Stack::PushShared(state, typeid(target), {object, dynamic_cast<void*>(&target)},
                                         sizeof(T));
            }
        }
        Stack::PushShared(state, typeid(T), std::move(object), sizeof(T));
    }
};

} // namespace Scripting

#pragma once

#include "lua/stack.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Scripting {

enum class MemberKind {
    Constructor,  ///< `Class(...)`
    Static,       ///< `Class.Name(...)`
    StaticGetter, ///< `Class.name`
    StaticSetter, ///< `Class.name = value`
    Method,       ///< `object:Name(...)`
    Getter,       ///< `object.name`
    Setter,       ///< `object.name = value`
    Operator,     ///< A metamethod such as "__add".
};

/// One C++ function behind a member.
struct Overload {
    CFunction invoke = nullptr;
    /// Gives the position of the first argument of the wrong type, or 0 when all fit.
    CFunction firstMismatch = nullptr;
    /// Arguments taken from Lua: the object counts; out parameters and variable arguments do not.
    int arity = 0;
    bool variadic = false;
    bool threadSafe = false;
};

struct Member {
    std::string name;
    std::string fullName; ///< "Engine.Transform.Find"
    MemberKind kind = MemberKind::Static;
    std::vector<Overload> overloads; ///< In the order of declaration.
};

/// What the registry knows of one class, enumeration or module.
struct ClassBinding {
    std::string name;
    /// Its own members, without the inherited ones.
    std::map<std::pair<MemberKind, std::string>, Member> members;
    /// The names of an enumeration.
    std::map<std::string, std::int64_t> constants;

    const Engine::TypeInfo* engineType = nullptr; ///< Set for an engine object.
    const std::type_info* nativeType = nullptr;   ///< Set for a plain class.
    const std::type_info* parent = nullptr;       ///< The base of a plain class.
    void* (*toParent)(void*) = nullptr;
    std::size_t size = 0; ///< Of one object of a plain class.
    /// What one object holds besides itself, for a plain class that declares it.
    std::size_t (*heldBytes)(const void* object) = nullptr;

    void Add(MemberKind kind, std::string_view memberName, const Overload& overload, bool threadSafe);
    const Member* Find(MemberKind kind, std::string_view memberName) const;
};

} // namespace Scripting

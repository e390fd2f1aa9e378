#include "lua/dispatch.h"

#include "base/async/main_thread.h"
#include "lua/userdata.h"
#include "lua/values.h"

#include <algorithm>
#include <tuple>

namespace Scripting {
namespace {

/// Where no overload fits exactly: the one that lacks the fewest arguments, else the one that ignores the
/// fewest. If the types fit none, the one that they fit furthest, which then raises the error.
const Overload& ChooseNearest(lua_State* state, const Member& member, int count) {
    const auto takesAll = [count](const Overload& overload) {
        return overload.variadic || overload.arity >= count;
    };
    // Arguments are ignored only when they must be, or a short overload would hide mistakes in a longer call.
    const bool anyTakesAll = std::ranges::any_of(member.overloads, takesAll);
    const auto rank = [&](const Overload& overload) {
        const int mismatch = overload.firstMismatch(state);
        return std::tuple(anyTakesAll && !takesAll(overload), mismatch != 0, -mismatch,
                          std::abs(overload.arity - count));
    };
    return *std::ranges::min_element(member.overloads, {}, rank);
}

const Overload& Choose(lua_State* state, const Member& member) {
    if (member.overloads.size() == 1) {
        return member.overloads.front();
    }
    const int count = lua_gettop(state);
    for (const Overload& overload : member.overloads) {
        if (overload.arity == count && overload.firstMismatch(state) == 0) {
            return overload;
        }
    }
    return ChooseNearest(state, member, count);
}

std::string NamePosition(const Member* member, int index) {
    const MemberKind kind = member ? member->kind : MemberKind::Static;
    const bool hasSelf =
        kind == MemberKind::Method || kind == MemberKind::Getter || kind == MemberKind::Setter;
    if (hasSelf && index == 1) {
        return "self";
    }
    if (kind == MemberKind::Setter || kind == MemberKind::StaticSetter) {
        return "value";
    }
    return "argument #" + std::to_string(hasSelf ? index - 1 : index);
}

const Member& BoundMember(lua_State* state) {
    return *static_cast<const Member*>(lua_touserdata(state, lua_upvalueindex(1)));
}

int CallBoundMember(lua_State* state) {
    return CallMember(state, BoundMember(state));
}

/// Drops the class table, which `__call` passes first.
int CallBoundConstructor(lua_State* state) {
    if (lua_gettop(state) > 0) {
        lua_remove(state, 1);
    }
    return CallBoundMember(state);
}

/// Lua compares any two userdata through `__eq`; those of other types are simply unequal.
int CallBoundEquality(lua_State* state) {
    const auto fits = [state](const Overload& overload) { return overload.firstMismatch(state) == 0; };
    return std::ranges::any_of(BoundMember(state).overloads, fits) ? CallBoundMember(state) : 0;
}

} // namespace

void PushErrorText(lua_State* state, const Member* member, const std::exception& error) {
    lua_settop(state, 0);
    if (const auto* scriptError = dynamic_cast<const LuaError*>(&error)) {
        Stack::PushText(state, scriptError->Message());
        return;
    }
    std::string text = member ? member->fullName + ": " : "";
    if (const auto* bad = dynamic_cast<const BadValue*>(&error)) {
        text += std::string(bad->TypeName()) + ": bad " + NamePosition(member, bad->index) + " (" +
                bad->Message() + ")";
    } else {
        text += Base::DescribeException(error);
    }
    luaL_where(state, 1);
    Stack::PushText(state, text);
    lua_concat(state, 2);
}

int CallMember(lua_State* state, const Member& member) {
    return Guarded(state, &member, [state, &member] {
        const Overload& overload = Choose(state, member);
        if (!Base::MainThread::IsCurrent() && !overload.threadSafe) [[unlikely]] {
            throw Base::InvalidOperation("can be used only on the main thread");
        }
        const int results = overload.invoke(state);
        ChargeForNewAssets(state);
        return results;
    });
}

void PushMemberFunction(lua_State* state, const Member& member) {
    CFunction function = CallBoundMember;
    if (member.kind == MemberKind::Constructor) {
        function = CallBoundConstructor;
    } else if (member.kind == MemberKind::Operator && member.name == "__eq") {
        function = CallBoundEquality;
    }
    lua_pushlightuserdata(state, const_cast<Member*>(&member));
    lua_pushcclosure(state, function, 1);
}

} // namespace Scripting

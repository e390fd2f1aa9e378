/*
 * Turns JSON text into Lua values for scripts. StringToDictionary parses the text, and ToLua then
 * walks the tree, making a fresh table for each object or array and plain values for the rest.
 */
#include "base/json.h"
#include "core/vocabulary.h"
#include "lua/environment.h"
#include "lua/registry.h"
#include "script/utility/registration.h"

namespace Quarlow::Lua {
namespace {

using Scripting::Environment;

/// A whole number stays exact where it fits a Lua integer.
LuaValue NumberToLua(const Json& number) {
    // The unsigned test comes first, since a negative number read as unsigned would wrap to a huge
    // one. 9223372036854775807 stays an integer; 9223372036854775808 does not fit and becomes a
    // double.
    const bool tooLarge =
        number.is_number_unsigned() && !std::in_range<std::int64_t>(number.get<std::uint64_t>());
    return number.is_number_float() || tooLarge ? LuaValue(number.get<double>())
                                                : LuaValue(number.get<std::int64_t>());
}

/// Recurses no deeper than `kMaxJsonDepth`.
LuaValue ToLua(Environment& lua, const Json& node) {
    if (node.is_object()) {
        const LuaTable table = lua.NewTable();
        for (const auto& [name, member] : node.items()) {
            // A JSON null becomes nil, and a Lua table keeps no entry for nil, so such a member
            // looks absent to the script.
            table.Set(name, ToLua(lua, member));
        }
        return table;
    }
    if (node.is_array()) {
        const LuaTable table = lua.NewTable();
        for (std::size_t i = 0; i < node.size(); ++i) {
            // Lua arrays start at 1, so element 0 gets key 1. A null element leaves a gap at its
            // key.
            table.Set(i + 1, ToLua(lua, node[i]));
        }
        return table;
    }
    if (node.is_string()) {
        return node.get<std::string>();
    }
    if (node.is_boolean()) {
        return node.get<bool>();
    }
    return node.is_number() ? NumberToLua(node) : nullptr;
}

/// Nil for a text that is malformed or nested too deeply.
LuaValue StringToDictionary(Environment& lua, std::string_view text) {
    try {
        return ToLua(lua, ParseJson(text));
    } catch (const FormatError&) {
        // The valid text null gives nil as well, so a script cannot tell it from a failure.
        // Exceptions other than FormatError pass through.
        return nullptr;
    }
}

} // namespace

void BindJsonFunctions(Scripting::Registry& registry) {
    registry.Class("Quarlow.Lua.JsonTextUtility").Static<&StringToDictionary>("StringToDictionary");
}

} // namespace Quarlow::Lua

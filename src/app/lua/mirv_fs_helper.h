#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quarlow::Lua {

/// The scripts' own files, under "luacode/" and "cfg/" in the package "main". Every member raises
/// `NullReference` while that package is not mounted. In editor mode nothing is found. Any thread.
class MirvFSHelper {
public:
    /// The whole file; absent when it is missing, empty or cut short.
    static std::optional<std::string> ReadLua(std::string_view path);
    static std::optional<std::string> ReadCfg(std::string_view path);

    /// True for an empty file too.
    static bool LuaExists(std::string_view path);

    /// Where `ReadLua` looks for that path, in the package "main".
    static std::string LuaPath(std::string_view path);
};

} // namespace Quarlow::Lua

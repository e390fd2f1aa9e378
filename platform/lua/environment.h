#pragma once

#include "lua/values.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Scripting {

class Registry;

/// One Lua state with the standard libraries and the classes and modules of a registry. Its `os.exit` asks
/// for the ordinary shutdown, as `Engine.Application.Quit` does, rather than ending the process.
///
///     Environment lua;
///     lua.AddLoader(ReadModule, [](const std::string& name) { return "file '" + name + ".lua'"; });
///     lua.Require("game");
///     const int sum = lua.Run<int>("return 1 + 2");
///     lua.CallGlobal("Hud.Show", object, 0.5f);
///
/// It belongs to one thread at a time, at first the one that made it; on any other, it and its functions and
/// tables raise `InvalidOperation`. An error in a script is thrown as `LuaError`.
class Environment {
public:
    /// Gives the source text of a module, or nothing to let the next loader try.
    using Loader = std::function<std::optional<std::string>(const std::string& moduleName)>;
    /// Where a loader looks for a module, for the message when no loader has it: "file 'a/b.lua' in the
    /// content" says "no file 'a/b.lua' in the content".
    using Place = std::function<std::string(const std::string& moduleName)>;

    /// Uses `Registry::Default()`.
    Environment();
    /// `registry` must outlive the environment.
    explicit Environment(const Registry& registry);
    /// Any thread, but not while one of its scripts is running.
    ~Environment();
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    /// Compiles `text`. Error messages and tracebacks call it `chunkName`.
    LuaFunction Load(std::string_view text, std::string_view chunkName = "chunk");

    /// Compiles and runs `text`; `Result` is as for `LuaFunction::Call`.
    template <class Result = void>
    Result Run(std::string_view text, std::string_view chunkName = "chunk") {
        return Load(text, chunkName).Call<Result>();
    }

    /// Loaders are asked in the order they were added, after the built-in modules. Nothing else is: no search
    /// path, so no file of the working folder, and no native library but those of the built-in modules.
    void AddLoader(Loader loader, Place place);
    LuaValue Require(std::string_view moduleName);

    LuaTable Globals();
    LuaTable NewTable();
    /// The table of a bound class or module, by full name; null when there is none.
    LuaTable ClassTable(std::string_view name);

    /// The value at a dotted path such as "Hud.Show"; nil when the path breaks off.
    template <class T = LuaValue>
    T Global(std::string_view path) {
        const Frame frame(*context_);
        frame.PushGlobal(path);
        return frame.Read<T>();
    }

    template <class T>
    void SetGlobal(std::string_view name, T&& value) {
        Globals().Set(name, std::forward<T>(value));
    }

    /// Calls the function at a dotted path; raises `LuaError` when there is none.
    template <class Result = void, class... Arguments>
    Result CallGlobal(std::string_view path, Arguments&&... arguments) {
        const Frame frame(*context_, sizeof...(Arguments));
        frame.PushGlobalFunction(path);
        return frame.Call<Result>(std::forward<Arguments>(arguments)...);
    }

    /// Converts a C++ value as it would be passed to a script.
    template <class T>
    LuaValue ToValue(T&& value) {
        const Frame frame(*context_);
        Push(frame.State(), std::forward<T>(value));
        return frame.Read<LuaValue>();
    }

    void FullGc();
    std::size_t MemoryBytes();
    /// How many functions, tables and other values C++ keeps alive.
    std::size_t ReferenceCount();

    /// Gives the environment up. The next thread that uses it owns it.
    void DetachFromThread();

    /// Makes `Interrupt` work, at some cost to the speed of scripts. Call it before any script runs.
    void AllowInterrupts();
    /// From now on every script of this environment raises "interrupted", whatever it catches. Any thread.
    void Interrupt();
    /// For members that block, which should give up when this turns true. Any thread.
    bool IsInterrupted() const;

    /// The main state. Code that runs scripts through it must hold a `Frame`.
    lua_State* State() const;

private:
    friend class Frame;

    std::shared_ptr<Context> context_;
};

} // namespace Scripting

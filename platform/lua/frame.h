#pragma once

#include "engine/scene/object.h"
#include "lua/invoke.h"

#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace Scripting {

class Environment;
class LuaCallRun;
struct Anchor;
struct Context;

/// One visit of C++ to an environment's main state. It checks the thread, keeps the memory of destroyed
/// engine objects until it ends, and leaves the stack as it found it.
class Frame {
public:
    /// `values` is how many the visitor will push.
    explicit Frame(Context& context, int values = 2,
                   Engine::CallbackScope::Free free = Engine::CallbackScope::Free::AtEnd);
    explicit Frame(Environment& environment, int values = 2);
    /// Starts with the anchored value pushed. Once its environment has closed, `State()` is null.
    explicit Frame(const Anchor& value, int values = 2);
    ~Frame();
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    lua_State* State() const { return state_; }

    /// Nil when the dotted path breaks off.
    void PushGlobal(std::string_view path) const;
    void PushGlobalFunction(std::string_view path) const;
    /// Functions of (table, key) and (table, key, value) that honour metamethods.
    void PushTableReader() const;
    void PushTableWriter() const;

    /// Calls the one value pushed so far. An error in it is thrown as `LuaError`.
    template <class Result, class... Arguments>
    Result Call(Arguments&&... arguments) const {
        int count = 0;
        ((count += PushAll(state_, std::forward<Arguments>(arguments))), ...);
        if constexpr (std::is_void_v<Result>) {
            Invoke(count, 0);
        } else if constexpr (kIsTuple<Result>) {
            Stack::Reserve(state_, std::tuple_size_v<Result>);
            Invoke(count, std::tuple_size_v<Result>);
            return ReadTuple<Result>(std::make_index_sequence<std::tuple_size_v<Result>>());
        } else {
            Invoke(count, 1);
            return Read<Result>();
        }
    }

    /// Converts a value of this frame, counted from 0.
    template <class T>
    T Read(int offset = 0) const {
        static_assert(!std::is_same_v<T, std::string_view>, "the text would not outlive the frame");
        try {
            return Converter<T>::Read(state_, handler_ + 1 + offset);
        } catch (const BadValue& cause) {
            ThrowBadResult(cause);
        }
    }

private:
    friend class LuaCallRun;

    template <class Tuple, std::size_t... I>
    Tuple ReadTuple(std::index_sequence<I...>) const {
        return Tuple{Read<std::tuple_element_t<I, Tuple>>(I)...};
    }

    void Begin(Context& context, int values, Engine::CallbackScope::Free free);
    void Invoke(int arguments, int results) const;
    [[noreturn]] static void ThrowBadResult(const BadValue& cause);

    std::optional<Engine::CallbackScope> scope_; ///< Only on the main thread.
    lua_State* state_ = nullptr;
    int handler_ = 0; ///< The position of the error handler, above which the frame's values lie.
};

} // namespace Scripting

#pragma once

#include "base/errors.h"
#include "lua/frame.h"
#include "lua/invoke.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Scripting {

class LuaCallRun;
class LuaValue;

/// An error raised by a script. The message ends with the Lua traceback.
class LuaError : public Base::Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "LuaError"; }
};

/// Keeps one Lua value alive. Copies share it, and may be made and dropped on any thread.
class Reference {
public:
    Reference() = default;
    /// Refers to the value at `index`; nil gives a null reference.
    Reference(lua_State* state, int index);

    /// False when null, and once the environment has closed.
    explicit operator bool() const noexcept;
    /// Whether both are null or refer to the same Lua value.
    bool operator==(const Reference& other) const noexcept;
    /// Equal for references that are equal.
    std::size_t Hash() const noexcept;

    /// Raises `InvalidOperation` when `state` belongs to another environment.
    void Push(lua_State* state) const;

protected:
    /// Null once the environment has closed. Raises `NullReference` for a null reference.
    Context* OpenContext() const;

    /// Raises `NullReference` for a null reference.
    const Anchor& Anchored() const {
        if (!anchor_) [[unlikely]] {
            ThrowNull();
        }
        return *anchor_;
    }

private:
    friend class LuaCallRun;
    friend class LuaValue;

    [[noreturn]] static void ThrowNull();

    std::shared_ptr<const Anchor> anchor_;
};

/// A Lua function held by C++.
///
///     if (onHit) onHit(self, object, 0.5f);
///     const auto [found, count] = query.Call<std::tuple<bool, int>>("name");
class LuaFunction : public Reference {
public:
    using Reference::Reference;
    LuaFunction(std::nullptr_t) {}

    /// Calls it on its environment's main state. `Result` is void, one value, or a tuple for several. The
    /// function may drop or replace this very object while it runs. Once the environment has closed nothing
    /// is called and the result is a default one.
    template <class Result = void, class... Arguments>
    Result Call(Arguments&&... arguments) const {
        const Frame frame(Anchored(), sizeof...(Arguments));
        return frame.State() ? frame.Call<Result>(std::forward<Arguments>(arguments)...) : Result();
    }

    template <class... Arguments>
    void operator()(Arguments&&... arguments) const {
        Call(std::forward<Arguments>(arguments)...);
    }
};

/// Calls Lua functions one after another, like `LuaFunction::Call` but in one visit to their environment: the
/// thread is checked and the error handler set up once for the lot. A function of another environment is
/// called on its own. Objects that the scripts destroy are freed by the next callback scope. Main thread
/// only.
///
///     LuaCallRun run;
///     for (const auto& [function, self] : listeners) run.Call(function, self, delta);
class LuaCallRun {
public:
    LuaCallRun() = default;
    ~LuaCallRun();
    LuaCallRun(const LuaCallRun&) = delete;
    LuaCallRun& operator=(const LuaCallRun&) = delete;

    /// Does nothing for a null function, or once its environment has closed.
    template <class... Arguments>
    void Call(const LuaFunction& function, const Arguments&... arguments) {
        if (!function.anchor_) {
            return;
        }
        if (const Frame* frame = Enter(*function.anchor_, 1 + sizeof...(Arguments))) {
            frame->Call<void>(arguments...);
        } else {
            function.Call(arguments...);
        }
    }

private:
    /// Pushes the function in the run's frame, opening it if need be. Null when the function belongs to
    /// another environment, or to none that is open.
    const Frame* Enter(const Anchor& function, int values);

    std::shared_ptr<Context> context_; ///< Keeps the frame's environment for the check at the end.
    std::optional<Frame> frame_;
    int room_ = 0; ///< How many values the frame has room for.
};

/// A Lua table held by C++. Once its environment has closed it reads as empty and ignores writes.
class LuaTable : public Reference {
public:
    using Reference::Reference;
    LuaTable(std::nullptr_t) {}

    /// `table[key]`, with metamethods.
    template <class T = LuaValue, class Key>
    T Get(const Key& key) const {
        Context* context = OpenContext();
        if (!context) {
            return T();
        }
        const Frame frame(*context);
        frame.PushTableReader();
        return frame.Call<T>(*this, key);
    }

    /// `table[key] = value`, with metamethods.
    template <class Key, class T>
    void Set(const Key& key, T&& value) const {
        if (Context* context = OpenContext()) {
            const Frame frame(*context);
            frame.PushTableWriter();
            frame.Call<void>(*this, key, std::forward<T>(value));
        }
    }

    /// `#table`, without metamethods.
    std::size_t Length() const;
    /// A snapshot of the keys and values, without metamethods and in no particular order.
    std::vector<std::pair<LuaValue, LuaValue>> Entries() const;
};

/// Any Lua value. Nil, flags, numbers and texts are held directly and belong to no environment.
class LuaValue {
public:
    LuaValue() = default;
    LuaValue(std::nullptr_t) {}
    LuaValue(std::string text) : type_(LuaType::String), value_(std::move(text)) {}
    LuaValue(const char* text) : LuaValue(std::string(text)) {}
    LuaValue(const LuaFunction& function);
    LuaValue(const LuaTable& table);
    /// The value at `index`.
    LuaValue(lua_State* state, int index);

    template <class T>
    requires std::is_arithmetic_v<T> LuaValue(T value)
        : type_(std::is_same_v<T, bool> ? LuaType::Boolean : LuaType::Number) {
        if constexpr (std::is_same_v<T, bool>) {
            value_ = value;
        } else if constexpr (std::is_integral_v<T>) {
            value_ = static_cast<std::int64_t>(value);
        } else {
            value_ = static_cast<double>(value);
        }
    }

    LuaType Type() const { return type_; }
    bool IsNil() const { return type_ == LuaType::Nil; }
    /// Whether it is a number of the integer subtype.
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value_); }

    /// Converts it like an argument of a bound member; raises `ArgumentError` when it does not fit.
    template <class T>
    T As() const {
        if (const auto* reference = std::get_if<Reference>(&value_)) {
            const Frame frame(reference->Anchored());
            return frame.State() ? frame.Read<T>() : T();
        }
        return DirectAs(std::type_identity<T>());
    }

    /// What Lua's `tostring` gives.
    std::string ToString() const;
    void Push(lua_State* state) const;

    /// An integer and a float are never equal.
    bool operator==(const LuaValue& other) const = default;

private:
    template <class T>
    T DirectAs(std::type_identity<T>) const {
        if constexpr (std::is_same_v<T, bool>) {
            return Flag();
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<T>(Integer(kIntegerRange<T>));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(Number());
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Text();
        } else {
            if (!IsNil() || PlainClass<T>) {
                Mismatch("object or table");
            }
            return T();
        }
    }

    template <class T>
    std::optional<T> DirectAs(std::type_identity<std::optional<T>>) const {
        return IsNil() ? std::nullopt : std::optional<T>(As<T>());
    }

    bool Flag() const;
    std::int64_t Integer(IntegerRange range) const;
    double Number() const;
    std::string Text() const;
    [[noreturn]] void Mismatch(std::string_view expected) const;

    LuaType type_ = LuaType::Nil;
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Reference> value_;
};

template <class T, LuaType Type>
struct ReferenceConverter {
    static bool Is(lua_State* state, int index) { return Stack::IsNilOr(state, index, Type); }

    static T Read(lua_State* state, int index) {
        Stack::RequireNilOr(state, index, Type);
        return T(state, index);
    }

    static void Push(lua_State* state, const T& value) { value.Push(state); }
};

template <>
struct Converter<LuaFunction> : ReferenceConverter<LuaFunction, LuaType::Function> {};

template <>
struct Converter<LuaTable> : ReferenceConverter<LuaTable, LuaType::Table> {};

template <>
struct Converter<LuaValue> {
    static bool Is(lua_State*, int) { return true; }
    static LuaValue Read(lua_State* state, int index) { return LuaValue(state, index); }
    static void Push(lua_State* state, const LuaValue& value) { value.Push(state); }
};

template <class Result, class... Parameters>
struct Converter<std::function<Result(Parameters...)>> {
    using Function = std::function<Result(Parameters...)>;

    static bool Is(lua_State* state, int index) { return Converter<LuaFunction>::Is(state, index); }

    static Function Read(lua_State* state, int index) {
        LuaFunction function = Converter<LuaFunction>::Read(state, index);
        return function ? Function(Adapter{std::move(function)}) : Function();
    }

    static void Push(lua_State* state, Function function) {
        if (!function) {
            Stack::PushNil(state);
        } else if (const Adapter* adapter = function.template target<Adapter>()) {
            adapter->function.Push(state);
        } else {
            Stack::PushClosure(state, std::make_shared<Function>(std::move(function)), &Invoke);
        }
    }

private:
    struct Adapter {
        LuaFunction function;

        Result operator()(Parameters... arguments) const {
            return function.Call<Result>(std::forward<Parameters>(arguments)...);
        }
    };

    static int Invoke(lua_State* state, void* function) {
        return Caller<false, Result, Parameters...>::Call(state, *static_cast<Function*>(function));
    }
};

} // namespace Scripting

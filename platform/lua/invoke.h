/*
 * Turns the type of a C++ function into a Lua C function at compile time. `PointerCaller` and
 * `LambdaCaller` deduce a `Caller` from the signature, and this gives every parameter a rule that
 * says how many Lua arguments it takes, which values fit and how to read them. `MakeOverload`
 * packs the thunk together with `FirstMismatch`, the arity and the variadic flag, so that an
 * overload can be tested before it is run. `Call` does not run that test itself: it reads the
 * arguments into slots, runs the function and pushes the results.
 */
#pragma once

#include "lua/class_binding.h"
#include "lua/convert_containers.h"

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Scripting {

class Environment;

/// As the last parameter it takes all remaining arguments; as a result it gives one result per element.
template <class T>
struct Variadic : std::vector<T> {
    using std::vector<T>::vector;
};

template <class T>
inline constexpr bool kIsTuple = false;
template <class... Elements>
inline constexpr bool kIsTuple<std::tuple<Elements...>> = true;
// A pair counts as a tuple because `std::apply` and `std::tuple_size_v` accept both.
template <class First, class Second>
inline constexpr bool kIsTuple<std::pair<First, Second>> = true;

template <class T>
inline constexpr bool kIsVariadic = false;
template <class T>
inline constexpr bool kIsVariadic<Variadic<T>> = true;

/// Pushes one value, or each element of a tuple or `Variadic`, and gives their number.
template <class T>
int PushAll(lua_State* state, T&& value) {
    using Plain = std::remove_cvref_t<T>;
    if constexpr (kIsTuple<Plain>) {
        std::apply([state](auto&... elements) { (Push(state, elements), ...); }, value);
        return std::tuple_size_v<Plain>;
    } else if constexpr (kIsVariadic<Plain>) {
        for (const typename Plain::value_type& element : value) {
            // The number of elements is known only at run time and Lua does not grow its stack by
            // itself, so room is made before each push.
            Stack::Reserve(state, Stack::kWorkingRoom);
            Push(state, element);
        }
        return static_cast<int>(value.size());
    } else {
        Push(state, std::forward<T>(value));
        return 1;
    }
}

namespace Detail {

Environment& EnvironmentOf(lua_State* state);

/// A parameter that takes one argument.
template <class T>
struct InParameter {
    using Stored = decltype(Converter<T>::Read(nullptr, 0));
    static constexpr int kArguments = 1;
    static constexpr bool kOut = false;

    static bool Fits(lua_State* state, int index) { return Converter<T>::Is(state, index); }
    static Stored Read(lua_State* state, int index) { return Converter<T>::Read(state, index); }
};

/// A parameter that takes none.
template <class T, bool Out>
struct SilentParameter {
    using Stored = T;
    // Taking no argument leaves the next parameter at the same position. For (int, int&, int) the
    // positions are 1, 2 and 2.
    static constexpr int kArguments = 0;
    static constexpr bool kOut = Out;

    static bool Fits(lua_State*, int) { return true; }
    static T Read(lua_State*, int) { return T(); }
};

// True when the converter hands out a reference to an existing object rather than a new value. A
// `T&` parameter then changes that object in place instead of becoming an out parameter.
template <class T>
concept LivesInLua = std::is_reference_v<typename InParameter<T>::Stored> && !std::is_trivially_copyable_v<T>;

// Only a plain `T&` can be an out parameter: `int&` is one, while `const int&` and `int` each read
// an argument. The object of a method is exempt, since it must come from the script.
template <class P, bool IsSelf, class T = std::remove_cvref_t<P>>
struct Parameter : std::conditional_t<std::is_same_v<P, T&> && !IsSelf && !LivesInLua<T>,
                                      SilentParameter<T, true>, InParameter<T>> {};

template <class P, bool IsSelf>
struct Parameter<P, IsSelf, Environment> : SilentParameter<Environment&, false> {
    // Hides the inherited `Read`, whose `T()` cannot make a reference. The environment follows
    // from the state, so scripts do not pass it.
    static Environment& Read(lua_State* state, int) { return EnvironmentOf(state); }
};

template <class P, bool IsSelf, class T>
struct Parameter<P, IsSelf, Variadic<T>> : SilentParameter<Variadic<T>, false> {
    // Also true when no arguments are left, as `index` then starts above `top`. With four
    // arguments and `index` 2, a bad third one stops the loop at 3, which is not above 4.
    static bool Fits(lua_State* state, int index) {
        const int top = Stack::Top(state);
        while (index <= top && Converter<T>::Is(state, index)) {
            ++index;
        }
        return index > top;
    }

    static Variadic<T> Read(lua_State* state, int index) {
        Variadic<T> values;
        for (const int top = Stack::Top(state); index <= top; ++index) {
            values.push_back(Converter<T>::Read(state, index));
        }
        return values;
    }
};

// The index keeps the slots apart when two parameters share a rule; a struct could not otherwise
// inherit the same base twice.
template <std::size_t Index, class Rule>
struct Slot {
    typename Rule::Stored value;
};

template <bool HasSelf, class Result, class Indices, class... Parameters>
struct IndexedCaller;

template <bool HasSelf, class Result, std::size_t... I, class... Parameters>
struct IndexedCaller<HasSelf, Result, std::index_sequence<I...>, Parameters...> {
    // `Call` reserves no stack for out parameters, and every parameter might be one. The limit
    // keeps them below the 20 free slots that Lua grants a C function.
    static_assert(sizeof...(Parameters) <= 16, "Lua promises a C function only so much stack");

    template <std::size_t Index, class P>
    using Rule = Parameter<P, HasSelf && Index == 0>;

    static constexpr int kArity = (Rule<I, Parameters>::kArguments + ... + 0);
    static constexpr bool kVariadic = (kIsVariadic<std::remove_cvref_t<Parameters>> || ...);

    // One more than the arguments taken by the parameters before `Index`, since Lua counts from 1.
    template <std::size_t Index>
    static constexpr int kPosition = ((I < Index ? Rule<I, Parameters>::kArguments : 0) + ... + 1);

    static int FirstMismatch([[maybe_unused]] lua_State* state) {
        int position = 0;
        // The comma records the position before each test and `&&` stops at the first failure, so
        // `position` then names the parameter that failed. Zero is free to mean a match because no
        // argument has that position. Surplus arguments go unnoticed here unless a `Variadic`
        // parameter looks at them.
        return ((position = kPosition<I>, Rule<I, Parameters>::Fits(state, position)) && ...) ? 0 : position;
    }

    template <class Function>
    static int Call([[maybe_unused]] lua_State* state, const Function& function) {
        struct Slots : Slot<I, Rule<I, Parameters>>... {};
        // The braces guarantee reading from left to right, and all reading is over before the
        // function runs. The arguments are not popped, so objects that a slot refers to stay on
        // the Lua stack during the call.
        [[maybe_unused]] Slots slots{{Rule<I, Parameters>::Read(state, kPosition<I>)}...};

        // The result comes first, then the out parameters in their order: `bool f(int, int&)`
        // gives 2, the bool and then the int.
        int results = 0;
        if constexpr (std::is_void_v<Result>) {
            function(Pass<I, Parameters>(slots)...);
        } else {
            results = PushAll(state, function(Pass<I, Parameters>(slots)...));
        }
        ((results += PushOut<I, Parameters>(state, slots)), ...);
        return results;
    }

private:
    /// An lvalue where the parameter is one or the object is not ours to move; otherwise an rvalue.
    template <std::size_t Index, class P, class Stored = typename Rule<Index, P>::Stored>
    static auto Pass(Slot<Index, Rule<Index, P>>& slot)
        -> std::conditional_t<std::is_lvalue_reference_v<P>, Stored&, Stored&&> {
        // If `Stored` is already an lvalue reference, `Stored&&` collapses to that reference, so
        // an object that belongs to Lua is not moved from. A value held in the slot itself does
        // become an rvalue.
        return static_cast<std::conditional_t<std::is_lvalue_reference_v<P>, Stored&, Stored&&>>(slot.value);
    }

    template <std::size_t Index, class P>
    static int PushOut([[maybe_unused]] lua_State* state,
                       [[maybe_unused]] Slot<Index, Rule<Index, P>>& slot) {
        if constexpr (Rule<Index, P>::kOut) {
            Push(state, std::move(slot.value));
        }
        // The bool converts to 0 or 1, which is the number of values pushed.
        return Rule<Index, P>::kOut;
    }
};

} // namespace Detail

/// Calls a C++ function with the arguments on the Lua stack and pushes its result and its out parameters.
/// With `HasSelf`, the first parameter is never an out parameter.
template <bool HasSelf, class Result, class... Parameters>
using Caller = Detail::IndexedCaller<HasSelf, Result, std::index_sequence_for<Parameters...>, Parameters...>;

namespace Detail {

// Declared only: they take a function's type apart, whatever its qualifiers.

template <bool HasSelf, class Result, class Closure, class... Parameters>
Caller<HasSelf, Result, Parameters...> LambdaCaller(Result (Closure::*)(Parameters...) const);

template <class Self, class Result, class... Parameters>
Caller<!std::is_void_v<Self>, Result, Parameters...> PointerCaller(Result (*)(Parameters...));
// When `Self` is given, the object is read as the bound class even if a base declares the method;
// `MethodCall` then takes it as that base.
template <class Self, class Result, class Owner, class... Parameters>
Caller<true, Result, std::conditional_t<std::is_void_v<Self>, Owner, Self>&, Parameters...>
    PointerCaller(Result (Owner::*)(Parameters...));
template <class Self, class Result, class Owner, class... Parameters>
Caller<true, Result, std::conditional_t<std::is_void_v<Self>, Owner, Self>&, Parameters...>
PointerCaller(Result (Owner::*)(Parameters...) const);

// `&Derived::f` has the type of a member of the base if `f` is declared there, so deduction yields
// the declaring class.
template <class Signature, class Owner>
Owner* DeclaringClass(Signature Owner::*);

/// It takes the object as the class that declares the method: with a derived one, g++ sees a breach of strict
/// aliasing.
template <auto Method, class Owner = std::remove_pointer_t<decltype(DeclaringClass(Method))>>
struct MethodCall {
    template <class... Arguments>
    decltype(auto) operator()(Owner& self, Arguments&&... arguments) const {
        return (self.*Method)(std::forward<Arguments>(arguments)...);
    }
};

template <class CallerType, auto Function>
int PointerThunk(lua_State* state) {
    if constexpr (std::is_member_function_pointer_v<decltype(Function)>) {
        return CallerType::Call(state, MethodCall<Function>());
    } else {
        return CallerType::Call(state, Function);
    }
}

template <class CallerType, class Lambda>
int LambdaThunk(lua_State* state) {
    // An empty lambda can be made afresh in each call, so the thunk needs no place to keep one.
    static_assert(std::is_empty_v<Lambda>, "a bound lambda captures nothing");
    return CallerType::Call(state, Lambda());
}

template <class CallerType>
consteval Overload MakeOverload(CFunction thunk) {
    return {thunk, &CallerType::FirstMismatch, CallerType::kArity, CallerType::kVariadic};
}

} // namespace Detail

/// `Self` is the bound class for a member that has an object, and void for a static one.
template <auto Function, class Self, class CallerType = decltype(Detail::PointerCaller<Self>(Function))>
inline constexpr Overload
    kPointerOverload = Detail::MakeOverload<CallerType>(&Detail::PointerThunk<CallerType, Function>);

// A lambda's type does not show whether its first parameter is the object, so the binder must say
// so through `HasSelf`.
template <class Lambda, bool HasSelf,
          class CallerType = decltype(Detail::LambdaCaller<HasSelf>(&Lambda::operator()))>
inline constexpr Overload
    kLambdaOverload = Detail::MakeOverload<CallerType>(&Detail::LambdaThunk<CallerType, Lambda>);

} // namespace Scripting

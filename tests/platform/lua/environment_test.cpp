/*
 * Exercises the script environment through the fixture's `Lua()`, which builds it over `registry`
 * on first use; tests that need classes or modules therefore register them before they touch it.
 * Scripts go in as text and results come back as C++ values, or as error text matched through
 * `ErrorOf` and `ExpectFailures`. Some tests end on the Lua stack height or the reference count,
 * so that a call which leaves something behind fails even when its results were right.
 */
#include "platform/lua/script_fixture.h"

#include <lua.hpp>

namespace Scripting {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Environments = ScriptFixture;

TEST_F(Environments, RunTextAndCallGlobalsByPath) {
    Lua().Run("Hud = {Bar = {Split = function(a, b) return a + b, 'text' end}}");
    // The script returns two values for a tuple of three: the third is absent, reads as nil and so
    // becomes false. The extra parentheses keep the commas of the template arguments from
    // splitting the macro's.
    EXPECT_EQ((Lua().CallGlobal<std::tuple<int, std::string, bool>>("Hud.Bar.Split", 1, 2)),
              std::tuple(3, "text", false));
    // Reading through a missing step gives nil, while calling through one throws and names the
    // whole path.
    EXPECT_TRUE(Lua().Global("Hud.Missing.Deeper").IsNil());
    EXPECT_THAT([&] { Lua().CallGlobal("Hud.Missing.Show"); },
                ThrowsMessage<LuaError>(HasSubstr("Hud.Missing.Show")));
    EXPECT_THAT([&] { Lua().Run("\nx = = 1", "start"); }, ThrowsMessage<LuaError>(HasSubstr("start:2:")));
    EXPECT_EQ(lua_gettop(Lua().State()), 0);
}

TEST_F(Environments, ErrorsCrossAnyNumberOfFrames) {
    // `Through` holds a string of its own while it calls back into Lua, so an error that leaves
    // `function` has to unwind a C++ frame with something to destroy.
    registry.Class("T")
        .Static("Through", [](std::string longText, LuaFunction function) { function(longText); })
        .Static("Fail", [] { throw Base::KeyNotFound("no such door"); });
    Lua().Run("function Inner() error('deep') end  function Endless() T.Through('', Endless) end");

    const std::string error = ErrorOf("T.Through(('x'):rep(99), function() T.Through('', Inner) end)");
    // The error passes through two `Through` calls on its way out, yet the position stays that of
    // `Inner` and the traceback is added once: its first and last occurrence are the same.
    EXPECT_THAT(error, AllOf(testing::StartsWith("chunk:1: deep\n"), HasSubstr("in function 'Inner'")));
    EXPECT_EQ(error.find("stack traceback"), error.rfind("stack traceback"));
    ExpectFailures({
        {"T.Through('', T.Fail)", "T.Fail: KeyNotFound: no such door"},
        {"coroutine.wrap(function() T.Fail() end)()", "no such door"},
        {"coroutine.wrap(function() T.Through('', coroutine.yield) end)()", "yield"},
        {"error(setmetatable({}, {__tostring = function() return 'an object' end}))", "an object"},
        {"Endless()", "stack overflow"},
    });
    EXPECT_EQ(lua_gettop(Lua().State()), 0);
}

TEST_F(Environments, AFunctionOutlivesItsCoroutineAndMayReplaceItself) {
    LuaFunction hook;
    Lua().SetGlobal("SetHook", std::function([&](LuaFunction function) { hook = std::move(function); }));
    // The function is made inside a coroutine that has ended and been collected before the call.
    // It then clears `hook`, its own holder, and collects garbage while still running.
    // `coroutine.running` gives true as its second result on the main coroutine, so the returned
    // true shows that the call did not go to the dead one.
    Lua().Run(R"(
        coroutine.wrap(function()
            SetHook(function() SetHook(nil); collectgarbage(); return select(2, coroutine.running()) end)
        end)()
        collectgarbage()
    )");
    EXPECT_EQ(Lua().ReferenceCount(), 1U);
    EXPECT_TRUE(hook.Call<bool>());
    EXPECT_EQ(Lua().ReferenceCount(), 0U);
    EXPECT_THROW(hook(), Base::NullReference);
}

TEST_F(Environments, ValuesStayInTheirEnvironmentAndAreHarmlessAfterIt) {
    const auto function = Lua().Run<LuaFunction>("return function() return 1 end");
    const LuaTable table = Lua().Globals();
    Environment other(registry);
    // The refused table must not leave a half-finished assignment behind, hence the stack check
    // that follows.
    EXPECT_THROW(other.SetGlobal("x", table), Base::InvalidOperation);
    EXPECT_EQ(lua_gettop(other.State()), 0);

    Close();
    // With their environment closed, the old values turn inert: the function tests false and
    // yields 0, writes vanish and reads give nil. This differs from an empty `LuaFunction`, whose
    // call throws.
    EXPECT_TRUE(other.ToValue(table).IsNil());
    EXPECT_FALSE(function);
    EXPECT_EQ(function.Call<int>(table), 0);
    table.Set("x", 1);
    EXPECT_TRUE(table.Get("print").IsNil());
}

TEST_F(Environments, ModulesComeFromBuiltInsThenLoadersInOrder) {
    registry.Module("dice").Static("roll", [](Environment& lua) { return lua.NewTable(); });
    // As a plain Lua C function it returns the number of its results, 1, after pushing the string.
    registry.Preload("native", [](lua_State* state) { return lua_pushliteral(state, "opened"), 1; });
    // A loader answers with source text, or with nullopt to pass the name on. Its second function
    // supplies the name that appears in the "not found" list. The module name reaches the chunk as
    // `...`, so "a.b" returns "first a.b".
    Lua().AddLoader(
        [](const std::string& name) -> std::optional<std::string> {
            if (name == "unreadable") {
                throw Base::IoError("not mounted");
            }
            if (name == "broken") {
                return "\nreturn +";
            }
            return name == "a.b" ? std::optional("return 'first ' .. ...") : std::nullopt;
        },
        [](const std::string& name) { return "first " + name; });
    Lua().AddLoader(
        [](const std::string& name) {
            // This loader answers to every name but "absent". Hence "opened" proves that built-ins
            // come before loaders, and the errors for "unreadable" and "broken" prove that a
            // failure in the first loader ends the search.
            return name != "absent" ? std::optional<std::string>("return 'second'") : std::nullopt;
        },
        [](const std::string& name) { return "second " + name; });

    EXPECT_EQ(Lua().Require("a.b"), "first a.b");
    EXPECT_EQ(Lua().Require("it's"), "second");
    EXPECT_EQ(Lua().Require("native"), "opened");
    Lua().Run("assert(dice == nil and type(require('dice').roll()) == 'table')");
    ExpectFailures({
        {"require 'absent'",
         "module 'absent' not found:\n\tno field package.preload['absent']\n\tno first absent\n\tno second absent"},
        {"require 'unreadable'", "IoError: not mounted"},
        {"require 'broken'", "broken:2:"},
    });
}

TEST_F(Environments, TheRegistrysSizeDoesNotWeighOnANewOne) {
    // One class is registered before the first measurement, so that `Game` exists in both. The 200
    // further classes must then not add a single byte to a new environment.
    registry.Class("Game.First");
    const std::size_t small = Environment(registry).MemoryBytes();
    for (int i = 0; i < 200; ++i) {
        registry.Class("Game.Class" + std::to_string(i)).Static("F", [] {});
    }
    EXPECT_EQ(Environment(registry).MemoryBytes(), small);
}

} // namespace
} // namespace Scripting

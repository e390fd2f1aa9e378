/*
 * Checks how values change form between C++ and Lua: scalars, containers, functions, extra
 * results, and the choice among overloads. Most tests bind functions under a table T, run a chunk
 * that asserts what comes back, then list calls that must fail with their messages. Plain
 * containers are copied into tables, while those held by a shared pointer stay one object that
 * both sides change.
 */
#include "base/ordered_map.h"
#include "platform/lua/script_fixture.h"

#include <map>

namespace Scripting {
namespace {

enum class Phase { Began, Ended = 4 };

// Lists the enumerators to bind; the parameter has no name, since its type alone selects the
// overload.
constexpr auto EnumNames(Phase) {
    return Base::Enumerators<Phase::Began, Phase::Ended>();
}

// Takes and returns the same type, so one call tests the conversion in both directions.
template <class T>
T Echo(T value) {
    return value;
}

using Conversion = ScriptFixture;

TEST_F(Conversion, ScalarsAreExactAndStrict) {
    registry.Enum<Phase>("T.Phase");
    registry.Class("T")
        .Static<&Echo<int>>("Int")
        .Static<&Echo<std::int64_t>>("Long")
        .Static<&Echo<std::uint64_t>>("Bits")
        .Static<&Echo<std::uint8_t>>("Byte")
        .Static<&Echo<float>>("Float")
        .Static<&Echo<bool>>("Flag")
        .Static<&Echo<Phase>>("Enum")
        .Static<&Echo<std::string>>("Text")
        .Static<&Echo<std::optional<std::string>>>("MaybeText")
        .Static<&Echo<std::vector<std::uint8_t>>>("Bytes")
        .Static("Size", [](std::span<const std::byte> bytes) { return bytes.size(); });
    // The largest integer would lose digits if it passed through a double. An unsigned 64-bit
    // value keeps its bits, so -1 comes back as -1. A missing argument is false or empty text, but
    // an optional keeps it apart from ''. Byte vectors cross as strings, zero bytes included.
    Lua().Run(R"(
        assert(T.Long(math.maxinteger) == math.maxinteger and T.Bits(-1) == -1)
        assert(math.type(T.Int(2.0)) == 'integer' and math.type(T.Float(2)) == 'float')
        assert(T.Flag() == false and T.Flag(true) == true)
        assert(T.Text() == '' and T.MaybeText() == nil and T.MaybeText('') == '')
        assert(T.Text('a\0b') == 'a\0b' and T.Bytes('\0\255') == '\0\255' and T.Size('abc') == 3)
        assert(T.Enum(T.Phase.Ended) == 4 and T.Phase.Began == 0 and T.Phase.Other == nil)
    )");
    // Nothing is parsed, rounded or wrapped: 1 << 31 is one more than an int holds. Numbers and
    // enums, unlike flags and text, refuse nil.
    ExpectFailures({
        {"T.Float()", "chunk:1: T.Float: ArgumentError: bad argument #1 (number expected, got nil)"},
        {"T.Float('1')", "number expected, got string"},
        {"T.Int('1')", "integer expected, got string"},
        {"T.Int(1.5)", "integer expected, got number"},
        {"T.Int(1 << 31)", "out of the range"},
        {"T.Byte(-1)", "-1 is out of the range 0 to 255"},
        {"T.Enum()", "integer expected, got nil"},
        {"T.Flag(0)", "boolean expected, got number"},
        {"T.Text(1)", "string expected, got number"},
        {"T.Phase.Other = 1", "T.Phase has no writable member \"Other\""},
    });
}

TEST_F(Conversion, ContainersCrossAsTables) {
    registry.Class("T")
        .Static<&Echo<std::vector<std::vector<bool>>>>("Grid")
        .Static<&Echo<std::array<int, 2>>>("Pair")
        .Static<&Echo<std::map<int, std::vector<std::string>>>>("Map")
        .Static("Keys", [](const Base::OrderedMap<std::string, int>& map) { return map.Keys(); })
        .Static("Last", [](int, std::span<const float> list) { return list.back(); });
    // Lua tables have no order of their own, so the keys come out sorted, whatever order the table
    // gives them in. Last reads a span, so the list converted from the table has to live until the
    // call ends.
    Lua().Run(R"(
        local grid = T.Grid{{true, false}, {}}
        assert(#grid == 2 and grid[1][1] == true and grid[1][2] == false and #grid[2] == 0)
        assert(next(T.Grid()) == nil and next(T.Map()) == nil)
        assert(T.Pair{3, 4}[2] == 4 and T.Last(0, {1, 2}) == 2)
        assert(T.Map{[7] = {'a', 'b'}}[7][2] == 'b')
        assert(table.concat(T.Keys{d = 1, b = 2, a = 3, c = 4}) == 'abcd')
    )");
    // An error inside a table still names the argument that the table was passed as.
    ExpectFailures({
        {"T.Last(0, {1, 'x'})", "bad argument #2 (in the table: number expected, got string)"},
        {"T.Map{a = {}}", "bad argument #1 (in the table: integer expected, got string)"},
        {"T.Map(1)", "table expected, got number"},
        {"T.Grid('ab')", "table expected, got string"},
        {"T.Pair{1}", "2 elements expected, got 1"},
    });
}

TEST_F(Conversion, SharedContainersStayLive) {
    const auto list = std::make_shared<std::vector<int>>(std::vector{10, 20});
    const auto map = std::make_shared<Base::OrderedMap<std::string, int>>();
    // Refill returns the pointer it was given, so the script gets back the very same value. Given
    // a plain table, it fills a new vector instead.
    registry.Class("T")
        .Static("Refill",
                [](std::shared_ptr<std::vector<int>> target) { return target->assign(3, 7), target; })
        .Static("Count", [](const std::vector<int>& copy) { return copy.size(); });
    Lua().SetGlobal("list", list);
    Lua().SetGlobal("map", map);
    // The keys go in unsorted, to show that traversal follows the order of insertion.
    for (const char* key : {"z", "gone", "a"}) {
        map->Add(key, 1);
    }
    // After the refill, the two writes make the list {1, 7, 7, 2}; index 4 was one past the end
    // and appends. Weighted by index that is 1 + 14 + 21 + 8 = 44, and 17 plain. Removing "gone"
    // at the first key must not upset the traversal, which goes on to "a".
    Lua().Run(R"(
        assert(#list == 2 and list[1] == 10 and list[0] == nil and list[3] == nil and list.x == nil)
        assert(rawequal(T.Refill(list), list) and T.Count(list) == 3 and #T.Refill{} == 3)
        list[1], list[4] = 1, 2
        local sum = 0
        for i, value in pairs(list) do sum = sum + i * value end
        for _, value in ipairs(list) do sum = sum + value end
        assert(sum == 44 + 17)

        local keys = ''
        for key in pairs(map) do keys = keys .. key; map.gone = nil end
        assert(keys == 'za' and #map == 2 and map[1] == nil)
        map.z = 5
    )");
    EXPECT_EQ(*list, (std::vector{1, 7, 7, 2}));
    EXPECT_EQ(map->At("z"), 5);
    // The list has four elements, so index 5 would append but 6 would leave a gap.
    ExpectFailures({{"list[6] = 1", "out of the range"}, {"list[1] = 'x'", "integer expected"}});
}

TEST_F(Conversion, OutParametersAndTuplesGiveExtraResults) {
    // Non-const references take no argument from the script and come back as results after the
    // return value. Divide(7, 2) thus gives 3, 1 and the notes.
    registry.Class("T")
        .Static("Divide",
                [](int value, int& rest, int divisor, std::vector<std::string>& notes) {
                    rest = value % divisor;
                    notes.push_back("done");
                    return value / divisor;
                })
        .Static("Both", [] { return std::tuple(true, "two", std::optional<int>()); })
        .Static("Reverse", [](int, Variadic<LuaValue> values) {
            std::ranges::reverse(values);
            return values;
        });
    // An empty optional still counts as one result, nil. The 500 nils check that the stack is
    // grown, as Lua guarantees a C function only 20 free slots.
    Lua().Run(R"(
        local quotient, rest, notes = T.Divide(7, 2)
        assert(quotient == 3 and rest == 1 and notes[1] == 'done')
        assert(select('#', T.Both()) == 3 and select(2, T.Both()) == 'two')
        local a, b, c = T.Reverse(0, print, nil, 1.5)
        assert(a == 1.5 and b == nil and c == print)
        assert(select('#', T.Reverse(0, table.unpack({}, 1, 500))) == 500)
    )");
    // The divisor is the third C++ parameter but the second that scripts pass, and the message
    // counts as the script does.
    ExpectFailures({{"T.Divide(7, {})", "bad argument #2"}});
}

TEST_F(Conversion, OverloadsAreChosenByCountThenTypeThenOrder) {
    registry.Class("T")
        .Static("F", [](int, bool) { return "int, bool"; })
        .Static("F", [](int) { return "int"; })
        .Static("F", [](float) { return "float"; })
        .Static("F", [](std::string) { return "text"; })
        .Static("F", [](LuaTable) { return "table"; })
        .Static("F", [](std::string, int, LuaFunction) { return "text, int, function"; });
    // 1 fits both int and float, so the one bound first wins. Nil is refused by the numbers and
    // taken as text. With 'a' and 1, only the longest overload fits, its missing function being
    // nil, and arguments beyond the longest match are ignored.
    const std::pair<std::string, std::string> cases[] = {
        {"1", "int"},
        {"1.5", "float"},
        {"{}", "table"},
        {"nil", "text"},
        {"", "text"},
        {"1, nil", "int, bool"},
        {"'a', 1", "text, int, function"},
        {"1, true, 3, 4", "int, bool"},
    };
    for (const auto& [arguments, chosen] : cases) {
        EXPECT_EQ(Lua().Run<std::string>("return T.F(" + arguments + ")"), chosen) << arguments;
    }
    // The message comes from the overload whose parameter count fits the call, not from the first
    // one bound.
    ExpectFailures({
        {"T.F(1, 'x')", "T.F: ArgumentError: bad argument #2 (boolean expected, got string)"},
        {"T.F('a', 1, 2)", "bad argument #3 (function expected, got number)"},
    });
}

TEST_F(Conversion, FunctionsCrossBothWays) {
    registry.Class("T")
        .Static<&Echo<std::function<int(int)>>>("Same")
        .Static("Twice", [](const std::function<int(int)>& step, int value) { return step(step(value)); })
        .Static("Adder",
                [](int amount) { return std::function([amount](int value) { return value + amount; }); });
    // A Lua function that passes through std::function comes back as itself, not in a wrapper, and
    // an empty one is nil. Twice gives 2 * 3 * 3 = 18 with a Lua step and 1 + 5 + 5 = 11 with one
    // made in C++.
    Lua().Run(R"(
        assert(T.Same(print) == print and T.Same() == nil)
        assert(T.Twice(function(x) return x * 3 end, 2) == 18 and T.Twice(T.Adder(5), 1) == 11)
    )");
    // The wrong result of the Lua step is noticed inside Twice, so the error carries that name.
    ExpectFailures({
        {"T.Twice(function() return 'x' end, 1)",
         "T.Twice: ArgumentError: bad value from Lua (integer expected"},
        {"T.Adder(1)({})", "bad argument #1"},
    });
}

TEST_F(Conversion, TablesAndLooseValues) {
    // The lookup function raises an error for 'bad' and returns other missing keys unchanged,
    // which shows whether a read goes through the metatable.
    const auto table = Lua().Run<LuaTable>(R"(
        return setmetatable({10, 2.0, 'x'}, {
            __index = function(_, key) return key == 'bad' and error('no such key') or key end,
            __tostring = function() return 'mine' end})
    )");
    EXPECT_EQ(table.Length(), 3U);
    // Entries gives only what the table itself holds. It is counted before "self" adds a fourth
    // entry.
    EXPECT_EQ(table.Entries().size(), 3U);
    EXPECT_EQ(table.Get<std::string>("inherited"), "inherited");
    // An error raised in the script's lookup function reaches C++ as a LuaError, while a value of
    // the wrong type is an ArgumentError.
    EXPECT_THROW(table.Get("bad"), LuaError);
    EXPECT_THROW(table.Get<int>(3), Base::ArgumentError);

    table.Set("self", table);
    // Tables compare by identity, so the one read back equals the original and a new one does not.
    EXPECT_EQ(table.Get("self").As<LuaTable>(), table);
    EXPECT_NE(Lua().NewTable(), table);
    EXPECT_EQ(table.Get("self").ToString(), "mine");
    // The text keeps the difference between integer 10 and float 2.0, though 2.0 still converts to
    // an int; 2.5 does not.
    EXPECT_EQ(table.Get(1).ToString() + " " + table.Get(2).ToString(), "10 2.0");
    EXPECT_EQ(table.Get(2).As<int>(), 2);
    EXPECT_THROW(LuaValue(2.5).As<int>(), Base::ArgumentError);
    EXPECT_THROW(LuaValue("x").As<LuaTable>(), Base::ArgumentError);
    EXPECT_EQ(LuaValue().As<std::optional<int>>(), std::nullopt);
}

} // namespace
} // namespace Scripting

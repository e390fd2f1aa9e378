/*
 * Tests the modules built into the script environment: sockets, pipes, random numbers, SQLite and
 * Box2D. The checks are mostly Lua asserts in text handed to `RunOnWorker`, which runs it in a
 * fresh environment on another thread and brings a failed assert back as an exception. The
 * interrupt and heap tests make their own environments instead, because they act on them from C++
 * while a script runs or between calls.
 */
#include "lua/modules/pipes.h"
#include "support/engine_test.h"
#include "support/heap_bytes.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <future>

namespace Scripting {
namespace {

class BuiltInModules : public Testing::EngineTest {
protected:
    /// Off the main thread, where every one of these modules must work too.
    static void RunOnWorker(std::string_view text) {
        // `get` rethrows what the script threw. It also waits for the thread, which keeps the
        // characters behind `text` alive: the SQLite test passes a view of a temporary string.
        std::async(std::launch::async, [text] {
            Environment lua;
            // `raises` is a global, so the chunk run next can use it. It searches for `part` as
            // plain text, so that dots and brackets are not read as a Lua pattern, and `tostring`
            // admits errors that are objects.
            lua.Run(R"(function raises(part, call, ...)
                local ok, message = pcall(call, ...)
                assert(not ok and tostring(message):find(part, 1, true), message)
            end)");
            lua.Run(text);
        }).get();
    }
};

TEST_F(BuiltInModules, SocketsTalkOverLoopbackWithoutTheSearchPaths) {
    // The search paths are emptied before the first `require`, so nothing that "socket" loads can
    // come from disk. Port 0 lets the system pick a free port, which `getsockname` then reports.
    // `receive` reads a line and drops its newline, so "hello\n" arrives as "hello".
    RunOnWorker(R"(
        package.path, package.cpath = "", ""
        local socket = require "socket"
        local server = assert(socket.bind("127.0.0.1", 0))
        local address, port = server:getsockname()
        local client = assert(socket.connect(address, port))
        local peer = assert(server:accept())
        client:send("hello\n")
        assert(peer:receive() == "hello")
        raises("string expected", client.send, client, {})
        assert(select(2, socket.protect(function() socket.try(nil, "refused") end)()) == "refused"))");
}

TEST_F(BuiltInModules, NoModuleComesFromTheWorkingFolderOrTheSearchPaths) {
    // Both files lie exactly where the usual search patterns would look, so a search of the
    // working folder would find them and change the error.
    data.Write("stray.lua", "return 'stray'");
    data.Write("native.so", "not a library");
    std::filesystem::current_path(data.Path());
    // Lua reads these variables when its package library is opened, so they must be set before
    // `RunOnWorker` creates the environment.
    setenv("LUA_PATH", "./?.lua", 1);
    setenv("LUA_CPATH", "./?.so", 1);
    // The expected message lists the preload table and no file, which shows that no path was
    // tried. Setting the paths from the script afterwards must not bring the search back.
    RunOnWorker(R"(
        for _, name in ipairs { "stray", "native", "socket.http" } do
            local ok, message = pcall(require, name)
            assert(not ok and message == ("module '%s' not found:\n\tno field package.preload['%s']"):format(name, name),
                message)
        end
        assert(package.loadlib == nil and package.path == "" and package.cpath == "")
        package.path, package.cpath = "./?.lua", "./?.so"
        assert(not pcall(require, "stray") and not pcall(require, "native"))
        assert(require("socket").connect))");
}

TEST_F(BuiltInModules, PipesKeepOrderAndTypesAndDrainAfterClosing) {
    // A timeout of 0 looks once and 0.01 waits a little; both report "timeout" as second result.
    // As false is a value that can be sent, the first result alone cannot tell failure from data.
    // Closing refuses new values at once but still hands out the four already queued, and only
    // then reports "closed". The pipe is a plain number, so `pipe + 1` names one that does not
    // exist, and `0 / 0` tries NaN as a timeout.
    RunOnWorker(R"(
        local pipes = require "threadsafepipe"
        local pipe = pipes.create()
        assert(select(2, pipes.pop(pipe, 0)) == "timeout" and select(2, pipes.pop(pipe, 0.01)) == "timeout")
        local sent = { "a\0b", math.maxinteger, 0.5, false }
        for _, value in ipairs(sent) do assert(pipes.push(pipe, value)) end
        raises("carries only", pipes.push, pipe, {})
        pipes.close(pipe)
        assert(not pipes.push(pipe, "late"))
        for _, value in ipairs(sent) do assert(pipes.pop(pipe) == value) end
        assert(select(2, pipes.pop(pipe)) == "closed")
        raises("no pipe", pipes.pop, pipe + 1)
        raises("0 seconds or more", pipes.pop, pipe, 0 / 0))");
}

TEST_F(BuiltInModules, AnInterruptEndsEndlessWaits) {
    for (const char* wait : {"require('thread').sleep(math.huge)", "pipes.pop(pipes.create())"}) {
        Environment lua;
        lua.AllowInterrupts();
        // The pipe belongs to no single environment: its number is all that the script and this
        // thread need to share it.
        const int ready = Pipes::Create();
        lua.SetGlobal("ready", ready);
        const LuaFunction script =
            lua.Load(std::string("local pipes = require 'threadsafepipe' pipes.push(ready, true) ") + wait);
        // Loading and setting globals took place on this thread; from here on the environment is
        // used by the worker.
        lua.DetachFromThread();
        auto running = std::async(std::launch::async, [&script] { script(); });
        // The message shows that the script is running. It may not have entered its wait yet, so
        // an interrupt that arrives just before the wait has to end it too.
        EXPECT_EQ(Pipes::Pop(ready, std::chrono::minutes(1)).message, LuaValue(true));
        lua.Interrupt();
        EXPECT_THROW(running.get(), LuaError) << wait;
    }
}

TEST_F(BuiltInModules, PcgGivesTheKnownSequenceAndKeepsToItsRange) {
    // The arguments of `new` fix the sequence, so the 200 rounds are the same on each run. They
    // must hit -1, 0 and 1 and nothing beside them. The wide range spans 2^32 values, a count that
    // no longer fits 32 bits. `random(1)` draws from 1 to 1, whereas `random(0)` would draw from 1
    // to 0 and is refused as empty.
    RunOnWorker(R"(
        local generator = require("pcg").new(42, 54)
        assert(generator:next() == 0xa15c02b7 and generator:next() == 0x7b47f409)
        local seen = {}
        for _ = 1, 200 do
            seen[generator:random(-1, 1)] = true
            local fraction, wide = generator:random(), generator:random(-2^31, 2^31 - 1)
            assert(fraction >= 0 and fraction < 1 and wide < 2^31 and generator:random(1) == 1)
        end
        assert(seen[-1] and seen[0] and seen[1] and not seen[2] and not seen[-2])
        raises("empty", generator.random, generator, 0))");
}

TEST_F(BuiltInModules, SqliteStoresBoundValuesInAFile) {
    // The bound name holds a quote, a zero byte and SQL, and must come back unchanged. Stepping
    // the finished insert again repeats it with the same values, hence the UNIQUE error. Later
    // `db` is dropped and collected while `query` lives on: the statement has to keep its database
    // open, and each `rows` call has to start from the first row again.
    RunOnWorker("local path = '" + data.Path("save.db") + R"lua('
        local sqlite = require "lsqlite3"
        local db = sqlite.open(path)
        db:exec("CREATE TABLE item(id INTEGER PRIMARY KEY, name, weight)")
        local insert = db:prepare("INSERT INTO item VALUES(?, ?, ?)")
        insert:bind_values(1, "');\0 DROP TABLE item", 0.5)
        assert(not insert:step())
        raises("UNIQUE", insert.step, insert)
        insert:bind_values(1 << 60, nil, 2)
        insert:step()
        raises("takes 3 values", insert.bind_values, insert, 1)
        raises("syntax error", db.exec, db, "SELEKT")
        db:close()
        raises("closed", insert.step, insert)

        db = sqlite.open(path)
        local rows = {}
        for row in db:nrows("SELECT * FROM item ORDER BY id") do rows[#rows + 1] = row end
        assert(#rows == 2 and rows[1].name == "');\0 DROP TABLE item" and rows[1].weight == 0.5)
        assert(rows[2].id == 1 << 60 and rows[2].name == nil)
        local query = db:prepare("SELECT name, weight FROM item WHERE id > ?")
        query:bind_values(1)
        db = nil
        collectgarbage()
        assert(query:rows()()[2] == 2 and query:rows()()[2] == 2)
        raises("unable to open", sqlite.open, path .. "/below"))lua");
}

TEST_F(BuiltInModules, NewDatabasesAreCollectedAtThePaceOfWhatTheyHold) {
    Environment lua;
    // Among a few megabytes of live data, as a game has, the collector would wait for thousands.
    lua.Run("kept = {} for i = 1, 30000 do kept[i] = {i} end sqlite = require 'lsqlite3'");
    // Each call leaves one unreachable database behind, which only the collector can free.
    const auto open = lua.Run<LuaFunction>("return function() local database = sqlite.open(':memory:') end");
    const std::size_t before = Testing::HeapBytes();
    std::size_t peak = before;
    for (int i = 0; i < 20'000; ++i) {
        open();
        peak = std::max(peak, Testing::HeapBytes());
    }
    // 40 MiB over 20,000 databases is about 2 KiB for each, so the limit holds only if they are
    // collected along the way.
    EXPECT_LE(peak - before, 40U << 20);
}

TEST_F(BuiltInModules, ABallComesToRestOnABox) {
    // The first step is free fall: gravity -10 over 0.1 s gives a speed of -1. The box is 2 high
    // around y = 0, so its top is at 1 and a ball of radius 0.5 rests at 1.5. The collection
    // before that step shows that the static body stays in the world without a script reference to
    // it. At the end the ball must still be usable after `world` is dropped, until it is
    // destroyed.
    RunOnWorker(R"(
        local world = require("box2d").new_world(0, -10)
        world:new_body("static", 0, 0):add_box(20, 2)
        local ball = world:new_body("dynamic", 0, 5)
        ball:add_circle(0.5)
        collectgarbage()
        world:step(0.1)
        assert(math.abs(select(2, ball:get_velocity()) + 1) < 1e-4)
        for _ = 1, 200 do world:step(0.02) end
        assert(math.abs(select(2, ball:get_position()) - 1.5) < 0.02)
        raises("must lie between", ball.add_box, ball, 0, 1)
        raises("must lie between", ball.set_velocity, ball, 0 / 0, 1)
        world = nil
        collectgarbage()
        ball:destroy()
        raises("destroyed", ball.get_position, ball))");
}

} // namespace
} // namespace Scripting

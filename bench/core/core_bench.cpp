/*
 * Compares two parts of the core with hand-written equivalents: firing an event at Lua listeners
 * against bare protected calls, and logging from one or four threads against formatting and fwrite
 * under a mutex. Both sides of a pair do the same number of calls or lines, so that their times
 * can be divided. The log and the yardstick's file lie under the application's data path, so main
 * opens the application on a temporary folder before the benchmarks run, and deletes that folder
 * at the end.
 */
#include "base/async/main_thread.h"
#include "base/files.h"
#include "core/events/listener_registry.h"
#include "core/log/log.h"
#include "core/log/text_logger_use_byte_buffer.h"
#include "engine/scene/system/application.h"
#include "lua/environment.h"
#include "support/allocation_counter.h"
#include "support/ratio.h"

#include <fmt/chrono.h>
#include <fstream>
#include <lua.hpp>
#include <unistd.h>

namespace {

using namespace Quarlow;
namespace chrono = std::chrono;

constexpr int kListeners = 8;
constexpr int kLinesPerThread = 20'000;
constexpr const char* kListener = "return function(self, delta) self.time = delta end";

struct TickEvent : Common::ListenerRegistry<TickEvent, float> {
    static constexpr Common::FailureLog kFailureLog{"Bench", "TickEvent {0}"};
};

void FireAtLua(benchmark::State& state) {
    Scripting::Environment lua;
    TickEvent event;
    for (int i = 0; i < kListeners; ++i) {
        // Each listener has a table and a function of its own, as in ProtectedCalls.
        event.Subscribe(lua.NewTable(), lua.Run<LuaFunction>(kListener, "bench"));
    }
    for (auto _ : state) {
        event.FireEvent(0.02f);
    }
    // Counts one extra firing after the timed loop, so whatever is set up by the first firings is
    // not in the number.
    const Testing::AllocationCounter allocations;
    event.FireEvent(0.02f);
    // Read before the counters are touched, since adding an entry to that map allocates too.
    const std::size_t count = allocations.Count();
    state.counters["allocations"] = static_cast<double>(count);
}
BENCHMARK(FireAtLua);

void ProtectedCalls(benchmark::State& state) {
    Scripting::Environment lua;
    lua_State* raw = lua.State();
    std::array<std::pair<int, int>, kListeners> listeners;
    for (auto& [function, table] : listeners) {
        (void)luaL_dostring(raw, kListener);
        // luaL_ref pops the value and returns its key in the registry, which also keeps the
        // function and the table from being collected while the loop runs.
        function = luaL_ref(raw, LUA_REGISTRYINDEX);
        lua_newtable(raw);
        table = luaL_ref(raw, LUA_REGISTRYINDEX);
    }
    for (auto _ : state) {
        for (const auto& [function, table] : listeners) {
            lua_rawgeti(raw, LUA_REGISTRYINDEX, function);
            lua_rawgeti(raw, LUA_REGISTRYINDEX, table);
            lua_pushnumber(raw, 0.02f);
            // Two arguments, self and delta, and no results: a call that succeeds leaves the stack
            // at the height it had before the function was pushed.
            lua_pcall(raw, 2, 0, 0);
        }
    }
}
BENCHMARK(ProtectedCalls);

std::string DataFile(std::string_view name) {
    return Engine::Application::PersistentDataPath() + '/' + std::string(name);
}

// Runs logLine on `count` threads at once, so with more than one it has to bear concurrent calls.
// The jthreads join as the vector is destroyed, which means that the function returns after the
// last line, and that the captured reference stays valid until then.
void OnThreads(std::int64_t count, const std::function<void(int)>& logLine) {
    std::vector<std::jthread> threads;
    while (std::ssize(threads) < count) {
        threads.emplace_back([&logLine] {
            for (int line = 0; line < kLinesPerThread; ++line) {
                logLine(line);
            }
        });
    }
}

/// -1 when there is no such file.
std::int64_t CountLines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return file ? std::count(std::istreambuf_iterator<char>(file), {}, '\n') : -1;
}

/// Like its yardstick, it counts the time until the last line is in the file.
void LogLines(benchmark::State& state) {
    const std::string path = DataFile("gamedata/applog.txt");
    for (auto _ : state) {
        Log::OpenLogger<Logger::TextLoggerUseByteBuffer>();
        OnThreads(state.range(0),
                  [](int line) { Log::LogInfoFormat("Bench", "loaded {0} of {1}", line, "main"); });
        Log::CloseAll();
        state.PauseTiming();
        // With 4 threads the file has to hold 80,000 lines. A missing file counts as -1, which
        // matches no number of lines.
        if (CountLines(path) != state.range(0) * kLinesPerThread) {
            return state.SkipWithError("The log does not hold every line.");
        }
        state.ResumeTiming();
        // Gone before the next iteration, whose count would otherwise include these lines. The
        // removal is timed, as it is in FormatAndWrite.
        std::filesystem::remove(path);
    }
}
// Real time, because the lines are logged on other threads, whose work the main thread's CPU time
// leaves out.
BENCHMARK(LogLines)->Arg(1)->Arg(4)->UseRealTime();

void FormatAndWrite(benchmark::State& state) {
    std::mutex mutex;
    for (auto _ : state) {
        std::FILE* file = std::fopen(DataFile("plain.txt").c_str(), "w");
        if (!file) {
            return state.SkipWithError("Cannot open the file.");
        }
        OnThreads(state.range(0), [&](int line) {
            // Cut to whole milliseconds, so that the remainder by 1000 below is the fraction of
            // the second: 5,042 ms gives .042.
            const auto now = chrono::floor<chrono::milliseconds>(chrono::system_clock::now());
            const std::string text =
                fmt::format("[Info]{:%m/%d/%Y %H:%M:%S}.{:03}  {}  loaded {} of {}\r\n",
                            fmt::localtime(chrono::system_clock::to_time_t(now)),
                            now.time_since_epoch().count() % 1000, "Bench", line, "main");
            // The text is formatted before the lock is taken, so the threads wait for each other
            // just for the write.
            const std::scoped_lock lock(mutex);
            std::fwrite(text.data(), 1, text.size(), file);
        });
        std::fclose(file);
        std::filesystem::remove(DataFile("plain.txt"));
    }
}
BENCHMARK(FormatAndWrite)->Arg(1)->Arg(4)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    MainThread::Claim();
    // The process id keeps two benches that run at once out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / Format("thornwake-bench-{0}", getpid());
    WriteFileAtomically(folder / "app.json", "{}");
    Engine::Application::Open(folder, folder);
    const int status =
        Bench::Run(argc, argv,
                   {{"firing at 8 Lua listeners / protected calls", "FireAtLua", "ProtectedCalls", 1.5},
                    {"logging, 1 thread / fmt and fwrite", "LogLines/1", "FormatAndWrite/1", 1.5},
                    {"logging, 4 threads / fmt and fwrite", "LogLines/4", "FormatAndWrite/4", 1.5}});
    std::filesystem::remove_all(folder);
    return status;
}

/*
 * Checks what a log hook hears and when. The first test records each call and makes the hook
 * itself log and throw; the second has threads log without pause while the hook is removed. The
 * hook is shared by the process, so both tests take theirs out before the locals that it captures
 * go away.
 */
#include "engine/scene/system/engine_log.h"

#include "base/errors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace Engine {
namespace {

TEST(EngineLogTest, TheHookHearsTypeTextAndTraceButNotItself) {
    std::vector<std::tuple<LogType, std::string, bool>> heard;
    EngineLog::SetHook([&](std::string_view message, std::string_view trace, LogType type) {
        heard.emplace_back(type, message, !trace.empty());
        // This message may not come back to the hook, nor the exception below reach the caller:
        // `heard` ends up with three entries.
        EngineLog::Log("from the hook");
        throw Base::IoError("the hook failed");
    });
    EngineLog::Log("traced");
    EngineLog::SetStackTraceEnabled(LogType::Log, false);
    EngineLog::Log("plain");
    EngineLog::Exception(Base::KeyNotFound("door"));
    EngineLog::SetHook({});
    EngineLog::Warning("unheard");

    EXPECT_THAT(heard, testing::ElementsAre(std::tuple(LogType::Log, "traced", true),
                                            std::tuple(LogType::Log, "plain", false),
                                            std::tuple(LogType::Exception, "KeyNotFound: door", true)));
}

TEST(EngineLogTest, TheHookRunsOnTheLoggingThreadAndNeverAfterItsRemoval) {
    std::atomic<int> calls = 0;
    EngineLog::SetHook([&](std::string_view message, std::string_view, LogType) {
        EXPECT_EQ(message, testing::PrintToString(std::this_thread::get_id()));
        ++calls;
    });
    std::vector<std::jthread> threads;
    for (int i = 0; i < 3; ++i) {
        threads.emplace_back([](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                EngineLog::Warning(testing::PrintToString(std::this_thread::get_id()));
            }
        });
    }
    while (calls < 100) {
        std::this_thread::yield();
    }
    EngineLog::SetHook({});
    // The threads still log after the removal, up to the join in clear(), so a call that came late
    // would raise the count past this copy.
    const int callsAtRemoval = calls;
    threads.clear();
    EXPECT_EQ(calls, callsAtRemoval);
}

} // namespace
} // namespace Engine

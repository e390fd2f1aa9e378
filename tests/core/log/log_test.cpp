/*
 * Tests the application log, the engine log and the crash reporter together, from opening and
 * rotation to closing. Entries pass from the Log functions to whichever sinks are open, and errors
 * also reach the engine's console and its file. Log::Init prepares the data folder and must run
 * before a file sink is opened; CloseAll ends both files. Many tests put folders, links or other
 * objects where a log belongs and check that they are replaced without anything outside being
 * touched. The last tests use separate processes, since rotation happens once in a process.
 */
#include "core/log/log.h"

#include "android/crash/crash_reporter.h"
#include "base/text.h"
#include "core/log/crash_report_logger.h"
#include "core/log/crash_report_manager.h"
#include "core/log/log_line.h"
#include "core/log/text_logger.h"
#include "core/log/text_logger_use_byte_buffer.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/stored_settings.h"
#include "support/client/client_test.h"
#include "support/patience.h"
#include "support/stand_ins.h"

#include <gmock/gmock.h>

namespace Quarlow {
namespace {

using Android::CrashReporter;
using Engine::LogType;
using Logger::CrashReportLogger;
using Logger::TextLogger;
using Logger::TextLoggerUseByteBuffer;
using testing::ElementsAre;
using testing::MatchesRegex;
using Console = Engine::EngineLog;

// Month, day, year, then the time with milliseconds, as in "02/08/2026 14:05:09.042".
const std::string kStamp = R"([0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3})";

/// Each line's text after its last two blanks.
std::vector<std::string> Messages(const std::string& file) {
    // Turns "[Info]stamp  Tag  line" into "line". It relies on each line having two blanks ahead
    // of its message and on the message holding none, or the start of the message would be cut off
    // as well.
    std::vector<std::string> messages = Split(file, "\r\n", EmptyParts::Drop);
    for (std::string& line : messages) {
        line.erase(0, line.rfind("  ") + 2);
    }
    return messages;
}

class LogTest : public Testing::ClientTest {
protected:
    LogTest() { package.Write("app.json", R"({"settings": {"crashReport": {"appId": "0123456789"}}})"); }
};

TEST_F(LogTest, EntriesReachTheFilesAndOnlyErrorsTheCrashReporter) {
    CrashReportManager::Init();
    Log::Init();
    // Opening a sink a second time returns the one already open.
    EXPECT_EQ(Log::OpenLogger<TextLoggerUseByteBuffer>(), Log::OpenLogger<TextLoggerUseByteBuffer>());
    Log::OpenLogger<CrashReportLogger>();
    EXPECT_FALSE(Log::GetLogger<Logger::EngineDebugLogger>());
    // Without its stack trace a plain console entry takes one line; errors keep theirs, as the
    // engine file's pattern below shows.
    Console::SetStackTraceEnabled(LogType::Log, false);

    Log::LogInfo("A", std::nullopt);
    Log::LogWarningFormat("B", "{0} {1}", true, 2);
    // Only the Format functions interpret braces, so this text must come out unchanged.
    Log::LogError("C", "{braces}");
    Console::Log("plain");
    // The entries must reach the file while the sink is still open, not just when it is closed.
    EXPECT_TRUE(Testing::WaitUntil([&] { return Contains(data.Read("gamedata/applog.txt"), "{braces}"); }));
    Log::CloseAll();
    Log::LogError("D", "too late");
    Console::Log("too late");

    // The pattern must match the whole file, so a line logged after CloseAll would make it fail.
    // The dots in ".braces." stand for the braces, which Format would take for a placeholder;
    // those in the stamp's pattern are safe, as it is passed in as an argument.
    EXPECT_THAT(data.Read("gamedata/applog.txt"),
                MatchesRegex(Format(
                    "\\[Info]{0}  A  \r\n\\[Warn]{0}  B  True 2\r\n\\[Erro]{0}  C  .braces.\r\n", kStamp)));
    // The error carries two stamps, the console's own and the one the application log put in its
    // message. The information and the warning do not appear here at all.
    EXPECT_THAT(data.Read("gamedata/engine.txt"),
                MatchesRegex(Format(
                    "\\[Error]{0}  {0}  C  .braces.\r\nStackTrace:\r\n.+\r\n\\[Log]{0}  plain\r\n", kStamp)));
    const auto reports = CrashReporter::Reports();
    // One error was logged while the sinks were open, so there is one report.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(Contains(data.Read("gamedata/applog.txt"), reports[0].message)) << "one stamp for all sinks";
    EXPECT_EQ(CrashReporter::CurrentOptions().appId, "0123456789");
    EXPECT_TRUE(appLog.TakeError("{braces}") && engineLog.TakeError("{braces}"));
    EXPECT_EQ(Logger::TimeStamp(DateTime::FromCalendar({2026, 2, 8, 14, 5, 9, 42})),
              "02/08/2026 14:05:09.042");
}

TEST_F(LogTest, TheStoredSettingsAreThoseOfTheLastHolderOfTheDataFolder) {
    // Saved by a run that ended after the engine of this one had started, and before this one took the lock.
    data.Write("stored_settings.txt", "int \"volume\" \"7\"\n");
    // Init takes the folder's lock and must read the settings again. With those read at the
    // engine's start, the volume would be the default 0, and saving could undo what the earlier
    // run stored.
    Log::Init();
    EXPECT_EQ(Engine::StoredSettings::GetInt("volume", 0), 7);
    Engine::StoredSettings::SetInt("volume", 8);
    Engine::StoredSettings::Save();
    EXPECT_EQ(data.Read("stored_settings.txt"), "int \"volume\" \"8\"\n");
}

TEST_F(LogTest, ScriptsLogAnyValueAndHearOfABadFormat) {
    // Nil gives an empty text, a table with __tostring is converted by it, and numbers follow the
    // format: 1.5 becomes 1.50 and 255 becomes FF. A single table supplies the arguments by
    // position, so "{1}{0}" gives "ba". An index without an argument raises a Lua error and logs
    // nothing.
    RunLua(R"(
        local Log = Quarlow.Log
        Log.LogInfo("Lua", nil)
        Log.LogWarning("Lua", setmetatable({}, {__tostring = function() return "thing" end}))
        Log.LogErrorFormat("Lua", "{0:0.00}|{1}|{2}|{3:X}", 1.5, nil, true, 255)
        Log.LogInfoFormat("Lua", "{1}{0}", {"a", "b"})
        assert(not pcall(Log.LogInfoFormat, "Lua", "{1}", "only one")))");

    EXPECT_THAT(appLog.Lines(), ElementsAre("[Info] Lua: ", "[Warn] Lua: thing", "[Erro] Lua: 1.50||True|FF",
                                            "[Info] Lua: ba"));
    appLog.TakeErrors();
}

TEST_F(LogTest, AFolderInTheLogsOrTheirHistoriesPlaceGoesIntoTheTrash) {
    // A folder of each name, which the rotation could not move over the last run's folder.
    const std::vector<std::string> names = {"engine.txt", "engine_history.txt", "applog.txt",
                                            "applog_history.txt"};
    for (const std::string& name : names) {
        data.Write("gamedata/" + name + "/inner", "kept whole");
    }
    // The notice images' folder and the lock are the client's too.
    data.Write("gamedata/notice", "a file");
    // The link's target does not exist, so a check that follows links would take the lock for
    // missing.
    std::filesystem::create_symlink("nowhere", data.Path("gamedata/client.lock"));
    Log::Init();
    Log::OpenLogger<TextLoggerUseByteBuffer>();
    Log::LogInfo("Tag", "line");
    Log::CloseAll();
    EXPECT_THAT(Messages(data.Read("gamedata/applog.txt")), testing::Contains("line"));
    const std::string engineLog = data.Read("gamedata/engine.txt");
    for (const std::string& name : names) {
        EXPECT_THAT(engineLog, testing::HasSubstr(Format("Making \"{0}\" anew: it is a folder",
                                                         data.Path("gamedata/" + name))));
    }
    for (const auto& [name, what] : {std::pair("notice", "a file"), std::pair("client.lock", "a link")}) {
        EXPECT_THAT(engineLog, testing::HasSubstr(Format("Making \"{0}\" anew: it is {1}",
                                                         data.Path(Format("gamedata/{0}", name)), what)));
    }
    // symlink_status looks at the entry itself, so a link to a folder or to a file would not pass.
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(data.Path("gamedata/notice"))));
    EXPECT_TRUE(
        std::filesystem::is_regular_file(std::filesystem::symlink_status(data.Path("gamedata/client.lock"))));
    int moved = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.Path("gamedata/main/trash"))) {
        // The names inside the trash are not known here, so each entry is searched for its inner
        // file. The four folders have one; the replaced file and link do not, and so are not
        // counted.
        const std::string inner = std::filesystem::relative(entry.path() / "inner", data.Path()).native();
        moved += data.Exists(inner) && data.Read(inner) == "kept whole";
    }
    EXPECT_EQ(moved, 4);
}

TEST_F(LogTest, AFileThatCannotBeOpenedRaisesAndLeavesNoSink) {
    // Creates the folder too, which has to exist before it can be made immutable.
    data.Write("gamedata/applog.txt", "");
    const Testing::ImmutableFolder locked(data.Path("gamedata"));
    if (!locked.Holds()) {
        GTEST_SKIP() << "This file system, or this user, cannot make a folder immutable.";
    }
    EXPECT_THROW(Log::Init(), IoError);
    EXPECT_THROW(Log::OpenLogger<TextLoggerUseByteBuffer>(), IoError);
    // The failed opening must not leave a half-made sink registered.
    EXPECT_FALSE(Log::GetLogger<TextLoggerUseByteBuffer>());
}

TEST_F(LogTest, NoLinkLeadsALogOut) {
    const Testing::ScratchFolder outside;
    outside.Write("target", "kept");
    // The logs' folder itself gives way to a new one, which the engine log names.
    std::filesystem::create_symlink(outside.Path(), data.Path("gamedata"));
    Log::Init();
    Log::CloseAll();
    EXPECT_EQ(std::filesystem::symlink_status(data.Path("gamedata")).type(),
              std::filesystem::file_type::directory);
    EXPECT_THAT(data.Read("gamedata/engine.txt"),
                testing::HasSubstr(Format("Making \"{0}\" anew: it is a link", data.Path("gamedata"))));

    // Once rotated, a log goes on with its file: links planted now are replaced, not followed.
    Log::Init();
    // This first round rotates the logs, so that the links planted next meet files the process has
    // already used.
    Log::OpenLogger<TextLoggerUseByteBuffer>();
    Log::CloseAll();
    for (const char* log : {"gamedata/applog.txt", "gamedata/engine.txt"}) {
        std::filesystem::remove(data.Path(log));
        std::filesystem::create_symlink(outside.Path("target"), data.Path(log));
    }
    Log::Init();
    Log::OpenLogger<TextLoggerUseByteBuffer>();
    Log::LogInfo("Tag", "line");
    Console::Log("line");
    Log::CloseAll();
    EXPECT_EQ(outside.Read("target"), "kept");
    // The outside folder still holds just its target, so no log or temporary file was created
    // there either.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(outside.Path()), {}), 1);
    for (const char* log : {"gamedata/applog.txt", "gamedata/engine.txt"}) {
        EXPECT_FALSE(std::filesystem::is_symlink(data.Path(log))) << log;
        EXPECT_THAT(Messages(data.Read(log)), testing::Contains("line")) << log;
    }
}

TEST_F(LogTest, WhatStandsInALogsPlaceIsReplacedNeverWaitedForOrWrittenThrough) {
    using enum Testing::StandIn;
    const Testing::ScratchFolder outside;
    data.Write("gamedata/.0123456789abcdef.tmp", "left by a cut write");
    Log::Init();
    Log::CloseAll();
    EXPECT_FALSE(data.Exists("gamedata/.0123456789abcdef.tmp")) << "the first log's opening removes it";
    const std::string path = data.Path("gamedata/applog.txt");
    // Each round puts another kind of object at the log's path and then goes through a full
    // opening, writing and closing.
    Testing::ForEachStandIn(path, outside.Path(), "kept", [&](const Testing::StandIn standIn) {
        Log::Init();
        Log::OpenLogger<TextLoggerUseByteBuffer>();
        Log::LogInfo("Tag", "line");
        Log::CloseAll();
        EXPECT_THAT(Messages(data.Read("gamedata/applog.txt")), testing::Contains("line"));
        // A count of 1 shows that the log is a new file and not a second name for one outside.
        EXPECT_EQ(std::filesystem::hard_link_count(path), 1U);
        // An ordinary file is what belongs there, so the engine log has nothing to report for it.
        if (standIn != File) {
            EXPECT_THAT(data.Read("gamedata/engine.txt"),
                        testing::HasSubstr(Format("Making {0:q} anew: ", path)));
        }
        if (standIn == LinkOutside || standIn == HardLinkOutside) {
            EXPECT_EQ(outside.Read("applog.txt"), "kept");
        }
    });
}

TEST_F(LogTest, OpeningAndClosingIsSafeWhileOtherThreadsLog) {
    // Stack traces would add lines of their own, and every line of both files must read "line"
    // below.
    Console::SetStackTraceEnabled(LogType::Log, false);
    data.Write("gamedata/engine.txt", "previous run");
    std::atomic<int> lines = 0;
    {
        const std::jthread other([&lines](const std::stop_token& stop) {
            for (; !stop.stop_requested(); ++lines) {
                Log::LogInfo("Tag", "line");
                Console::Log("line");
                std::this_thread::yield();
            }
        });
        for (int round = 0; round < 20; ++round) {
            RunLua("Quarlow.Log.Init() Quarlow.Log.Init()");
            Log::OpenLogger<TextLoggerUseByteBuffer>();
            // The first new count may come from a pass that began before the sinks were open; the
            // second comes from a pass begun afterwards. With 5 counted before, the wait lasts
            // until 7. So each of the 20 rounds adds at least one line to both files.
            EXPECT_TRUE(Testing::WaitUntil([&, before = lines.load()] { return lines > before + 1; }));
            RunLua("Quarlow.Log.CloseAll() Quarlow.Log.CloseAll()");
        }
    }
    // Twenty openings must rotate just once, or the history would hold lines of this run.
    EXPECT_EQ(data.Read("gamedata/engine_history.txt"), "previous run");
    for (const char* file : {"gamedata/applog.txt", "gamedata/engine.txt"}) {
        EXPECT_THAT(Messages(data.Read(file)),
                    testing::AllOf(testing::SizeIs(testing::Ge(20)), testing::Each("line")));
    }
}

template <class Sink>
class FileSinkTest : public Testing::ClientTest {};
using FileSinks = testing::Types<TextLoggerUseByteBuffer, TextLogger>;
TYPED_TEST_SUITE(FileSinkTest, FileSinks);

TYPED_TEST(FileSinkTest, LinesOfSeveralThreadsStayWholeAndInOrder) {
    constexpr int kThreads = 4;
    constexpr int kLines = 500;
    // Every hundredth line is 9,000 letters long, so short and very long writes mix. Thread and
    // line number come first, so that the reader can tell whose line it is.
    const auto message = [](int thread, int line) {
        return Format("{0}:{1}:{2}", thread, line, std::string(line % 100 == 0 ? 9000 : 20, 'x'));
    };
    Log::OpenLogger<TypeParam>();
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        // Captures by value, as the loop's counter changes while the threads run.
        threads.emplace_back([=] {
            for (int line = 0; line < kLines; ++line) {
                Log::LogInfo("Tag", message(thread, line));
            }
        });
    }
    // Destroying the jthreads joins them, so all lines are logged before the sinks close.
    threads.clear();
    Log::CloseAll();

    std::array<int, kThreads> next{};
    for (const std::string& found : Messages(this->data.Read("gamedata/applog.txt"))) {
        const int thread = std::stoi(found);
        // Threads may interleave freely, but within one thread each line must be the next expected
        // one. A torn, lost or repeated line breaks the comparison.
        ASSERT_EQ(found, message(thread, next.at(thread)++));
    }
    EXPECT_THAT(next, testing::Each(kLines));
}

/// Each run is a forked process, which ends as abruptly as it can.
class LogRunsTest : public testing::Test {
protected:
    void StartRun() {
        Engine::Application::Open(package.Path(), data.Path());
        Console::SetStackTraceEnabled(LogType::Log, false);
        Log::Init();
        Log::OpenLogger<TextLoggerUseByteBuffer>();
    }

    // Ends the process without running destructors or exit handlers, so whatever CloseAll did not
    // write is lost.
    void Play(const std::vector<std::string>& lines) {
        StartRun();
        for (const std::string& line : lines) {
            Log::LogInfo("Tag", line);
            Console::Log(line);
        }
        Log::CloseAll();
        std::_Exit(0);
    }

    // The engine is opened in the child process alone; the parent just prepares the folders and
    // reads the files.
    void SetUp() override { package.Write("app.json", "{}"); }

    Testing::ScratchFolder package;
    Testing::ScratchFolder data;
};

TEST_F(LogRunsTest, EachHistoryIsExactlyThePreviousRun) {
    std::vector<std::string> previous;
    for (int run = 0; run < 3; ++run) {
        std::vector<std::string> lines;
        while (lines.size() < 2000) {
            lines.push_back(Format("run {0} line {1}", run, lines.size()));
        }
        // The child's memory is gone when it exits, so one run can affect the next only through
        // the data folder.
        EXPECT_EXIT(Play(lines), testing::ExitedWithCode(0), "");

        for (const std::string log : {"gamedata/applog", "gamedata/engine"}) {
            EXPECT_EQ(Messages(data.Read(log + ".txt")), lines);
            // The first run finds no older log, so it must not create a history.
            ASSERT_EQ(data.Exists(log + "_history.txt"), run > 0);
            EXPECT_TRUE(run == 0 || Messages(data.Read(log + "_history.txt")) == previous);
        }
        previous = lines;
    }
}

TEST_F(LogRunsTest, AnUncaughtExceptionGoesToTheEngineLog) {
    const auto crash = [this] {
        StartRun();
        CrashReportManager::Init();
        // Nothing can catch an exception that leaves a thread's function, so the process
        // terminates. The expected text must appear on its standard error.
        std::jthread([] { throw InvalidOperation("boom"); }).join();
    };
    EXPECT_DEATH(crash(), R"(\[Exception\] InvalidOperation: boom)");
}

} // namespace
} // namespace Quarlow

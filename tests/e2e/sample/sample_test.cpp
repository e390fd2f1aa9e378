/*
 * Runs the sample's play program as a child process and judges it from the outside: by its exit
 * status, by what it wrote to each output stream and by the picture files it left. One helper puts
 * the program and the build folder before the options of a test and a data folder after them. A
 * test that compares files afterwards owns its data folders, while the others leave theirs to a
 * temporary.
 */
#include "base/files.h"
#include "support/child_process.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// A sanitized play takes some 15 seconds a round on an idle machine.
constexpr std::chrono::seconds kPlayLimit{240};

// The default folder is a temporary that lives to the end of the full expression with the call, so
// it outlasts the child that writes into it.
ProcessResult Play(std::vector<std::string> options, const ScratchFolder& data = {}) {
    options.insert(options.begin(), {SAMPLE_SOURCES "/play", BUILD_FOLDER});
    options.insert(options.end(), {"--data", data.Path()});
    return RunProcess(std::move(options), kPlayLimit);
}

TEST(SampleTest, PlaysFromThePatchToTheCampAndRepeatsItself) {
    // Both runs get the same step, seed and screen size, since the pictures are compared byte for
    // byte at the end.
    const std::vector<std::string> repeatable{"--step", "0.02", "--seed", "1", "--screen", "320x180"};
    const ScratchFolder data;
    const ProcessResult result = Play(repeatable, data);

    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors, "");
    // The expression has to match the whole output, so an extra, missing or reordered line fails
    // the test. The wildcards stand for parts that may differ between runs.
    EXPECT_THAT(result.output, testing::MatchesRegex("Serving [^\n]*\n"
                                                     "Started version 1.0.0\n"
                                                     "Downloading [0-9.]+ KB:( [0-9]+%)* 100%\n"
                                                     "Patched to version 1.1.0\n"
                                                     "Logged in [^\n]*\n"
                                                     "Opened the gate window\n"
                                                     "Tapping \"Knock\"\n"
                                                     "The server echoes \"Is anybody there\\?\"\n"
                                                     "Played the cue \"creak\"\n"
                                                     "Generated a dungeon [^\n]*\n"
                                                     "Tapping \"Travel\"\n"
                                                     "Walked [0-9]+ cells [^\n]*\n"
                                                     "Saved a screenshot as [^\n]*/screenshot.png\n"
                                                     "Played the timeline [^\n]*\n"
                                                     "Tapping \"Unfold\"\n"
                                                     "Unfolded the minimap\n"
                                                     "Saved the minimap as [^\n]*/minimap.png\n"
                                                     "Tapping \"Leave\"\n"
                                                     "Left the dungeon and logged out\n"));

    const ScratchFolder again;
    // Stops the test on a failure, as the comparison below needs the picture of a finished second
    // run.
    ASSERT_EQ(Play(repeatable, again).status, 0);
    // The minimap shows the dungeon, and what the hero saw of it on the way.
    const auto minimap = [](const ScratchFolder& folder) {
        return Base::ReadFile(std::filesystem::path(folder.Path()) / "minimap.png");
    };
    // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of both pictures.
    EXPECT_TRUE(minimap(data) == minimap(again));
}

TEST(SampleTest, HoldsNoMoreAfterAShortSoak) {
    const ProcessResult result = Play({"--soak", "4", "--step", "0.05", "--seed", "2"});

    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_THAT(result.output, HasSubstr("Soak: level after 4 rounds"));
}

TEST(SampleTest, RunsAScriptOffline) {
    const ProcessResult result = Play({"--script", SAMPLE_SOURCES "/versions/1.0.0/luacode/luamaininit.lua"});

    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_THAT(result.output, EndsWith("\nHello from version 1.0.0\n"));
}

TEST(SampleTest, FailsWhenTheRunnerDoesOrAnErrorIsLogged) {
    EXPECT_EQ(Play({"--frames", "1"}).status, 1);

    const ScratchFolder scripts;
    // The script asks for status 0 before it raises, so the 1 expected below shows that the error
    // outweighs the status asked for.
    const ProcessResult result =
        Play({"--script", scripts.Write("faulty.lua", "Engine.Application.Quit(0); error('stumbled')")});
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.errors, HasSubstr("stumbled"));
}

} // namespace
} // namespace Testing

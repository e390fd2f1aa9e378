#include "base/format.h"
#include "support/child_process.h"
#include "support/patience.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

namespace Testing {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

class RunnerTest : public testing::Test {
protected:
    RunnerTest() { folder_.Write("package/app.json", "{}"); }

    /// An empty `driver` means none.
    Words Command(const std::string& driver, Words options = {"--step", "0.02"}) const {
        options.insert(options.begin(), {THORNWAKE_RUNNER, "--package", folder_.Path("package"), "--data",
                                         folder_.Path("data")});
        if (!driver.empty()) {
            options.insert(options.end(), {"--driver", folder_.Write("driver.lua", driver)});
        }
        return options;
    }

    ScratchFolder folder_;
};

TEST_F(RunnerTest, StatusTellsHowTheRunEnded) {
    const struct {
        std::string driver;
        int status;
        std::string error;
    } cases[] = {
        {"", 0, ""},
        {"device.wait(2)", 0, ""},
        {"device.wait(3)", 1, "driver.lua:1:"},
        {"Engine.Application.Quit(7) Engine.Application.Quit(8) device.wait(9)", 7, ""},
        {"Engine.Application.Quit(255)", 255, ""},
        {"Engine.Application.Quit(256)", 1, "status 256"},
        {"Engine.Application.Quit(-1)", 1, "status -1"},
        {"os.execute('kill -TERM $PPID') device.wait(9)", 143, ""}, // Which ignores SIGINT while it runs.
        {"os.execute('kill -HUP $PPID') device.wait(9)", 129, ""},
        {"Engine.Application.Quit(0) os.execute('kill -TERM $PPID')", 0, ""},
        {"os.execute('kill -TERM $PPID') Engine.Application.Quit(0)", 143, ""},
        {"os.execute('kill -TERM $PPID') os.execute('kill -HUP $PPID') device.wait(9)", 143,
         "a signal came while the run was ending"},
        {"os.exit() device.wait(9)", 0, ""},
        {"os.exit(true, true) device.wait(9)", 0, ""},
        {"os.exit(false) device.wait(9)", 1, ""},
        {"os.exit(7) os.exit(8) Engine.Application.Quit(9) device.wait(9)", 7, ""},
        {"os.exit(2^53) device.wait(9)", 1, "status 9007199254740992"},
        {"os.exit(-1) device.wait(9)", 1, "status -1"},
        {"os.exit(0.5)", 1, "number has no integer representation"},
        {"Engine.Application.Quit() error('too late')", 1, "too late"},
        {"device.wait()\nerror('lost')", 1, "driver.lua:2: lost\nstack traceback:"},
        {"not lua", 1, "driver.lua:1:"},
        {"device.wait_until(function() end, 0)", 1, "driver.lua:1: wait_until"},
        {"device.send(Engine.SceneObject('Deaf'), 'Hear', 'hello')", 1, "no receiver for \"Hear\""},
    };
    for (const auto& [driver, status, error] : cases) {
        SCOPED_TRACE(driver);
        const ProcessResult result = RunProcess(Command(driver, {"--step", "0.02", "--frames", "3"}));
        EXPECT_EQ(result.status, status) << result.errors;
        EXPECT_THAT(result.errors, HasSubstr(error));
        EXPECT_EQ(result.errors.empty(), error.empty()) << result.errors;
    }
}

TEST_F(RunnerTest, RefusesABadCommandLine) {
    for (Words options : std::vector<Words>{{"--screen", "1920"},
                                            {"--screen", "0x1080"},
                                            {"--step", "0"},
                                            {"--step", "nan"},
                                            {"--shutdown-limit", "0"},
                                            {"--shutdown-limit", "3601"},
                                            {"--driver", folder_.Path("missing.lua")},
                                            {"--fast"}}) {
        options.insert(options.end(), {"--frames", "1"});
        EXPECT_EQ(RunProcess(Command("", options)).status, 2) << options[0] << ' ' << options[1];
    }
    EXPECT_EQ(RunProcess({THORNWAKE_RUNNER}).status, 2);

    const ProcessResult help = RunProcess({THORNWAKE_RUNNER, "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("--package DIR"));
    EXPECT_THAT(help.output, HasSubstr("128 plus"));
    EXPECT_THAT(help.output, HasSubstr("never for a count of frames"));
}

TEST_F(RunnerTest, NamesWhatIsWrongWithThePackage) {
    folder_.Write("package/broken.scene.json", "[");
    const std::string scene = R"({"objects": [{"name": "Outsider"}]})";
    folder_.Write("outside.scene.json", scene);
    folder_.Write("package/inside.scene.json", scene);
    const std::string outside = R"("firstScene" must be a path inside the package)";
    for (const auto& [manifest, error] : std::vector<std::pair<std::string, std::string>>{
             {"{", "app.json"},
             {R"({"version": 1})", "app.json: \"version\""},
             {R"({"firstScene": "../outside.scene.json"})", outside},
             {R"({"firstScene": "sub/../../outside.scene.json"})", outside},
             {R"({"firstScene": ")" + folder_.Path("outside.scene.json") + "\"}", outside},
             {R"({"firstScene": "."})", outside},
             {R"({"firstScene": "missing.scene.json"})", "missing.scene.json"},
             {R"({"firstScene": "broken.scene.json"})", "broken.scene.json"}}) {
        folder_.Write("package/app.json", manifest);
        const ProcessResult result = RunProcess(Command("", {"--frames", "1"}));
        EXPECT_EQ(result.status, 2) << manifest;
        EXPECT_THAT(result.errors, HasSubstr(error));
    }
    folder_.Write("package/app.json", R"({"firstScene": "./sub/../inside.scene.json"})");
    EXPECT_EQ(RunProcess(Command("", {"--frames", "1"})).status, 0);
}

TEST_F(RunnerTest, AnHttpLimitMustBeAPositiveInteger) {
    for (const std::string key : {"maxAnswerBytes", "maxRequestsInFlight"}) {
        for (const std::string value : {"{}", "{\"a\": 1}", "0", "-1", "1.5", "\"6\"", "true"}) {
            folder_.Write("package/app.json",
                          Base::Format(R"({{"settings": {{"http": {{"{0}": {1}}}}}}})", key, value));
            const ProcessResult result = RunProcess(Command("", {"--frames", "1"}));
            EXPECT_EQ(result.status, 2) << key << ": " << value;
            EXPECT_THAT(result.errors, HasSubstr("\"http." + key + '"')) << value;
        }
        folder_.Write("package/app.json", R"({"settings": {"http": {")" + key + "\": 1}}}");
        EXPECT_EQ(RunProcess(Command("", {"--frames", "1"})).status, 0) << key;
    }
    folder_.Write("package/app.json", R"({"settings": {"http": 6}})");
    EXPECT_EQ(RunProcess(Command("", {"--frames", "1"})).status, 2);
}

TEST_F(RunnerTest, ASignalTakesTheOrdinaryShutdown) {
    const std::string count = R"(
        local runs = Engine.StoredSettings.GetInt("runs") + 1
        Engine.StoredSettings.SetInt("runs", runs)
        print(runs)
        device.wait(math.maxinteger))";
    // `timeout` passes a signal on twice, to the runner and to its group, which is still one request.
    const struct {
        int signal;
        bool forwarded;
    } runs[] = {{SIGINT, false}, {SIGTERM, false}, {SIGHUP, false},
                {SIGTERM, true}, {SIGHUP, true},   {SIGINT, false}};
    int runCount = 0;
    for (const auto& [signal, forwarded] : runs) {
        SCOPED_TRACE(testing::Message() << signal << (forwarded ? " forwarded" : ""));
        Words command = Command(count, {});
        if (forwarded) {
            command.insert(command.begin(), {"/usr/bin/timeout", "300"});
        }
        ChildProcess runner(command);
        ASSERT_TRUE(WaitUntil([&] { return !runner.Output().empty(); }));
        runner.SendSignal(signal);
        const ProcessResult result = runner.Wait();
        EXPECT_EQ(result.status, 128 + signal) << result.errors;
        EXPECT_EQ(result.output, std::to_string(++runCount) + '\n');
    }
}

TEST_F(RunnerTest, AFrameThatNeverEndsAfterASignalIsCutShort) {
    // The handler has run once the signal's sender has ended.
    const std::string driver = "os.execute('kill -TERM $PPID') print('asked') while true do end";
    for (const int second : {0, SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(second);
        ChildProcess runner(Command(driver, {"--step", "0.02", "--shutdown-limit", second ? "300" : "0.5"}));
        ASSERT_TRUE(WaitUntil([&] { return !runner.Output().empty(); }));
        if (second) {
            runner.SendSignal(second);
        }
        const ProcessResult result = runner.Wait();
        EXPECT_EQ(result.status, 128 + SIGTERM);
        EXPECT_THAT(result.errors, HasSubstr(second ? "a signal came while the run was ending"
                                                    : "within 0.5 s; it was waiting for the frame to end"));
    }
}

TEST_F(RunnerTest, FramesFollowTheStepOrTheTargetRate) {
    const std::string driver = R"(
        Engine.Application.targetFrameRate = 10
        local start = Engine.Time.unscaledTime
        device.wait(3)
        print(Engine.Time.unscaledTime - start, Engine.Screen.width, Engine.Screen.height))";
    EXPECT_EQ(RunProcess(Command(driver, {"--step", "1000", "--screen", "800x600"})).output,
              "3000.0\t800\t600\n");
    // A slow machine only makes it longer, but a late first frame may shorten the next by up to a period.
    EXPECT_GE(std::stod(RunProcess(Command(driver, {})).output), 0.19);
}

} // namespace
} // namespace Testing

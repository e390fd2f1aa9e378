/*
 * Runs the runner as a child process on a small package in a scratch folder, and judges it from
 * outside by its exit status, output and errors. The tests cover how a run ends, what the options
 * take, which broken packages stop it, how signals shut it down and how frames are timed. Most of
 * them build the command through the fixture, with a Lua driver that prints what it sees. Status 2
 * stands for a refusal before play, and 1 for a run that began and failed.
 */
#include "base/format.h"
#include "support/child_process.h"
#include "support/patience.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sys/stat.h>

namespace Testing {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

// A test has one scratch folder for all its runs, so the data folder lives on from one run to the
// next within a test. The signal test counts its runs that way.
class RunnerTest : public testing::Test {
protected:
    RunnerTest() { folder_.Write("package/app.json", "{}"); }

    /// An empty `driver` means none.
    Words Command(const std::string& driver, Words options = {"--step", "0.02"}) const {
        // The fixed words go in front and the driver at the end, so with no driver the caller's
        // last option stays the last word of the command. The refusals of an option without a
        // value rely on that.
        options.insert(options.begin(), {THORNWAKE_RUNNER, "--package", folder_.Path("package"), "--data",
                                         folder_.Path("data")});
        if (!driver.empty()) {
            // The script is written again at each call, so a test that spoils driver.lua must not
            // pass a driver here.
            options.insert(options.end(), {"--driver", folder_.Write("driver.lua", driver)});
        }
        return options;
    }

    ScratchFolder folder_;
};

TEST_F(RunnerTest, StatusTellsHowTheRunEnded) {
    // The first request to end decides the status: Quit(7) before Quit(8) gives 7, and a signal
    // before Quit(0) gives 128 + 15 = 143. An error raised after Quit() still gives 1. Status 256
    // is refused, since a process passes on just the low eight bits and 256 would look like
    // success. With three frames a driver can wait for two more after its first, but not for
    // three. $PPID in the shell that os.execute starts is the runner itself.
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
        {"not lua", 2, "driver.lua:1:"},
        {"device.wait_until(function() end, 0)", 1, "driver.lua:1: wait_until"},
        {"device.send(Engine.SceneObject('Deaf'), 'Hear', 'hello')", 1, "no receiver for \"Hear\""},
    };
    for (const auto& [driver, status, error] : cases) {
        SCOPED_TRACE(driver);
        const ProcessResult result = RunProcess(Command(driver, {"--step", "0.02", "--frames", "3"}));
        EXPECT_EQ(result.status, status) << result.errors;
        EXPECT_THAT(result.errors, HasSubstr(error));
        // An empty error is found in any text, so the line above proves nothing for the rows
        // without one. This one demands that they print no errors at all.
        EXPECT_EQ(result.errors.empty(), error.empty()) << result.errors;
    }
}

TEST_F(RunnerTest, TakesWhatEachOptionTakesAndRefusesTheRest) {
    // Prints what it was given, and the count of each frame that it sees.
    const std::string driver = R"(
        print(string.format("step %g, screen %dx%d", Engine.Time.deltaTime, Engine.Screen.width,
                            Engine.Screen.height))
        while true do print("frame " .. Engine.Time.frameCount) device.wait() end)";
    // These prefixes stop after "not ", and the rows add the refused value in quotes.
    const std::string frames = "--frames takes a whole number from 0 to 9223372036854775807, not ";
    const std::string seed = "--seed takes a whole number from 0 to 18446744073709551615, not ";
    const std::string seconds = " takes a number of seconds more than 0 and at most 3600, not ";
    const std::string screen = "--screen takes a width and a height in pixels, each from 1 to 16384, such as "
                               "1920x1080, not ";
    // The rows for --seed and --shutdown-limit that are taken check just that the run reached
    // frame 2, since the driver does not print either value. "--frames 010" must reach frame 10,
    // which shows that the leading zero does not make it octal 8.
    const struct {
        Words options;
        int status;
        std::string text; ///< In the output, or for a refusal the error.
    } cases[] = {
        // The frame limit cuts the driver short.
        {{"--frames", "010"}, 1, "frame 10\nthornwake: the frame limit"},
        {{"--frames", "+3"}, 1, "frame 3\nthornwake: the frame limit"},
        {{"--step", "0.5"}, 1, "step 0.5, screen 1920x1080\n"},
        {{"--step", "2e-2"}, 1, "step 0.02,"},
        {{"--screen", "0800x600"}, 1, "screen 800x600\n"},
        {{"--screen", "16384x1"}, 1, "screen 16384x1\n"},
        {{"--seed", "010"}, 1, "frame 2\n"},
        {{"--seed", "18446744073709551615"}, 1, "frame 2\n"},
        {{"--shutdown-limit", "0.5"}, 1, "frame 2\n"},
        {{"--frames", "99999999999999999999"}, 2, frames + "\"99999999999999999999\""},
        {{"--frames", "-1"}, 2, frames + "\"-1\""},
        {{"--frames", "abc"}, 2, frames + "\"abc\""},
        {{"--frames", "0x10"}, 2, frames + "\"0x10\""},
        {{"--frames", ""}, 2, frames + "\"\""},
        {{"--frames="}, 2, frames + "\"\""},
        {{"--seed="}, 2, seed + "\"\""},
        {{"--seed", "-1"}, 2, seed + "\"-1\""},
        {{"--seed", "18446744073709551616"}, 2, seed + "\"18446744073709551616\""},
        {{"--seed", "99999999999999999999999"}, 2, seed + "\"99999999999999999999999\""},
        {{"--seed", ""}, 2, seed + "\"\""},
        {{"--seed", "1e3"}, 2, seed + "\"1e3\""},
        {{"--step", "0"}, 2, "--step" + seconds + "\"0\""},
        {{"--step", "nan"}, 2, "--step" + seconds + "\"nan\""},
        {{"--step", "0x1p-4"}, 2, "--step" + seconds + "\"0x1p-4\""},
        {{"--shutdown-limit", "0"}, 2, "--shutdown-limit" + seconds + "\"0\""},
        {{"--shutdown-limit", "3601"}, 2, "--shutdown-limit" + seconds + "\"3601\""},
        {{"--shutdown-limit", "inf"}, 2, "--shutdown-limit" + seconds + "\"inf\""},
        {{"--screen", "1920"}, 2, screen + "\"1920\""},
        {{"--screen", "0x1080"}, 2, screen + "\"0x1080\""},
        {{"--screen", "800x600x1"}, 2, screen + "\"800x600x1\""},
        {{"--screen", "800X600"}, 2, screen + "\"800X600\""},
        {{"--screen", ""}, 2, screen + "\"\""},
        {{"--driver", folder_.Path("missing.lua")}, 2, "Cannot read \"" + folder_.Path("missing.lua")},
        {{"--driver", ""}, 2, "--driver takes a path, not \"\""},
        {{"--frames"}, 2, "--frames takes a whole number from 0 to 9223372036854775807, and was given none"},
        {{"--frames", "1", "--step"},
         2,
         "--step takes a number of seconds more than 0 and at most 3600, and was given none"},
        {{"--fast"}, 2, "The following argument was not expected: \"--fast\""},
        {{"--fast", std::string(300, 'x')},
         2,
         "The following arguments were not expected: \"--fast\" \"" + std::string(100, 'x') +
             "...\" (300 bytes)\n"},
    };
    for (const auto& [options, status, text] : cases) {
        SCOPED_TRACE(testing::PrintToString(options));
        // A refusal comes before any script runs, so those rows need no driver, and one of them
        // brings a --driver of its own.
        Words command = Command(status == 2 ? "" : driver, options);
        // The driver loops forever, so a row without a frame limit gets one. Rows that begin with
        // --frames are left alone, because the limit must not be given twice and because
        // {"--frames", "1", "--step"} has to end in an option without its value.
        if (!options[0].starts_with("--frames")) {
            command.insert(command.end(), {"--frames", "2"});
        }
        const ProcessResult result = RunProcess(command);
        EXPECT_EQ(result.status, status) << result.errors;
        // For a run that played, output and errors are joined, so one text can span both: "frame
        // 10\n" is the driver's last line and "thornwake: the frame limit" the start of the error.
        EXPECT_THAT(status == 2 ? result.errors : result.output + result.errors, HasSubstr(text));
    }
    // Without any options the run is refused as well, although no single value is wrong.
    EXPECT_EQ(RunProcess({THORNWAKE_RUNNER}).status, 2);
    const ProcessResult noData =
        RunProcess({THORNWAKE_RUNNER, "--package", folder_.Path("package"), "--data", "", "--frames", "1"});
    EXPECT_EQ(noData.status, 2);
    EXPECT_THAT(noData.errors, HasSubstr("--data takes a path, not \"\""));
}

TEST_F(RunnerTest, HelpSaysWhatEachOptionTakes) {
    // Help wins over the missing --package and --data: the same command without --help ends with
    // status 2.
    const ProcessResult help = RunProcess({THORNWAKE_RUNNER, "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("--package DIR"));
    EXPECT_THAT(help.output, HasSubstr("Takes a whole number from 0 to 9223372036854775807."));
    EXPECT_THAT(help.output, HasSubstr("Takes a number of seconds more than 0 and at most 3600."));
    EXPECT_THAT(help.output, HasSubstr("Takes a width and a height in pixels"));
    EXPECT_THAT(help.output, HasSubstr("128 plus"));
    EXPECT_THAT(help.output, HasSubstr("never for a count of frames"));
}

TEST_F(RunnerTest, NamesWhatIsWrongWithThePackage) {
    folder_.Write("package/broken.scene.json", "[");
    const std::string scene = R"({"objects": [{"name": "Outsider"}]})";
    // The same valid scene lies outside the package and inside it, so a refusal can only come from
    // where the file is, not from what it holds.
    folder_.Write("outside.scene.json", scene);
    folder_.Write("package/inside.scene.json", scene);
    const std::string outside = R"("firstScene" must be a path inside the package)";
    // The path "sub/../../outside.scene.json" starts inside the package, but the second ".."
    // climbs out of it. "." names the package folder itself, which is no file inside it.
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
    // This path also has a "..", but it takes back no more than "sub", so it ends inside the
    // package. The folder "sub" does not exist, and the path must work all the same.
    folder_.Write("package/app.json", R"({"firstScene": "./sub/../inside.scene.json"})");
    EXPECT_EQ(RunProcess(Command("", {"--frames", "1"})).status, 0);
}

TEST_F(RunnerTest, ABrokenFileOfThePackageEndsTheRunBeforeItsFirstFrame) {
    // The version is 1000000 so that the case "a fraction" can write the same number as 1e6, which
    // must be refused for its form and not for its size.
    const std::string record = R"({"name": "main", "version": 1000000, "fromversion": 0,
                                   "versionserver": [], "downloadserver": []})";
    const std::string noVersion =
        R"({"name": "main", "fromversion": 0, "versionserver": [], "downloadserver": []})";
    // Builds a whole package from nothing. The removal comes first because the last case may have
    // left a folder or a pipe where a file belongs, and writing to those would fail or hang.
    const auto ship = [&] {
        for (const std::string name : {"package", "driver.lua"}) {
            std::filesystem::remove_all(folder_.Path(name));
        }
        folder_.Write("package/app.json", R"({"firstScene": "first.scene.json"})");
        folder_.Write("package/first.scene.json", R"({"objects": [{"name": "Hero"}]})");
        // A package with content ships "main", and may ship others with their records.
        folder_.Write("package/gamedata/main/version.meta", record);
        folder_.Write("package/gamedata/voice/version.meta", record);
        // This file is malformed in every run, and yet the unspoiled package plays at the end, so
        // a broken file in this place does not stop a run.
        folder_.Write("package/gamedata/update/scene.acb", "{");
        folder_.Write("driver.lua", "print('played')");
    };
    using Spoil = std::function<void(const std::string&)>;
    // The returned function keeps its own copy of the bytes, because the parameter is gone by the
    // time a case calls it.
    const auto write = [](std::string bytes) -> Spoil {
        return [bytes](const std::string& path) { std::ofstream(path, std::ios::trunc) << bytes; };
    };
    // Each kind is a way to spoil one file at a given path. "too large" makes the file 4 GiB long,
    // far beyond the limit of 16777216 bytes that the message names. "a huge version" writes a
    // number of 1048576 digits, which stays below that limit, so the file is read and the number
    // itself has to be refused.
    const struct {
        std::string kind;
        Spoil spoil;
    } kinds[] = {
        {"malformed", write("{")},
        {"empty", write("")},
        {"missing", [](const std::string& path) { std::filesystem::remove(path); }},
        // Sparse, so that only a read would take room.
        {"too large", [](const std::string& path) { std::filesystem::resize_file(path, 4ULL << 30); }},
        {"a folder",
         [](const std::string& path) {
             // The file must go first, since a folder cannot be created over it. mkfifo below
             // fails on an existing path in the same way.
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         }},
        {"a pipe",
         [](const std::string& path) {
             std::filesystem::remove(path);
             // Opening a pipe for reading waits until someone writes to it, so the runner has to
             // look at the kind of file before it opens it, or this case would hang.
             ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
         }},
        {"incomplete", write(noVersion)},
        {"a fraction", write(R"({"name": "main", "version": 1e6, "fromversion": 0, "versionserver": [],
                                 "downloadserver": []})")},
        {"incomplete in a package that it names", write(R"({"name": "main", "version": 1000000,
            "fromversion": 0, "versionserver": [], "downloadserver": [], "subresource": {"voice": {"require": true}}})")},
        // Servers that are no texts, and entries of "subresource" that are no objects, which the readers take
        // loosely or leave out.
        {"a server that is no text", write(R"({"name": "main", "version": 1000000, "fromversion": 0,
                                               "versionserver": [5], "downloadserver": []})")},
        {"a null server", write(R"({"name": "main", "version": 1000000, "fromversion": 0,
                                    "versionserver": [], "downloadserver": ["https://example.org", null]})")},
        {"a next hop that is no text", write(R"({"name": "main", "version": 1000000, "fromversion": 0,
                                                 "versionserver": [], "downloadserver": [], "relocate": [true]})")},
        {"a package that is no object", write(R"({"name": "main", "version": 1000000, "fromversion": 0,
            "versionserver": [], "downloadserver": [], "subresource": {"voice": 5}})")},
        {"a null package", write(R"({"name": "main", "version": 1000000, "fromversion": 0,
            "versionserver": [], "downloadserver": [], "subresource": {"voice": null}})")},
        {"a package's server that is no text", write(R"({"name": "main", "version": 1000000, "fromversion": 0,
            "versionserver": [], "downloadserver": [],
            "subresource": {"voice": {"require": true, "versionserver": [null]}}})")},
        {"a huge version",
         write(
             R"({"name": "main", "fromversion": 0, "versionserver": [], "downloadserver": [], "version": ")" +
             std::string(1 << 20, '1') + "\"}")},
        {"nested too deeply", write("local x = " + std::string(100000, '{'))},
    };
    // The column is left open, because a lone brace and an empty text fail at different places.
    const std::string parseError = "parse error at line 1, column ";
    // What each file's case gives: the error that it names, or empty for a run that plays.
    const struct {
        std::string file;
        std::map<std::string, std::string> errors;
    } files[] = {
        {"package/app.json", {{"malformed", parseError}, {"empty", parseError}}},
        {"package/first.scene.json", {{"malformed", parseError}, {"empty", parseError}}},
        {"package/gamedata/main/version.meta",
         {{"malformed", parseError},
          {"empty", parseError},
          {"incomplete", "The key \"version\" is missing."},
          {"a fraction", "\"1000000.0\""},
          {"incomplete in a package that it names", "The key \"versionserver\" is missing."},
          {"a server that is no text", "\"versionserver\" is no list of texts"},
          {"a null server", "\"downloadserver\" is no list of texts"},
          {"a next hop that is no text", "\"relocate\" is no list of texts"},
          {"a package that is no object",
           "the entry \"voice\" of \"subresource\" is no object with \"require\" and \"versionserver\""},
          {"a null package", "the entry \"voice\" of \"subresource\" is no object"},
          {"a package's server that is no text",
           "the entry \"voice\" of \"subresource\" has a \"versionserver\" that is no list of texts"},
          // Cut to a readable length.
          {"a huge version",
           "The number \"" + std::string(100, '1') + "...\" (1048576 bytes) is out of range."}}},
        {"package/gamedata/voice/version.meta",
         {{"malformed", parseError},
          {"empty", parseError},
          {"missing", ""},
          {"incomplete", "The key \"version\" is missing."}}},
        // An empty script plays nothing, and ends at once.
        {"driver.lua",
         {{"malformed", "driver.lua:1: unexpected symbol near '{'"},
          {"empty", ""},
          {"nested too deeply", "driver.lua: C stack overflow"}}},
    };
    // These come from opening or sizing the file, before its content matters, so the same text
    // holds for JSON and Lua alike.
    const std::map<std::string, std::string> everyFile = {{"missing", "No such file or directory"},
                                                          {"too large", "it is larger than 16777216 bytes"},
                                                          {"a folder", "it is a folder"},
                                                          {"a pipe", "it is a named pipe"}};
    for (const auto& [file, errors] : files) {
        for (const auto& [kind, spoil] : kinds) {
            // A file's own entry goes before the common one. That is how a missing record of
            // "voice" can be harmless: its own entry is empty, although "missing" is an error for
            // the other files.
            const auto own = errors.find(kind);
            const auto common = everyFile.find(kind);
            // Such a pair has no expected result, for example "a null server" in app.json, so it
            // is not run.
            if (own == errors.end() && common == everyFile.end()) {
                continue;
            }
            SCOPED_TRACE(Base::Format("{0} {1}", file, kind));
            // The order matters: shipping after spoiling would repair the file again.
            ship();
            spoil(folder_.Path(file));
            // The driver's path is passed as an option, because handing Command a script would
            // write driver.lua anew and undo the spoiling.
            const ProcessResult result =
                RunProcess(Command("", {"--frames", "1", "--driver", folder_.Path("driver.lua")}));
            const std::string& error = own != errors.end() ? own->second : common->second;
            // An empty error means that the run must play, so the checks of a refusal below do not
            // apply.
            if (error.empty()) {
                EXPECT_EQ(result.status, 0) << result.errors;
                continue;
            }
            EXPECT_EQ(result.status, 2);
            // The driver prints "played" at once, so an empty output shows that it never started.
            EXPECT_EQ(result.output, "");
            // One line, which names the file and what is wrong.
            EXPECT_THAT(result.errors, testing::AllOf(testing::StartsWith("thornwake: "), HasSubstr(file),
                                                      HasSubstr(error)));
            EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
            // Together with the huge version this makes sure that a long value is cut: the message
            // shows 100 of its 1048576 digits.
            EXPECT_LT(result.errors.size(), 500U);
        }
    }
    // The same package without any spoiling has to play. Without this, a fault in the package that
    // ship writes could make the refusals above pass for the wrong reason.
    ship();
    const ProcessResult played =
        RunProcess(Command("", {"--frames", "1", "--driver", folder_.Path("driver.lua")}));
    EXPECT_EQ(played.status, 0) << played.errors;
    EXPECT_EQ(played.output, "played\n");
}

TEST_F(RunnerTest, EachJsonFileOfThePackageIsReadWhole) {
    const std::string record = R"({"name": "main", "version": 1000000, "fromversion": 0,
                                   "versionserver": [], "downloadserver": []})";
    // All four texts are valid as they stand, so a refusal comes from what a case adds to one of
    // them.
    const std::map<std::string, std::string> files = {
        {"package/app.json", R"({"firstScene": "first.scene.json"})"},
        {"package/first.scene.json", R"({"objects": [{"name": "Hero"}]})"},
        {"package/gamedata/main/version.meta", record},
        {"package/gamedata/voice/version.meta", record}};
    const std::string nul = "a NUL byte, which JSON text never holds";
    const struct {
        std::string kind;
        std::function<std::string(const std::string&)> spoil;
        std::string error;
    } kinds[] = {
        // The parser took a NUL for the end of the text, and never read what came after it.
        {"a NUL and more", [](const std::string& text) { return text + '\0' + R"({"name": 5})"; }, nul},
        {"a MiB of NULs after it", [](const std::string& text) { return text + std::string(1 << 20, '\0'); },
         nul},
        {"a NUL first", [](const std::string& text) { return '\0' + text; }, "line 1, column 1: " + nul},
        {"a second value", [](const std::string& text) { return text + " {}"; }, "parse error at line "},
    };
    for (const auto& [file, text] : files) {
        for (const auto& [kind, spoil, error] : kinds) {
            SCOPED_TRACE(Base::Format("{0} {1}", file, kind));
            for (const auto& [name, bytes] : files) {
                // All the files are written again for each case, which repairs the one that the
                // last case spoiled.
                folder_.Write(name, name == file ? spoil(bytes) : bytes);
            }
            const ProcessResult result = RunProcess(Command("", {"--frames", "1"}));
            EXPECT_EQ(result.status, 2);
            EXPECT_THAT(result.errors, testing::AllOf(HasSubstr(file), HasSubstr(error)));
            // A NUL or a line end copied from the file into the message must not break it into
            // several lines.
            EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
        }
    }
}

TEST_F(RunnerTest, ThePackageMustBeAFolder) {
    const std::string file = folder_.Write("file", "{}");
    for (const auto& [package, error] : std::vector<std::pair<std::string, std::string>>{
             {"", "--package takes a path, not \"\""},
             {folder_.Path("missing"), "No such file or directory"},
             {file, "it is not a folder"}}) {
        // The command is put together by hand, because Command sets --package to the fixture's own
        // folder.
        const ProcessResult result = RunProcess(
            {THORNWAKE_RUNNER, "--package", package, "--data", folder_.Path("data"), "--frames", "1"});
        EXPECT_EQ(result.status, 2) << package;
        EXPECT_THAT(result.errors, HasSubstr(error));
    }
    // Nothing after the sign is the empty value, not the next word.
    const ProcessResult empty =
        RunProcess({THORNWAKE_RUNNER, "--package=", "--data", folder_.Path("data"), "--frames", "1"});
    EXPECT_EQ(empty.status, 2);
    EXPECT_THAT(empty.errors, HasSubstr("--package takes a path, not \"\""));
}

TEST_F(RunnerTest, AnHttpLimitMustBeAPositiveInteger) {
    for (const std::string key : {"maxAnswerBytes", "maxRequestsInFlight"}) {
        // The values are objects, numbers that are not positive, a fraction, a text that looks
        // like a number, and a boolean. None of them may be converted to a limit.
        for (const std::string value : {"{}", "{\"a\": 1}", "0", "-1", "1.5", "\"6\"", "true"}) {
            // Format reads a doubled brace as a plain one, so maxAnswerBytes with 0 is written as
            // {"settings": {"http": {"maxAnswerBytes": 0}}}.
            folder_.Write("package/app.json",
                          Base::Format(R"({{"settings": {{"http": {{"{0}": {1}}}}}}})", key, value));
            const ProcessResult result = RunProcess(Command("", {"--frames", "1"}));
            EXPECT_EQ(result.status, 2) << key << ": " << value;
            EXPECT_THAT(result.errors, HasSubstr("\"http." + key + '"')) << value;
        }
        // 1 is the smallest limit that is taken. It also shows that the key is known, and that the
        // refusals above come from the values.
        folder_.Write("package/app.json", R"({"settings": {"http": {")" + key + "\": 1}}}");
        EXPECT_EQ(RunProcess(Command("", {"--frames", "1"})).status, 0) << key;
    }
    // Here "http" itself is a number where an object with the limits belongs.
    folder_.Write("package/app.json", R"({"settings": {"http": 6}})");
    EXPECT_EQ(RunProcess(Command("", {"--frames", "1"})).status, 2);
}

TEST_F(RunnerTest, ASignalTakesTheOrdinaryShutdown) {
    // The count is kept in the stored settings, so a run prints one more than the last run saved.
    // The first must find 0. After that the driver waits for longer than any test lasts, which
    // leaves the signal as the way to end.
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
        // With no options there is no frame limit, so a run cannot end by itself before the signal
        // comes.
        Words command = Command(count, {});
        if (forwarded) {
            command.insert(command.begin(), {"/usr/bin/timeout", "300"});
        }
        ChildProcess runner(command);
        // The printed count shows that the driver has begun and has set its value. A signal sent
        // sooner could arrive before there is anything to save.
        ASSERT_TRUE(WaitUntil([&] { return !runner.Output().empty(); }));
        runner.SendSignal(signal);
        const ProcessResult result = runner.Wait();
        // SIGINT gives 130, SIGTERM 143 and SIGHUP 129. Under timeout the status is still the
        // runner's own, which timeout hands on.
        EXPECT_EQ(result.status, 128 + signal) << result.errors;
        EXPECT_EQ(result.output, std::to_string(++runCount) + '\n');
    }
}

TEST_F(RunnerTest, AFrameThatNeverEndsAfterASignalIsCutShort) {
    // The handler has run once the signal's sender has ended.
    const std::string driver = "os.execute('kill -TERM $PPID') print('asked') while true do end";
    // 0 stands for no second signal. Then the limit of 0.5 seconds has to cut the frame short. In
    // the other runs the limit is 300 seconds, so the second signal has to do it.
    for (const int second : {0, SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(second);
        ChildProcess runner(Command(driver, {"--step", "0.02", "--shutdown-limit", second ? "300" : "0.5"}));
        // "asked" is printed after the first signal was sent, so the one sent below is surely the
        // second.
        ASSERT_TRUE(WaitUntil([&] { return !runner.Output().empty(); }));
        if (second) {
            runner.SendSignal(second);
        }
        const ProcessResult result = runner.Wait();
        // The first signal sets the status: 143 even when SIGINT or SIGHUP ends the wait.
        EXPECT_EQ(result.status, 128 + SIGTERM);
        EXPECT_THAT(result.errors, HasSubstr(second ? "a signal came while the run was ending"
                                                    : "within 0.5 s; it was waiting for the frame to end"));
    }
}

TEST_F(RunnerTest, FramesFollowTheStepOrTheTargetRate) {
    // The driver asks for ten frames a second and measures how long three of them take by the
    // engine's own clock.
    const std::string driver = R"(
        Engine.Application.targetFrameRate = 10
        local start = Engine.Time.unscaledTime
        device.wait(3)
        print(Engine.Time.unscaledTime - start, Engine.Screen.width, Engine.Screen.height))";
    // A fixed step overrules the target rate: three frames of 1000 seconds make 3000.0 on the
    // clock, whatever time really passes.
    EXPECT_EQ(RunProcess(Command(driver, {"--step", "1000", "--screen", "800x600"})).output,
              "3000.0\t800\t600\n");
    // A slow machine only makes it longer, but a late first frame may shorten the next by up to a period.
    EXPECT_GE(std::stod(RunProcess(Command(driver, {})).output), 0.19);
}

} // namespace
} // namespace Testing

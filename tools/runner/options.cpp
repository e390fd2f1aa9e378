/*
 * Turns the runner's command line into an Options value, or into the exit status when there is
 * nothing to run. The options are declared with setters that write into one Options object, and
 * parsing calls them as values are accepted. Options that are left out keep the defaults of the
 * struct, or stay empty where the run treats absence as a case of its own. The ranges are
 * constants, shared between the checks and the help text.
 */
#include "runner/options.h"

#include "command_line/number_option.h"
#include "command_line/path_option.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>

namespace Runner {
namespace {

using CommandLine::NumberRange;

// Shared by --step and --shutdown-limit. Zero is excluded, since a step of 0 would run frames
// without advancing time.
const NumberRange<double> kSeconds{.least = 0, .most = 3600, .unit = "seconds", .leastExcluded = true};
const NumberRange<int> kScreenSide{.least = 1, .most = Engine::Screen::kMaxSize, .unit = "pixels"};

/// Sets the width and the height from "WxH".
bool ReadScreen(std::string_view size, Engine::StartOptions& options) {
    // Splits at the first cross: "1920x1080" gives "1920" and "1080", and "x1080" leaves an empty
    // width to ReadNumber. A capital X does not count as a cross.
    const size_t cross = size.find('x');
    if (cross == std::string_view::npos) {
        return false;
    }
    const std::optional<int> width = CommandLine::ReadNumber(size.substr(0, cross), kScreenSide);
    const std::optional<int> height = CommandLine::ReadNumber(size.substr(cross + 1), kScreenSide);
    // Both sides are read before either is stored, so a refused size leaves the options as they
    // were.
    if (!width || !height) {
        return false;
    }
    options.screenWidth = *width;
    options.screenHeight = *height;
    return true;
}

// The setters hold references into the options, which must stay in place until the parse is over.
void DeclareOptions(CLI::App& parser, Options& options) {
    CommandLine::AddPathOption(parser, "--package", "DIR", options.engine.packagePath,
                               "The application package")
        ->required();
    CommandLine::AddPathOption(parser, "--data", "DIR", options.engine.dataPath,
                               "The persistent data folder; created if missing")
        ->required();
    // Stays empty without the option, and the run then has no driver and can end by its frame
    // limit.
    CommandLine::AddPathOption(parser, "--driver", "FILE", options.driverPath,
                               "A Lua script that plays; its end ends the run");
    // A limit of 0 is allowed: the run compares its count with the limit before each frame, so it
    // starts the application and shuts down without running one.
    CommandLine::AddNumberOption<std::int64_t>(
        parser, "--frames", "N", {.least = 0, .most = INT64_MAX},
        [&options](std::int64_t frames) { options.frameLimit = frames; }, "Shut down after this many frames");
    CommandLine::AddNumberOption<double>(
        parser, "--step", "SECONDS", kSeconds, [&options](double seconds) { options.step = seconds; },
        "Advance time by this much each frame, never waiting (see below)");
    CommandLine::AddNumberOption<double>(
        parser, "--shutdown-limit", "SECONDS", kSeconds,
        [&options](double seconds) {
            // Rounds up to whole milliseconds, so that a tiny limit does not become none at all:
            // 0.0001 seconds gives 1 ms, where a plain cast would give 0.
            options.shutdownLimit =
                std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(seconds));
        },
        "End a shutdown that has not ended this long after it was asked for; 10 by default");
    // The range in the message comes from the same constant that ReadScreen checks against, so the
    // two cannot drift apart.
    CommandLine::AddOption(
        parser, "--screen", "WxH",
        Base::Format("a width and a height in pixels, each from {0} to {1}, such as 1920x1080",
                     kScreenSide.least, kScreenSide.most),
        [&options](std::string_view size) { return ReadScreen(size, options.engine); },
        "The display's size; 1920x1080 by default");
    // Spans the full 64 bits, which a signed type could not hold.
    CommandLine::AddNumberOption<std::uint64_t>(
        parser, "--seed", "N", {.least = 0, .most = UINT64_MAX},
        [&options](std::uint64_t seed) { options.engine.seed = seed; }, "Make random choices repeat");
}

} // namespace

std::variant<Options, int> ParseCommandLine(int argc, const char* const* argv) {
    CLI::App parser("Runs an application package, headless.", "thornwake");
    parser.footer(
        "With --step no frame waits for work in the background, such as loading and downloads, so the start\n"
        "module runs at no fixed frame, and a run cut short by --frames may end with 0 before it has run it.\n"
        "A driver or a test waits for a condition (device.wait_until), never for a count of frames.\n"
        "\n"
        "Exit status, from the first that applies:\n"
        "  2    the start failed before the first frame: a bad command line, a driver that cannot be read or\n"
        "       compiled, an app.json, first scene or shipped version.meta that is missing, broken or over\n"
        "       16 MiB, a data folder that cannot be used, or a first scene that failed as it woke\n"
        "  1    a later stage of the start, such as the start module, or the driver raised\n"
        "  N    whichever asked for the shutdown first: the application, which quit with status N (1 for one\n"
        "       outside 0 to 255), or a signal, 128 plus its number: 130 SIGINT, 143 SIGTERM, 129 SIGHUP\n"
        "  0    the driver ended, or without a driver the frame limit was reached\n"
        "  1    the frame limit cut the driver short\n"
        "A second signal, or one that comes during the shutdown, ends the process at once, as does the end of\n"
        "--shutdown-limit; the status is the one that the run had.");
    Options options;
    DeclareOptions(parser, options);
    try {
        CommandLine::Parse(parser, argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 raises for help as well, with code 0, so both cases return a status and no
        // Options. Its own codes for errors, such as 105 for a failed validation, all become
        // kCannotStart.
        return parser.exit(error) == 0 ? kSuccess : kCannotStart;
    }
    return options;
}

} // namespace Runner

#include "runner/options.h"

#include "base/parse.h"

#include <CLI/CLI.hpp>

namespace Runner {
namespace {

constexpr double kLongestTime = 3600; ///< Seconds.

double CheckSeconds(const std::string& option, double seconds) {
    if (!(seconds > 0 && seconds <= kLongestTime)) {
        throw CLI::ValidationError(option, "expected more than 0 seconds and at most an hour");
    }
    return seconds;
}

int ParseScreenSide(std::string_view text) {
    const int pixels = Base::TryParse<int>(text).value_or(0);
    if (pixels < 1 || pixels > Engine::Screen::kMaxSize) {
        throw CLI::ValidationError("--screen", "expected a size in pixels, such as 1920x1080");
    }
    return pixels;
}

void DeclareOptions(CLI::App& parser, Options& options) {
    const auto setScreen = [&options](const std::string& size) {
        const size_t cross = size.find('x');
        options.engine.screenWidth = ParseScreenSide(size.substr(0, cross));
        options.engine.screenHeight =
            ParseScreenSide(cross == std::string::npos ? "" : size.substr(cross + 1));
    };
    const auto setStep = [&options](double seconds) { options.step = CheckSeconds("--step", seconds); };
    const auto setShutdownLimit = [&options](double seconds) {
        options.shutdownLimit = std::chrono::ceil<std::chrono::milliseconds>(
            std::chrono::duration<double>(CheckSeconds("--shutdown-limit", seconds)));
    };
    parser.add_option("--package", options.engine.packagePath, "The application package")
        ->type_name("DIR")
        ->required();
    parser.add_option("--data", options.engine.dataPath, "The persistent data folder; created if missing")
        ->type_name("DIR")
        ->required();
    parser.add_option("--driver", options.driverPath, "A Lua script that plays; its end ends the run")
        ->type_name("FILE");
    parser.add_option("--frames", options.frameLimit, "Shut down after this many frames")
        ->check(CLI::Range(std::int64_t{0}, INT64_MAX).description(""))
        ->type_name("N");
    parser
        .add_option_function<double>("--step", setStep,
                                     "Advance time by this much each frame, never waiting (see below)")
        ->type_name("SECONDS");
    parser
        .add_option_function<double>("--shutdown-limit", setShutdownLimit,
                                     "End a shutdown that has not ended this long after it was asked for; 10 "
                                     "by default")
        ->type_name("SECONDS");
    parser
        .add_option_function<std::string>("--screen", setScreen, "The display's size; 1920x1080 by default")
        ->type_name("WxH");
    parser.add_option("--seed", options.engine.seed, "Make random choices repeat")->type_name("N");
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
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return parser.exit(error) == 0 ? kSuccess : kCannotStart;
    }
    return options;
}

} // namespace Runner

#pragma once

#include "engine/engine.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace Runner {

/// The statuses that the runner gives itself; an application that quits chooses its own, from 0 to 255.
inline constexpr int kSuccess = 0;
/// The driver or a stage of the start after the first frame raised, the frame limit cut the driver short, or
/// the application quit with a status that the system would cut to 8 bits.
inline constexpr int kFailed = 1;
/// The start failed before the first frame.
inline constexpr int kCannotStart = 2;
/// Plus the number of the signal that asked for the shutdown.
inline constexpr int kSignalled = 128;

/// The exit status for the status of a `Quit`: itself, or 1 for one that the system would cut to 8 bits.
constexpr int ExitStatusOf(std::int64_t quitStatus) {
    return quitStatus >= 0 && quitStatus <= 255 ? static_cast<int>(quitStatus) : kFailed;
}

struct Options {
    Engine::StartOptions engine;
    std::optional<std::string> driverPath;
    std::optional<std::int64_t> frameLimit;
    std::optional<double> step; ///< Seconds per frame; without it frames follow the wall clock.
    /// How long the shutdown may take, from the first signal or from its beginning.
    std::chrono::milliseconds shutdownLimit = std::chrono::seconds(10);
};

/// The options, or the status to exit with once help or an error has been printed.
std::variant<Options, int> ParseCommandLine(int argc, const char* const* argv);

} // namespace Runner

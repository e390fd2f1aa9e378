#pragma once

#include "engine/engine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace Runner {

/// The statuses that the runner gives itself; an application that quits chooses its own.
inline constexpr int kSuccess = 0;
inline constexpr int kFailed = 1;
inline constexpr int kCannotStart = 2;

struct Options {
    Engine::StartOptions engine;
    std::optional<std::string> driverPath;
    std::optional<std::int64_t> frameLimit;
    std::optional<double> step; ///< Seconds per frame; without it frames follow the wall clock.
};

/// The options, or the status to exit with once help or an error has been printed.
std::variant<Options, int> ParseCommandLine(int argc, const char* const* argv);

} // namespace Runner

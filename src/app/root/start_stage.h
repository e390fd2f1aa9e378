#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quarlow {

/// Runs a stage of the start, which a root component sets off, unless the application has been asked to quit:
/// once it has, nothing more starts. What the stage raises is passed on, and the first such error is the
/// start's failure: the game cannot start, and its host ends the run. Main thread.
void RunStartStage(std::string_view stage, const std::function<void()>& run);

/// "<stage> raised: <error>" for the first stage that raised, a Lua error with its traceback; empty while
/// none has. Main thread.
const std::optional<std::string>& StartFailure();

} // namespace Quarlow

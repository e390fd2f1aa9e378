#include "lua/modules/script_wait.h"

#include "base/async/cancellation.h"
#include "base/clock.h"
#include "lua/environment.h"

#include <algorithm>

namespace Scripting {
namespace {

constexpr double kLongestSlice = 0.05; // Seconds.

} // namespace

ScriptWait::ScriptWait(const Environment& lua, double seconds)
    : lua_(lua), deadline_(Base::MonotonicSeconds() + seconds) {
    if (!(seconds >= 0)) {
        throw Base::ArgumentOutOfRange("the time to wait must be 0 seconds or more");
    }
}

bool ScriptWait::Continues() const {
    if (lua_.IsInterrupted()) {
        throw Base::OperationCancelled("interrupted");
    }
    return Base::MonotonicSeconds() < deadline_;
}

std::chrono::duration<double> ScriptWait::Slice() const {
    return std::chrono::duration<double>(
        std::clamp(deadline_ - Base::MonotonicSeconds(), 0.0, kLongestSlice));
}

} // namespace Scripting

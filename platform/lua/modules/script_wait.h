#pragma once

#include <chrono>

namespace Scripting {

class Environment;

/// Cuts a script's wait into slices, between which an interrupt of its environment is noticed:
///
///     for (ScriptWait wait(lua, seconds); wait.Continues();) {
///         std::this_thread::sleep_for(wait.Slice());
///     }
class ScriptWait {
public:
    /// `seconds` may be infinite. Raises `ArgumentOutOfRange` when it is negative or no number.
    ScriptWait(const Environment& lua, double seconds);

    /// False once the time is up. Raises `OperationCancelled` once the environment is interrupted.
    bool Continues() const;
    std::chrono::duration<double> Slice() const;

private:
    const Environment& lua_;
    double deadline_; ///< In `MonotonicSeconds`.
};

} // namespace Scripting

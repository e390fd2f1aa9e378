#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// Whether the type reports that something went wrong.
constexpr bool IsFailure(LogType type) {
    return type != LogType::Warning && type != LogType::Log;
}

/// The engine's own log. Errors, failed assertions and exceptions are echoed to standard error, and every
/// message goes to the hook. All members may be called from any thread.
class EngineLog {
public:
    /// `stackTrace` is empty for a type whose traces are off.
    using Hook = std::function<void(std::string_view message, std::string_view stackTrace, LogType type)>;

    static void Log(std::string_view text) noexcept { Write(LogType::Log, text); }
    static void Warning(std::string_view text) noexcept { Write(LogType::Warning, text); }
    static void Error(std::string_view text) noexcept { Write(LogType::Error, text); }
    static void Assert(std::string_view text) noexcept { Write(LogType::Assert, text); }
    static void Exception(const std::exception& exception) noexcept;
    /// Logs the exception being handled; for `catch (...)`.
    static void CurrentException() noexcept;
    static void Write(LogType type, std::string_view text) noexcept;

    /// Replaces the one hook; an empty one removes it. The hook runs on the thread that logs, one call at a
    /// time, and does not hear what it logs itself. Once this returns, no other thread is in the old hook.
    static void SetHook(Hook hook);
    /// Observers hear every message under the rules of the hook, before it. They are for the platform's own
    /// use (a crash reporter, a test), so that the hook stays the application's. Returns an id above 0.
    static int AddObserver(Hook observer);
    static void RemoveObserver(int id);
    /// Switches the echo to standard error, which is on at first.
    static void SetEchoEnabled(bool enabled);

    /// Stack traces are on for every type at first.
    static void SetStackTraceEnabled(LogType type, bool enabled);
    static bool IsStackTraceEnabled(LogType type);
};

} // namespace Engine

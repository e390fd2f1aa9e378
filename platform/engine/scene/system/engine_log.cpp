/*
 * Routes log messages to standard error and to registered listeners. Write echoes failures while
 * the echo is on, then hands over to Notify, which takes the stack trace, calls the observers in
 * order of id and calls the hook last. One mutex guards the listeners and is held through the
 * calls, while a flag for each thread stops a listener's own messages from going round again.
 */
#include "engine/scene/system/engine_log.h"

#include "base/errors.h"
#include "base/immortal.h"
#include "base/scope_exit.h"
#include "engine/scene/system/stack_trace.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>

namespace Engine {
namespace {

constexpr size_t kTypeCount = 5;
// Indexed by the numeric value of LogType, so the order must follow the enumeration: Warning is 2
// and picks the third label.
constexpr std::array<const char*, kTypeCount> kLabels = {"[Error] ", "[Assert] ", "[Warning] ", "[Log] ",
                                                         "[Exception] "};

struct Listeners {
    /// Held while they are called; recursive, so that one may add or remove listeners.
    std::recursive_mutex mutex;
    std::map<int, EngineLog::Hook> observers;
    // Only grows, so an observer added by another one during a notification sorts last and still
    // hears that message.
    int lastObserver = 0;
    EngineLog::Hook hook;
};

/// Never destroyed, since a static destructor may still log.
Listeners& TheListeners() {
    return Base::Immortal<Listeners>();
}

std::atomic<bool> echoEnabled = true;
std::array<std::atomic<bool>, kTypeCount> traceEnabled = {true, true, true, true, true};
// Kept for each thread, so that a listener at work on one does not silence the others, which wait
// for the mutex instead.
thread_local bool inListener = false;

/// One write, so that the lines of two threads do not mix.
void Echo(LogType type, std::string_view text) {
    std::string line = kLabels.at(static_cast<size_t>(type));
    line.append(text).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

/// Takes a copy, which outlives the listener's removal of itself.
void Call(EngineLog::Hook listener, std::string_view text, std::string_view trace, LogType type) {
    try {
        listener(text, trace, type);
    } catch (...) {
        // Echoed directly, even with the echo switched off, and the remaining listeners still run.
        Echo(LogType::Exception, Base::DescribeCurrentException());
    }
}

void Notify(LogType type, std::string_view text) {
    // Taken before the lock, so that the listeners' mutex is not held while the frames are named.
    const std::string trace = EngineLog::IsStackTraceEnabled(type) ? CaptureStackTrace() : std::string();
    Listeners& listeners = TheListeners();
    const std::scoped_lock lock(listeners.mutex);
    inListener = true;
    const Base::ScopeExit leave([] { inListener = false; });
    for (auto next = listeners.observers.begin(); next != listeners.observers.end();) {
        const int id = next->first;
        Call(next->second, text, trace, type);
        // Searched anew by id, since the listener may have erased its own entry or a later one.
        // With observers 1, 2 and 3, if 2 removes itself, the first id above 2 is still 3.
        next = listeners.observers.upper_bound(id);
    }
    if (listeners.hook) {
        Call(listeners.hook, text, trace, type);
    }
}

} // namespace

void EngineLog::Exception(const std::exception& exception) noexcept {
    Write(LogType::Exception, Base::DescribeException(exception));
}

void EngineLog::CurrentException() noexcept {
    Write(LogType::Exception, Base::DescribeCurrentException());
}

void EngineLog::Write(LogType type, std::string_view text) noexcept {
    // Keeps a value outside the enumeration from reaching at(), whose exception would end the
    // process in this noexcept function.
    if (static_cast<size_t>(type) >= kTypeCount) {
        return;
    }
    if (IsFailure(type) && echoEnabled) {
        Echo(type, text);
    }
    // Without this test a listener that logs would call itself without end.
    if (!inListener) {
        Notify(type, text);
    }
}

void EngineLog::SetHook(Hook hook) {
    const std::scoped_lock lock(TheListeners().mutex);
    TheListeners().hook = std::move(hook);
}

int EngineLog::AddObserver(Hook observer) {
    Listeners& listeners = TheListeners();
    const std::scoped_lock lock(listeners.mutex);
    listeners.observers.emplace(++listeners.lastObserver, std::move(observer));
    return listeners.lastObserver;
}

void EngineLog::RemoveObserver(int id) {
    const std::scoped_lock lock(TheListeners().mutex);
    TheListeners().observers.erase(id);
}

void EngineLog::SetEchoEnabled(bool enabled) {
    echoEnabled = enabled;
}

void EngineLog::SetStackTraceEnabled(LogType type, bool enabled) {
    traceEnabled.at(static_cast<size_t>(type)) = enabled;
}

bool EngineLog::IsStackTraceEnabled(LogType type) {
    return traceEnabled.at(static_cast<size_t>(type));
}

} // namespace Engine

/*
 * Observes the engine log between construction and destruction, with its echo switched off,
 * keeping all messages and passing failures to the ledger.
 */
#include "support/log_recorder.h"

namespace Testing {

using Engine::EngineLog;
using Engine::LogType;

LogRecorder::LogRecorder()
    : ErrorLedger("engine log"),
      observer_(EngineLog::AddObserver([this](std::string_view message, std::string_view, LogType type) {
          // Guards the entries alone; AddError takes the ledger's own lock inside this one, and
          // nothing here takes them in the opposite order.
          const std::scoped_lock lock(mutex_);
          entries_.push_back({type, std::string(message)});
          if (Engine::IsFailure(type)) {
              AddError(message);
          }
      })) {
    EngineLog::SetEchoEnabled(false);
}

LogRecorder::~LogRecorder() {
    // Unregistered before the members go; the base class then reports the errors not taken.
    EngineLog::RemoveObserver(observer_);
    EngineLog::SetEchoEnabled(true);
}

std::vector<std::string> LogRecorder::Messages(LogType type) const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> messages;
    for (const Entry& entry : entries_) {
        if (entry.type == type) {
            messages.push_back(entry.message);
        }
    }
    return messages;
}

} // namespace Testing

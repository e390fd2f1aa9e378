#include "support/log_recorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace Testing {

using Engine::EngineLog;
using Engine::LogType;

LogRecorder::LogRecorder()
    : observer_(EngineLog::AddObserver([this](std::string_view message, std::string_view, LogType type) {
          const std::scoped_lock lock(mutex_);
          entries_.push_back({type, std::string(message)});
          if (Engine::IsFailure(type)) {
              errors_.emplace_back(message);
          }
      })) {
    EngineLog::SetEchoEnabled(false);
}

LogRecorder::~LogRecorder() {
    EngineLog::RemoveObserver(observer_);
    EngineLog::SetEchoEnabled(true);
    for (const std::string& error : errors_) {
        ADD_FAILURE() << "Unexpected in the engine log: " << error;
    }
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

bool LogRecorder::TakeError(std::string_view part) {
    const std::scoped_lock lock(mutex_);
    const auto found = std::ranges::find_if(
        errors_, [part](const std::string& error) { return error.find(part) != std::string::npos; });
    if (found == errors_.end()) {
        return false;
    }
    errors_.erase(found);
    return true;
}

std::vector<std::string> LogRecorder::TakeErrors() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(errors_, {});
}

} // namespace Testing

#pragma once

#include "engine/scene/system/engine_log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// Records the engine log, from every thread, while it lives. On destruction it fails the test for each
/// error, failed assertion and exception that was logged and not taken.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    /// Every message of a type so far, taken or not.
    std::vector<std::string> Messages(Engine::LogType type) const;
    /// Takes the oldest error that contains `part`; false if there is none.
    [[nodiscard]] bool TakeError(std::string_view part);
    /// Takes all errors, oldest first.
    std::vector<std::string> TakeErrors();

private:
    struct Entry {
        Engine::LogType type;
        std::string message;
    };

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::vector<std::string> errors_; ///< Those not yet taken.
    int observer_;
};

} // namespace Testing

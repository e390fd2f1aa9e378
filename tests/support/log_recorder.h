#pragma once

#include "engine/scene/system/engine_log.h"
#include "support/error_ledger.h"

#include <mutex>
#include <string>
#include <vector>

namespace Testing {

/// Records the engine log, from every thread, while it lives. On destruction it fails the test for each
/// error, failed assertion and exception that was logged and not taken.
class LogRecorder : public ErrorLedger {
public:
    LogRecorder();
    ~LogRecorder();

    /// Every message of a type so far, taken or not.
    std::vector<std::string> Messages(Engine::LogType type) const;

private:
    struct Entry {
        Engine::LogType type;
        std::string message;
    };

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    int observer_;
};

} // namespace Testing

#pragma once

#include "core/log/log_writer.h"
#include "engine/scene/system/engine_log.h"

namespace Quarlow::Logger {

/// Records the engine's own log, from every thread, in "engine.txt". It holds the engine's one hook for as
/// long as it lives.
class EngineLog {
public:
    /// Raises `IoError` when the file cannot be opened.
    EngineLog();
    ~EngineLog();

    /// Writes an entry, as the engine's log does through the hook.
    void Record(std::string_view message, std::string_view stackTrace, Engine::LogType type);

private:
    LogWriter writer_{kEngineLog};
};

} // namespace Quarlow::Logger

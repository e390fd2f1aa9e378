/*
 * Joins stamp, tag and message into one text and hands it to the engine's log on the calling
 * thread.
 */
#include "core/log/engine_debug_logger.h"

#include "base/format.h"
#include "core/log/log_line.h"
#include "engine/scene/system/engine_log.h"

namespace Quarlow::Logger {

void EngineDebugLogger::Write(const LogEntry& entry) {
    using Engine::LogType;
    // Indexed by the level's number: `Warning` is 1.
    constexpr std::array kByLevel = {LogType::Log, LogType::Warning, LogType::Error};
    Engine::EngineLog::Write(Base::At(kByLevel, static_cast<int>(entry.level)),
                             Base::Format("{0}  {1}  {2}", TimeStamp(entry.time), entry.tag, entry.message));
}

} // namespace Quarlow::Logger

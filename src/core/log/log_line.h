#pragma once

#include "core/log/logger.h"

#include <string>

namespace Quarlow::Logger {

/// "12/18/2026 14:05:09.042". The view is good until the calling thread asks for another stamp.
std::string_view TimeStamp(Base::DateTime time);

/// "[Info]", "[Warn]" or "[Erro]".
std::string_view LevelLabel(LogLevel level);

/// The stamp, the tag and the message, two blanks apart.
std::string ConsoleLine(const LogEntry& entry);

} // namespace Quarlow::Logger

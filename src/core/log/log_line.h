#pragma once

#include "core/log/logger.h"

#include <array>

namespace Quarlow::Logger {

/// "12/18/2026 14:05:09.042". The view is good until the calling thread asks for another stamp.
std::string_view TimeStamp(Base::DateTime time);

/// "[Info]", "[Warn]" or "[Erro]".
std::string_view LevelLabel(LogLevel level);

/// The pieces of a line of "applog.txt". They are good as long as the entry and its stamp.
std::array<std::string_view, 7> FileLine(const LogEntry& entry);

} // namespace Quarlow::Logger

/*
 * Queues each line's pieces in the writer, whose thread appends them.
 */
#include "core/log/text_logger_use_byte_buffer.h"

#include "core/log/log_line.h"

namespace Quarlow::Logger {

void TextLoggerUseByteBuffer::Write(const LogEntry& entry) {
    writer_.Write(FileLine(entry));
}

} // namespace Quarlow::Logger

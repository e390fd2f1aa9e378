#pragma once

#include <string>

namespace Engine {

/// The calling thread's native frames, innermost first, one to a line and with no line end after the last.
/// A frame without an exported symbol reads "module+0xoffset", which addr2line resolves.
std::string CaptureStackTrace();

} // namespace Engine

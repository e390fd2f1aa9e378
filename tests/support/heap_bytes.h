#pragma once

#include <cstddef>

namespace Testing {

/// What the process's heap holds in use now; the sanitizers count it themselves.
std::size_t HeapBytes();

} // namespace Testing

#pragma once

#include <cstddef>
#include <map>
#include <string>

namespace Runner {

/// What the process holds, by the names in docs/testing.md. Collects the game's Lua garbage first.
std::map<std::string, std::size_t> MeasureUsage();

} // namespace Runner

#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Base {

/// Keeps the members of an object in order. Headers include this file; sources include json.h.
using Json = nlohmann::ordered_json;

} // namespace Base

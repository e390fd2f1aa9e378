#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <utility>

namespace Base {

template <class Key, class Value, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, Value>>>
class JsonObject;

/// Keeps the members of an object in order. Headers include this file; sources include json.h.
using Json = nlohmann::basic_json<JsonObject>;

} // namespace Base

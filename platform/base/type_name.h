#pragma once

#include <string>
#include <typeinfo>

namespace Base {

/// The type as source code spells it, namespaces included.
std::string ReadableName(const std::type_info& type);

} // namespace Base

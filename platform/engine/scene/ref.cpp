#include "engine/scene/ref.h"

#include "base/errors.h"
#include "base/format.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {

void ThrowNullReference(const std::type_info& pointerType) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    std::string_view name = readable ? readable.get() : pointerType.name();
    if (name.ends_with('*')) {
        name.remove_suffix(1);
    }
    throw NullReference(Format("the {0} is missing or has been destroyed", name));
}

} // namespace Engine

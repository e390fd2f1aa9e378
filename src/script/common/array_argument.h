#pragma once

#include "core/vocabulary.h"

#include <optional>
#include <vector>

namespace Quarlow::Lua {

/// An array of engine objects as a member's parameter, where nil is a mistake and not an empty array.
template <class T>
using ArrayArgument = std::optional<std::vector<Ref<T>>>;

/// Calls `visit(T&)` in order. Raises `NullReference` without an array, and on reaching a nil or destroyed
/// element.
template <class T, class Visitor>
void ForEach(const ArrayArgument<T>& array, Visitor visit) {
    if (!array) {
        throw NullReference("there is no array");
    }
    for (const Ref<T> element : *array) {
        visit(*element);
    }
}

} // namespace Quarlow::Lua

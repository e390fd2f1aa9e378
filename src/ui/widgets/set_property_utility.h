#pragma once

#include "core/vocabulary.h"

namespace Quarlow::UI::UIWrap {

/// Each stores a value that differs from the current one, and tells whether it did.
struct SetPropertyUtility {
    template <class Value>
    static bool SetStruct(Value& current, Value value) {
        if (current == value) {
            return false;
        }
        current = std::move(value);
        return true;
    }

    /// A destroyed object equals null.
    template <class T>
    static bool SetClass(Ref<T>& current, Ref<T> value) {
        return current.Get() != value.Get() && SetStruct(current, value);
    }
};

} // namespace Quarlow::UI::UIWrap

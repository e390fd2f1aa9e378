#pragma once

#include <stop_token>

#include "base/errors.h"

namespace Base {

/// Work ended because its `std::stop_token` or shutdown asked for that.
class OperationCancelled : public Error {
public:
    using Error::Error;
    std::string_view TypeName() const override { return "OperationCancelled"; }
};

inline void ThrowIfCancelled(const std::stop_token& stop) {
    if (stop.stop_requested()) {
        throw OperationCancelled("The operation was cancelled.");
    }
}

} // namespace Base

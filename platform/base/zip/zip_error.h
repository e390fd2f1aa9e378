#pragma once

#include "base/errors.h"

namespace Base {

/// An archive cannot be read or written, is damaged, or holds something unsafe.
class ZipError : public IoError {
public:
    using IoError::IoError;
    std::string_view TypeName() const override { return "ZipError"; }
};

} // namespace Base

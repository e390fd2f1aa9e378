#pragma once

#include "base/errors.h"

namespace Engine {

/// A content file is broken. The message starts with the place: file, object and field.
class ContentError : public Base::FormatError {
public:
    using FormatError::FormatError;
    std::string_view TypeName() const override { return "ContentError"; }
};

} // namespace Engine

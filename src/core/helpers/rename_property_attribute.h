#pragma once

#include <string_view>

namespace Quarlow::Common::PropertyAttributes {

/// How an editor should show an authored field: under another name and, optionally, within a range. The
/// client itself never reads it.
class RenamePropertyAttribute {
public:
    constexpr explicit RenamePropertyAttribute(std::string_view newName) : newName_(newName) {}
    constexpr RenamePropertyAttribute(std::string_view newName, float min, float max)
        : newName_(newName), isRange_(true), min_(min), max_(max) {}

    constexpr std::string_view NewName() const { return newName_; }
    constexpr bool IsRange() const { return isRange_; }
    constexpr float Min() const { return min_; }
    constexpr float Max() const { return max_; }

private:
    std::string_view newName_;
    bool isRange_ = false;
    float min_ = 0;
    float max_ = 0;
};

} // namespace Quarlow::Common::PropertyAttributes

#pragma once

#include "base/keyed_hash.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Web {

/// "Thu, 01 Jan 1970 00:00:00 GMT" for 0. Raises `ArgumentError` outside the years 1 to 9999.
std::string HeaderDate(std::int64_t unixSeconds);

/// Header fields in the order of their first setting, one value for each name. Names ignore case.
class HttpHeaders {
public:
    struct Field {
        std::string name;
        std::string value;
    };

    /// Adds or replaces a field. Raises `ArgumentError` for a name that is no token and for a value that
    /// holds CR, LF or NUL. No error text of this class repeats a value.
    void Set(std::string_view name, std::string_view value);

    /// Raises `FormatError` unless `value` is a scheme, alone or followed by a blank and its credentials.
    void SetAuthorization(std::string_view value);

    void SetDate(std::int64_t unixSeconds);

    /// Takes in a received "Name: value" line; a repeated name's values are joined by commas. Anything that
    /// is not such a line is ignored.
    void AddLine(std::string_view line);

    std::optional<std::string> Find(std::string_view name) const;

    const std::vector<Field>& Fields() const { return fields_; }

private:
    Field* FindField(std::string_view name);

    std::vector<Field> fields_;
    /// Positions in `fields_`, by the name in lower case.
    std::unordered_map<std::string, std::size_t, Base::KeyHash<std::string>, std::equal_to<>> positions_;
};

} // namespace Web

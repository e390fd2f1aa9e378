#pragma once

#include "base/json_fwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quarlow {

/// A JSON object that is read field by field. A field that is missing or null gives the empty value of its
/// type, and one of another kind raises `FormatError`. Its errors never quote the text, which may hold
/// secrets.
class JsonRecord {
public:
    /// Raises `FormatError` for anything but a JSON object.
    static JsonRecord Parse(std::string_view text);
    /// The text as compact JSON in which the fields of those names, at any depth, are empty texts. Nothing at
    /// all when it is no JSON object, since the secrets cannot be found then.
    static std::string ForLog(std::string_view text, std::initializer_list<std::string_view> secretKeys);

    /// Whether the field is there and not null.
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    std::vector<std::string> Keys() const;

    bool Flag(std::string_view key) const;
    int Integer(std::string_view key) const;
    std::int64_t Integer64(std::string_view key) const;
    std::string Text(std::string_view key) const { return OptionalText(key).value_or(""); }
    std::optional<std::string> OptionalText(std::string_view key) const;
    /// As `Text`, but a value of another kind gives its JSON.
    std::string TextForm(std::string_view key) const;
    std::vector<std::string> Texts(std::string_view key) const;
    std::vector<JsonRecord> Records(std::string_view key) const;
    std::vector<std::optional<JsonRecord>> RecordsOrNulls(std::string_view key) const;

private:
    explicit JsonRecord(Base::Json object);

    const Base::Json* Find(std::string_view key) const;
    const Base::Json& List(std::string_view key) const;

    std::shared_ptr<const Base::Json> object_;
};

} // namespace Quarlow

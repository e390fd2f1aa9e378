/*
 * Converts JSON values to typed fields and looks up members for the metadata records. Numbers and
 * texts meet in `ScalarText`, whose result is then parsed as the field's type, so that 12 and "12"
 * load alike. The lookups check that they were given an object before they search it.
 */
#include "content/fs/meta/meta_fields.h"

#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"
#include "core/vocabulary.h"

namespace Quarlow::FileSystem::MetaFields {
namespace {

[[noreturn]] void Refuse(const Json& value, std::string_view expected) {
    throw FormatError(Format("Expected {0}, but found {1}.", expected, value.type_name()));
}

// Null, arrays and objects are refused here, which is why a null number raises. Callers that
// accept null test for it first.
std::string ScalarText(const Json& value, std::string_view expected) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (!value.is_number() && !value.is_boolean()) {
        Refuse(value, expected);
    }
    return value.is_number_float() ? ToText(value.get<double>()) : DumpJson(value);
}

} // namespace

void Convert(const Json& value, bool& field) {
    // Numbers are tested before the text route: 0 is false and other numbers are true.
    if (value.is_number()) {
        field = value != 0;
    } else if (const std::optional<bool> flag = TryParseBool(ScalarText(value, "a flag"))) {
        field = *flag;
    } else {
        Refuse(value, "a flag");
    }
}

void Convert(const Json& value, std::uint32_t& field) {
    field = Parse<std::uint32_t>(ScalarText(value, "a number"));
}

void Convert(const Json& value, std::int64_t& field) {
    field = Parse<std::int64_t>(ScalarText(value, "a number"));
}

void Convert(const Json& value, std::string& field) {
    field = value.is_null() ? "" : ScalarText(value, "a text");
}

void Convert(const Json& value, std::optional<std::string>& field) {
    field = value.is_null() ? std::nullopt : std::optional(ScalarText(value, "a text"));
}

void Convert(const Json& value, std::vector<std::string>& field) {
    field.clear();
    if (!value.is_null()) {
        for (const Json& element : AsArray(value)) {
            // The new element is filled in place, and a null element becomes an empty text.
            Convert(element, field.emplace_back());
        }
    }
}

const Json& AsObject(const Json& value) {
    if (!value.is_object()) {
        Refuse(value, "an object");
    }
    return value;
}

const Json& AsArray(const Json& value) {
    if (!value.is_array()) {
        Refuse(value, "an array");
    }
    return value;
}

// The result points into `object` and is valid only as long as that member is.
const Json* FindExact(const Json& object, std::string_view key) {
    const auto found = AsObject(object).find(key);
    return found != object.end() && !found->is_null() ? &*found : nullptr;
}

const Json* FindLoose(const Json& object, std::string_view key) {
    // An exact name wins even when its value is null: in {"size": null, "Size": 5}, "size" gives
    // null, not 5.
    if (AsObject(object).contains(key)) {
        return FindExact(object, key);
    }
    for (const auto& member : object.items()) {
        if (EqualsIgnoreCase(member.key(), key)) {
            return FindExact(object, member.key());
        }
    }
    return nullptr;
}

// Unlike `FindExact`, this returns a null member as it is and leaves it to `Convert` to accept or
// refuse it.
const Json& Required(const Json& object, std::string_view key) {
    const auto found = AsObject(object).find(key);
    if (found == object.end()) {
        throw FormatError(Format("The key {0:q} is missing.", key));
    }
    return *found;
}

} // namespace Quarlow::FileSystem::MetaFields

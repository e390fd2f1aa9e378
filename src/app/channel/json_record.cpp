/*
 * Parses a text into one JSON object and hands out its fields by kind. The typed getters go
 * through Find, which treats null as missing, and then through Require, which raises when a value
 * that is there has the wrong kind. Copies of a record share the same unchanging object through
 * object_, while nested records get their own copy of their part.
 */
#include "app/channel/json_record.h"

#include "base/format.h"
#include "base/json.h"
#include "core/vocabulary.h"

#include <algorithm>
#include <utility>

namespace Quarlow {
namespace {

// The message carries the key and the expected kind, never the value found.
void Require(bool fits, std::string_view key, std::string_view kind) {
    if (!fits) {
        throw FormatError(Format("{0:q} must be {1}", key, kind));
    }
}

// The parser stores whole numbers from 0 up as unsigned and negative ones as signed, so each is
// read in its own form before the range check. Read as signed, 18446744073709551615 would turn
// into -1 and pass. For int, 3000000000 is refused, and so is 1.0, which is a floating-point
// value.
template <class Int>
bool Fits(const Json& value) {
    return value.is_number_unsigned()
               ? std::in_range<Int>(value.get<std::uint64_t>())
               : value.is_number_integer() && std::in_range<Int>(value.get<std::int64_t>());
}

// Works in place and goes down through objects and lists. A field with a secret name loses its
// whole value, even when that is an object or a list.
void Blank(Json& value, std::initializer_list<std::string_view> secretKeys) {
    if (!value.is_structured()) {
        return;
    }
    for (auto& [key, member] : value.items()) {
        if (std::ranges::find(secretKeys, key) != secretKeys.end()) {
            member = "";
        } else {
            Blank(member, secretKeys);
        }
    }
}

Json ParseWithoutQuoting(std::string_view text) {
    try {
        return ParseJson(text);
    } catch (const FormatError&) {
        throw FormatError("the text is not JSON"); // The parser's own message shows what it read last.
    }
}

} // namespace

JsonRecord::JsonRecord(Json object) : object_(std::make_shared<Json>(std::move(object))) {
    if (!object_->is_object()) {
        throw FormatError("the value is not a JSON object");
    }
}

JsonRecord JsonRecord::Parse(std::string_view text) {
    return JsonRecord(ParseWithoutQuoting(text));
}

// Blanks a copy, since the parsed object is const behind its pointer.
std::string JsonRecord::ForLog(std::string_view text, std::initializer_list<std::string_view> secretKeys) {
    try {
        Json object = *Parse(text).object_;
        Blank(object, secretKeys);
        return DumpJson(object);
    } catch (const FormatError&) {
        return {};
    }
}

std::vector<std::string> JsonRecord::Keys() const {
    std::vector<std::string> keys;
    for (const auto& member : object_->items()) {
        keys.push_back(member.key());
    }
    return keys;
}

bool JsonRecord::Flag(std::string_view key) const {
    const Json* value = Find(key);
    Require(!value || value->is_boolean(), key, "true or false");
    return value && value->get<bool>();
}

int JsonRecord::Integer(std::string_view key) const {
    const Json* value = Find(key);
    Require(!value || Fits<int>(*value), key, "a 32-bit integer");
    return value ? value->get<int>() : 0;
}

std::int64_t JsonRecord::Integer64(std::string_view key) const {
    const Json* value = Find(key);
    Require(!value || Fits<std::int64_t>(*value), key, "a 64-bit integer");
    return value ? value->get<std::int64_t>() : 0;
}

std::optional<std::string> JsonRecord::OptionalText(std::string_view key) const {
    const Json* value = Find(key);
    Require(!value || value->is_string(), key, "a text");
    return value ? std::optional(value->get<std::string>()) : std::nullopt;
}

// With {"id": 42} this gives 42 as text, and {"id": "42"} gives the same without quotes. A missing
// field takes the Text path and ends up empty.
std::string JsonRecord::TextForm(std::string_view key) const {
    const Json* value = Find(key);
    return value && !value->is_string() ? DumpJson(*value) : Text(key);
}

std::vector<std::string> JsonRecord::Texts(std::string_view key) const {
    std::vector<std::string> texts;
    for (const Json& element : List(key)) {
        Require(element.is_string(), key, "a list of texts");
        texts.push_back(element.get<std::string>());
    }
    return texts;
}

// A null element raises here, since it is not an object; RecordsOrNulls accepts it.
std::vector<JsonRecord> JsonRecord::Records(std::string_view key) const {
    std::vector<JsonRecord> records;
    for (const Json& element : List(key)) {
        records.push_back(JsonRecord(element));
    }
    return records;
}

// A null element keeps its place as an empty optional, so positions still match those in the list:
// [{}, null, {}] gives three entries.
std::vector<std::optional<JsonRecord>> JsonRecord::RecordsOrNulls(std::string_view key) const {
    std::vector<std::optional<JsonRecord>> records;
    for (const Json& element : List(key)) {
        records.push_back(element.is_null() ? std::nullopt : std::optional(JsonRecord(element)));
    }
    return records;
}

// The pointer leads into object_ and is good only while a record that shares the object lives.
const Json* JsonRecord::Find(std::string_view key) const {
    const auto found = object_->find(std::string(key));
    return found == object_->end() || found->is_null() ? nullptr : &*found;
}

const Json& JsonRecord::List(std::string_view key) const {
    // A null JSON value has no elements to loop over, so a missing list reads as an empty one.
    static const Json kNone;
    const Json* value = Find(key);
    Require(!value || value->is_array(), key, "a list");
    return value ? *value : kNone;
}

} // namespace Quarlow

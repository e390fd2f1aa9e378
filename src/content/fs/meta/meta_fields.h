#pragma once

#include "base/json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// How the metadata records take their fields from JSON. Whatever does not convert raises `FormatError`, or
/// `OverflowError`.
namespace Quarlow::FileSystem::MetaFields {

using Base::Json;

// Servers are lax about kinds: a number or flag may come as a text, and the other way round. Null is an empty
// text or list, but no number or flag.
void Convert(const Json& value, bool& field);
void Convert(const Json& value, std::uint32_t& field);
void Convert(const Json& value, std::int64_t& field);
void Convert(const Json& value, std::string& field);
void Convert(const Json& value, std::optional<std::string>& field);
void Convert(const Json& value, std::vector<std::string>& field);

/// The value itself, once it is known to be of that kind.
const Json& AsObject(const Json& value);
const Json& AsArray(const Json& value);

/// The member of exactly that name; null when it is missing or JSON null.
const Json* FindExact(const Json& object, std::string_view key);
/// As `FindExact`, but falls back on a member whose name differs in letter case.
const Json* FindLoose(const Json& object, std::string_view key);

/// The member of exactly that name, which must be there.
const Json& Required(const Json& object, std::string_view key);

/// Leaves the field as it is when `FindLoose` finds nothing.
template <class Field>
void ReadLoose(const Json& object, std::string_view key, Field& field) {
    if (const Json* value = FindLoose(object, key)) {
        Convert(*value, field);
    }
}

/// The array's elements, without its nulls.
template <class Record>
std::vector<Record> ReadList(const Json& array) {
    std::vector<Record> list;
    for (const Json& element : AsArray(array)) {
        if (!element.is_null()) {
            list.push_back(Record::LoadFromJson(element));
        }
    }
    return list;
}

/// A record whose one field is `list`; null for JSON null.
template <class ListRecord>
std::shared_ptr<ListRecord> LoadListRecord(const Json& array) {
    if (array.is_null()) {
        return nullptr;
    }
    using Element = typename decltype(ListRecord::list)::value_type;
    return std::make_shared<ListRecord>(ListRecord{ReadList<Element>(array)});
}

inline Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

template <class Record>
Json WriteList(const std::vector<Record>& list) {
    Json array = Json::array();
    for (const Record& record : list) {
        array.push_back(record.ToJObject());
    }
    return array;
}

} // namespace Quarlow::FileSystem::MetaFields

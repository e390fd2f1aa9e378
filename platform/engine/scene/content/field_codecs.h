/*
 * Chooses at compile time how a field's value is read from JSON, copied and, for some types,
 * driven as a number. Containers, optionals and shared pointers hand their contents to the codec
 * of the inner type, so a list of records needs no code of its own. Records lead back to their
 * FieldSet, whose fields use these codecs in turn. Copy passes a ReferenceMap down through all
 * levels to the references, which is where ids are exchanged.
 */
#pragma once

#include "engine/scene/content/field_reader.h"
#include "engine/scene/content/reference_map.h"
#include "engine/scene/type_info.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <type_traits>

namespace Engine {

/// How a type is saved. A specialisation has
///
///     static void Read(const FieldReader& reader, Value& value);
///     static void Copy(Value& from, Value& to, const ReferenceMap& references);
///
/// and, if animation may drive it, `AccessNumber`. The source of a copy is not const, since the hooks before
/// saving write to it.
template <class Value>
struct FieldCodec;

/// The base of the codec of a type that holds no references.
template <class Value>
struct PlainCodec {
    // Assigns and ignores the map, so a codec whose value holds ids must not derive from this: its
    // copies would go on pointing at the source's objects.
    static void Copy(Value& from, Value& to, const ReferenceMap&) { to = from; }
};

bool AccessNumberIn(float& value, std::string_view path, NumberAccess& access);
bool AccessNumberIn(bool& value, std::string_view path, NumberAccess& access);
bool AccessNumberIn(std::int32_t& value, std::string_view path, NumberAccess& access);
bool AccessNumberIn(Vector2& value, std::string_view path, NumberAccess& access);
bool AccessNumberIn(Vector3& value, std::string_view path, NumberAccess& access);
bool AccessNumberIn(Vector4& value, std::string_view path, NumberAccess& access);
/// "x", "y" and "z" are Euler angles.
bool AccessNumberIn(Quaternion& value, std::string_view path, NumberAccess& access);
bool AccessNumberIn(Color& value, std::string_view path, NumberAccess& access);
bool AccessNumberIn(Rect& value, std::string_view path, NumberAccess& access);

template <class Value>
requires requires(const FieldReader& reader, Value& value) {
    reader.Read(value);
}
// Covers the types with a matching FieldReader::Read. AccessNumber exists only where an
// AccessNumberIn overload takes the type: a float has it, a double or a text does not.
struct FieldCodec<Value> : PlainCodec<Value> {
    static void Read(const FieldReader& reader, Value& value) { reader.Read(value); }
    static bool AccessNumber(Value& value, std::string_view path, NumberAccess& access) requires requires {
        AccessNumberIn(value, path, access);
    }
    { return AccessNumberIn(value, path, access); }
};

template <class Value>
requires std::is_enum_v<Value>
struct FieldCodec<Value> : PlainCodec<Value> {
    static void Read(const FieldReader& reader, Value& value) {
        using Limits = std::numeric_limits<std::underlying_type_t<Value>>;
        // Enumerator works in std::int64_t, so the upper limit of an unsigned 64-bit enum is cut
        // to INT64_MAX. For an enum over std::uint8_t the range is 0 to 255.
        constexpr auto greatest =
            static_cast<std::int64_t>(std::min<std::uint64_t>(Limits::max(), INT64_MAX));
        std::span<const EnumEntry> names;
        // Without names the span stays empty, and Enumerator takes only numbers or lists of them.
        if constexpr (NamedEnum<Value>) {
            names = EnumEntries<Value>();
        }
        value = static_cast<Value>(reader.Enumerator(names, Limits::min(), greatest));
    }
};

/// A plain struct with a `Describe` that starts with `DeclareRecord`.
template <class Value>
requires Described<Value> &&(!std::derived_from<Value, Object>)struct FieldCodec<Value> {
    static void Read(const FieldReader& reader, Value& value) {
        Fields().Read(&value, reader);
        Fields().RunAfterLoad(&value);
    }
    static void Copy(Value& from, Value& to, const ReferenceMap& references) {
        // Runs the hooks of a save followed by a load: the source prepares its fields before they
        // are copied, and the copy finishes once its own are filled.
        Fields().RunBeforeSave(&from);
        Fields().Copy(&from, &to, references);
        Fields().RunAfterLoad(&to);
    }
    static bool AccessNumber(Value& value, std::string_view path, NumberAccess& access) {
        return Fields().AccessNumber(&value, path, access);
    }
    static const FieldSet& Fields() { return TypeOf<Value>().fields; }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(const FieldReader& reader, Ref<T>& value) {
        // Reference has already checked the object against T, so its id can be taken over as it
        // is.
        value = Ref<T>::FromId(reader.Reference(TypeOf<T>()).Id());
    }
    static void Copy(Ref<T>& from, Ref<T>& to, const ReferenceMap& references) {
        to = Ref<T>::FromId(references.Map(from.Id()));
    }
};

template <class T>
struct FieldCodec<AssetRef<T>> {
    static void Read(const FieldReader& reader, AssetRef<T>& value) {
        // This counted reference lasts until value holds the asset; one written in place has just
        // been made and may have no other holder.
        const AssetRef<Object> held = reader.CountedReference(TypeOf<T>());
        value = Ref<T>::FromId(held.Id());
    }
    static void Copy(AssetRef<T>& from, AssetRef<T>& to, const ReferenceMap& references) {
        to = Ref<T>::FromId(references.Map(from.Id()));
    }
};

template <class Element>
struct FieldCodec<std::vector<Element>> {
    static void Read(const FieldReader& reader, std::vector<Element>& list) {
        // If an element fails to read, the list is left with those before it.
        list.clear();
        for (const FieldReader& item : reader.Elements()) {
            Element element{};
            FieldCodec<Element>::Read(item, element);
            list.push_back(std::move(element));
        }
    }
    static void Copy(std::vector<Element>& from, std::vector<Element>& to, const ReferenceMap& references) {
        // Plain elements are assigned as a whole. This also serves a vector of bool, whose
        // elements give no bool& for a codec to take.
        if constexpr (std::derived_from<FieldCodec<Element>, PlainCodec<Element>>) {
            to = from;
        } else {
            to = std::vector<Element>(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) {
                FieldCodec<Element>::Copy(from[i], to[i], references);
            }
        }
    }
};

template <class Element, std::size_t Size>
struct FieldCodec<std::array<Element, Size>> {
    using Array = std::array<Element, Size>;

    static void Read(const FieldReader& reader, Array& array) {
        const std::vector<FieldReader> items = reader.Elements();
        // Checked before the loop, which indexes items up to Size. Nothing is padded or cut: three
        // items for a size of four fail.
        if (items.size() != Size) {
            reader.FailExpecting("a list of " + std::to_string(Size));
        }
        for (std::size_t i = 0; i < Size; ++i) {
            FieldCodec<Element>::Read(items[i], array[i]);
        }
    }
    static void Copy(Array& from, Array& to, const ReferenceMap& references) {
        for (std::size_t i = 0; i < Size; ++i) {
            FieldCodec<Element>::Copy(from[i], to[i], references);
        }
    }
};

/// `std::map` or `OrderedMap`, with texts for keys.
template <class Map>
requires std::same_as<typename Map::key_type, std::string> && requires {
    typename Map::mapped_type;
}
struct FieldCodec<Map> {
    using Codec = FieldCodec<typename Map::mapped_type>;

    static void Read(const FieldReader& reader, Map& map) {
        // Starts empty, so keys that the file does not mention do not survive from the earlier
        // value.
        map = Map();
        for (const FieldReader& member : reader.Members()) {
            // Indexing makes a default value under the key, which the codec then fills in place.
            Codec::Read(member, map[std::string(member.Key())]);
        }
    }
    static void Copy(Map& from, Map& to, const ReferenceMap& references) {
        to = Map();
        for (auto& [key, value] : from) {
            Codec::Copy(value, to[key], references);
        }
    }
};

template <class Value>
struct FieldCodec<std::optional<Value>> {
    static void Read(const FieldReader& reader, std::optional<Value>& value) {
        value.reset();
        // Null stands for no value, so the inner codec is not asked to read it.
        if (!reader.IsNull()) {
            FieldCodec<Value>::Read(reader, value.emplace());
        }
    }
    static void Copy(std::optional<Value>& from, std::optional<Value>& to, const ReferenceMap& references) {
        to.reset();
        if (from) {
            FieldCodec<Value>::Copy(*from, to.emplace(), references);
        }
    }
};

/// A copy gets a value of its own.
template <class Value>
struct FieldCodec<std::shared_ptr<Value>> {
    using Pointer = std::shared_ptr<Value>;

    static void Read(const FieldReader& reader, Pointer& value) {
        // Makes a new object instead of refilling the old one, so others that share the old one
        // see no change. The type made is Value itself, never a derived one.
        value = reader.IsNull() ? nullptr : std::make_shared<Value>();
        if (value) {
            FieldCodec<Value>::Read(reader, *value);
        }
    }
    static void Copy(Pointer& from, Pointer& to, const ReferenceMap& references) {
        // Two pointers that shared one object end up with a separate copy each.
        to = from ? std::make_shared<Value>() : nullptr;
        if (to) {
            FieldCodec<Value>::Copy(*from, *to, references);
        }
    }
};

} // namespace Engine

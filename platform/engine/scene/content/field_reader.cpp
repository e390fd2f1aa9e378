/*
 * Checks and converts single JSON values, and keeps for each the place that an error will name. A
 * reader starts at the document's root; Elements and Members make readers one level down through
 * Below, which takes the longer field path. The Read overloads rest on a few primitives: Integer
 * for whole numbers, Text for strings and ReadFloats for vectors and the like. A mismatch ends in
 * Fail, which puts file, object and field together and throws. Readers point into the document's
 * tree, so none may be used after the document is gone.
 */
#include "engine/scene/content/field_reader.h"

#include "base/format.h"
#include "base/json.h"
#include "base/math/bounds.h"
#include "base/math/color.h"
#include "base/math/quaternion.h"
#include "base/math/rect.h"
#include "base/math/vector.h"
#include "base/text.h"
#include "engine/scene/content/content_document.h"
#include "engine/scene/content/content_error.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

const Json& AsJson(const void* node) {
    return *static_cast<const Json*>(node);
}

// Describes a list by its length and a record by its kind alone, which keeps their contents out of
// the message.
std::string Show(const Json& value) {
    if (value.is_array()) {
        return Format("a list of {0}", value.size());
    }
    if (value.is_string()) {
        return Quote(value.get<std::string>());
    }
    return value.is_object() ? "a record" : DumpJson(value);
}

template <class Integer>
Integer ReadInteger(const FieldReader& reader) {
    using Limits = std::numeric_limits<Integer>;
    return static_cast<Integer>(reader.Integer(Limits::min(), Limits::max()));
}

} // namespace

bool FieldReader::IsNull() const {
    return AsJson(node_).is_null();
}

bool FieldReader::IsText() const {
    return AsJson(node_).is_string();
}

bool FieldReader::IsList() const {
    return AsJson(node_).is_array();
}

bool FieldReader::IsRecord() const {
    return AsJson(node_).is_object();
}

void FieldReader::Read(bool& value) const {
    if (!AsJson(node_).is_boolean()) {
        FailExpecting("true or false");
    }
    value = AsJson(node_).get<bool>();
}

void FieldReader::Read(std::int32_t& value) const {
    value = ReadInteger<std::int32_t>(*this);
}

void FieldReader::Read(std::uint32_t& value) const {
    value = ReadInteger<std::uint32_t>(*this);
}

void FieldReader::Read(std::int64_t& value) const {
    value = ReadInteger<std::int64_t>(*this);
}

void FieldReader::Read(float& value) const {
    double wide = 0;
    Read(wide);
    // Too large a number turns infinite in the cast: 1e39 fails here, while 1e-50 becomes 0 and
    // passes.
    if (std::isinf(static_cast<float>(wide))) {
        FailExpecting("a number that fits 32 bits");
    }
    value = static_cast<float>(wide);
}

void FieldReader::Read(double& value) const {
    if (!AsJson(node_).is_number()) {
        FailExpecting("a number");
    }
    value = AsJson(node_).get<double>();
}

void FieldReader::Read(std::string& value) const {
    value = Text();
}

void FieldReader::Read(Vector2& value) const {
    ReadFloats({&value.x, &value.y});
}

void FieldReader::Read(Vector3& value) const {
    ReadFloats({&value.x, &value.y, &value.z});
}

void FieldReader::Read(Vector4& value) const {
    ReadFloats({&value.x, &value.y, &value.z, &value.w});
}

void FieldReader::Read(Vector2Int& value) const {
    if (!IsList() || AsJson(node_).size() != 2) {
        FailExpecting("a list of 2 integers");
    }
    const std::vector<FieldReader> elements = Elements();
    elements[0].Read(value.x);
    elements[1].Read(value.y);
}

void FieldReader::Read(Quaternion& value) const {
    // Four numbers are the components as they stand. Anything else is read as three Euler angles,
    // so a list of two fails with "a list of 3 numbers".
    if (IsList() && AsJson(node_).size() == 4) {
        ReadFloats({&value.x, &value.y, &value.z, &value.w});
        return;
    }
    Vector3 degrees;
    Read(degrees);
    value = Quaternion::FromEuler(degrees);
}

void FieldReader::Read(Color& value) const {
    if (IsText()) {
        const std::optional<Color> color = TryParseHtmlColor(Text());
        if (!color) {
            FailExpecting("a colour");
        }
        value = *color;
    } else if (IsList() && AsJson(node_).size() == 3) {
        ReadFloats({&value.r, &value.g, &value.b});
        // Three numbers leave out alpha, which becomes 1 whatever the value held before.
        value.a = 1;
    } else {
        ReadFloats({&value.r, &value.g, &value.b, &value.a});
    }
}

void FieldReader::Read(Rect& value) const {
    ReadFloats({&value.x, &value.y, &value.width, &value.height});
}

void FieldReader::Read(LayerMask& value) const {
    if (IsText()) {
        value = LayerMask::Of(Layer());
    } else if (IsList()) {
        value = {};
        for (const FieldReader& element : Elements()) {
            value = value | LayerMask::Of(element.Layer());
        }
    } else {
        // A bare number is the mask itself: 3 sets the two lowest bits, while the list [3] means
        // layer 3. Negative numbers are let in so that -1 gives all 32 bits.
        value.bits = static_cast<std::uint32_t>(Integer(INT32_MIN, UINT32_MAX));
    }
}

std::string FieldReader::Text() const {
    if (!IsText()) {
        FailExpecting("a text");
    }
    return AsJson(node_).get<std::string>();
}

std::int64_t FieldReader::Integer(std::int64_t least, std::int64_t greatest) const {
    const Json& json = AsJson(node_);
    if (!json.is_number_integer()) {
        FailExpecting("an integer");
    }
    const auto value = json.get<std::int64_t>();
    // An unsigned number above INT64_MAX turns negative in the conversion: 18446744073709551615
    // would come out as -1 and pass wherever the range allows -1.
    const bool wrapped = json.is_number_unsigned() && value < 0;
    if (wrapped || value < least || value > greatest) {
        FailExpecting(Format("an integer from {0} to {1}", least, greatest));
    }
    return value;
}

int FieldReader::Layer() const {
    if (!IsText()) {
        return static_cast<int>(Integer(0, Layers::kCount - 1));
    }
    const int layer = Layers::Find(Text());
    if (layer < 0) {
        Fail(Format("unknown layer {0}", Quote(Text())));
    }
    return layer;
}

std::int64_t FieldReader::Enumerator(std::span<const EnumEntry> names, std::int64_t least,
                                     std::int64_t greatest) const {
    if (IsList()) {
        std::int64_t bits = 0;
        for (const FieldReader& element : Elements()) {
            // Two names with the values 1 and 4 give 5, and an empty list gives 0. An element may
            // be a list itself.
            bits |= element.Enumerator(names, least, greatest);
        }
        return bits;
    }
    // A number needs only to be in range, not to belong to a name. A text for an enum without
    // names also goes to Integer, which rejects it.
    if (!IsText() || names.empty()) {
        return Integer(least, greatest);
    }
    if (const auto value = FindEnumValue(names, Text())) {
        return *value;
    }
    std::string choices;
    for (const EnumEntry& entry : names) {
        choices += Format(choices.empty() ? "one of {0}" : ", {0}", entry.name);
    }
    FailExpecting(choices);
}

void FieldReader::ReadFloats(std::initializer_list<float*> values) const {
    // The count must match before the loop, as value steps through the targets with no check of
    // its own.
    if (!IsList() || AsJson(node_).size() != values.size()) {
        FailExpecting(Format("a list of {0} numbers", values.size()));
    }
    const auto* value = values.begin();
    for (const FieldReader& element : Elements()) {
        element.Read(**value++);
    }
}

std::vector<FieldReader> FieldReader::Elements() const {
    if (!IsList()) {
        FailExpecting("a list");
    }
    std::vector<FieldReader> elements;
    elements.reserve(AsJson(node_).size());
    for (const Json& value : AsJson(node_)) {
        // The size before the push is the index, so the first item of "points" is "points[0]".
        elements.push_back(Below(&value, {}, field_ + '[' + std::to_string(elements.size()) + ']'));
    }
    return elements;
}

std::vector<FieldReader> FieldReader::Members() const {
    if (!IsRecord()) {
        FailExpecting("a record");
    }
    std::vector<FieldReader> members;
    members.reserve(AsJson(node_).size());
    // Taken by reference from the document, because each reader keeps only a view of its key; the
    // key of a temporary would dangle.
    for (const auto& [key, value] : AsJson(node_).get_ref<const Json::object_t&>()) {
        members.push_back(Below(&value, key, field_.empty() ? key : field_ + '.' + key));
    }
    return members;
}

// Searches through fresh readers for all members on each call. A value that is no record raises an
// error instead of giving nothing.
std::optional<FieldReader> FieldReader::Member(std::string_view key) const {
    for (FieldReader& member : Members()) {
        if (member.Key() == key) {
            return std::move(member);
        }
    }
    return std::nullopt;
}

FieldReader FieldReader::Below(const void* node, std::string_view key, std::string field) const {
    FieldReader reader(*document_, node);
    reader.object_ = object_;
    reader.key_ = key;
    reader.field_ = std::move(field);
    return reader;
}

// Key and field path start out empty. The context is kept by address, so it must outlive this
// reader and those made from it.
FieldReader FieldReader::ForObject(const ObjectContext& object) const {
    FieldReader reader(*document_, node_);
    reader.object_ = &object;
    return reader;
}

void FieldReader::Fail(std::string_view problem) const {
    std::string place = document_->File();
    // Parts that are not known are left out. A full message reads: a.json, object "A", field
    // "size[1]": expected a number, found true.
    if (object_ && object_->object) {
        place += Format(", object {0}", Quote(object_->object->Path()));
    }
    if (!field_.empty()) {
        place += Format(", field {0}", Quote(field_));
    }
    throw ContentError(Format("{0}: {1}", place, problem));
}

void FieldReader::FailExpecting(std::string_view expected) const {
    Fail(Format("expected {0}, found {1}", expected, Show(AsJson(node_))));
}

// Must be called while an exception is being handled, since a bare throw outside of that ends the
// program. A ContentError passes unchanged because its message already has a place; what is no
// std::exception passes too, without one.
void FieldReader::Rethrow() const {
    try {
        throw;
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& exception) {
        Fail(DescribeException(exception));
    }
}

} // namespace Engine

#pragma once

#include "base/enum_names.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Base {
struct Color;
struct Quaternion;
struct Rect;
struct Vector2;
struct Vector2Int;
struct Vector3;
struct Vector4;
} // namespace Base

namespace Engine {

class ContentDocument;
struct LayerMask;
struct ObjectContext;

/// One JSON value of a `ContentDocument`, which must outlive it, and its place there. A value of the wrong
/// kind raises a `ContentError` that names file, object and field.
class FieldReader {
public:
    /// The member that names the type of an asset.
    static constexpr std::string_view kTypeKey = "$type";

    bool IsNull() const;
    bool IsText() const;
    bool IsList() const;
    bool IsRecord() const;

    void Read(bool& value) const;
    void Read(std::int32_t& value) const;
    void Read(std::uint32_t& value) const;
    void Read(std::int64_t& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;
    void Read(Vector2& value) const;
    void Read(Vector3& value) const;
    void Read(Vector4& value) const;
    void Read(Vector2Int& value) const;
    void Read(Quaternion& value) const;
    void Read(Color& value) const;
    void Read(Rect& value) const;
    void Read(LayerMask& value) const;

    std::string Text() const;
    std::int64_t Integer(std::int64_t least, std::int64_t greatest) const;
    /// A layer's name or number.
    int Layer() const;
    /// A name, a number within the limits, or a list of those, whose bits are joined.
    std::int64_t Enumerator(std::span<const EnumEntry> names, std::int64_t least,
                            std::int64_t greatest) const;
    /// The registered type that the text names, which must be a `base`.
    const TypeInfo& TypeNamed(std::string_view name, const TypeInfo& base) const;
    /// Null, a path in the file's tree, or an address.
    Ref<Object> Reference(const TypeInfo& type) const;
    /// The same, or an asset written in place.
    AssetRef<Object> CountedReference(const TypeInfo& type) const;
    /// An empty asset of the type that a record's "$type" names, or without one of `base`.
    AssetRef<Object> CreateAsset(const TypeInfo& base) const;
    /// Reads a record into the asset's saved fields and runs its hooks.
    void FillAsset(Object& asset) const;

    std::vector<FieldReader> Elements() const;
    /// The members of a record, in the file's order.
    std::vector<FieldReader> Members() const;
    std::optional<FieldReader> Member(std::string_view key) const;
    /// For a member, its name.
    std::string_view Key() const { return key_; }

    /// The same value as the start of an object's description: errors name that object, and paths start at
    /// it.
    FieldReader ForObject(const ObjectContext& object) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailExpecting(std::string_view expected) const;
    /// For `catch (...)`: raises the error again, with this place in front unless it has one.
    [[noreturn]] void Rethrow() const;

private:
    friend class ContentDocument;
    FieldReader(const ContentDocument& document, const void* node) : document_(&document), node_(node) {}

    FieldReader Below(const void* node, std::string_view key, std::string field) const;
    void ReadFloats(std::initializer_list<float*> values) const;
    Ref<Object> Resolve(std::string_view address, const TypeInfo& type) const;
    Ref<Object> FollowPath(std::string_view text, const TypeInfo& type) const;

    const ContentDocument* document_;
    /// A `Json`, unnamed here because nearly every source file includes this header.
    const void* node_;
    const ObjectContext* object_ = nullptr;
    std::string_view key_;
    std::string field_;
};

} // namespace Engine

/*
 * Stores shader properties and keywords as lists in the order of first setting, each with a hash
 * index from id or name to place in the list. Setters go through `Entry`, which finds or adds a
 * place, and getters through `Read`, which falls back to a default value. Entries are not removed,
 * so the places in the indexes stay valid as the lists grow.
 */
#include "engine/graphics/shader_values.h"

#include <algorithm>

namespace Engine {

// Ids are handed out from 1 in the order in which names are first seen: the first new name gets 1,
// the second 2. They depend on that order, so they should not be stored between runs.
PropertyId::PropertyId(std::string_view name) {
    static std::unordered_map<std::string, int, Base::KeyHash<std::string>, std::equal_to<>> ids;
    auto found = ids.find(name);
    if (found == ids.end()) {
        found = ids.emplace(name, static_cast<int>(ids.size()) + 1).first;
    }
    id = found->second;
}

PropertyId PropertyId::MainTexture() {
    static const PropertyId property("_MainTex");
    return property;
}

PropertyId PropertyId::MainColor() {
    static const PropertyId property("_Color");
    return property;
}

template <class T>
T ShaderValues::Read(PropertyId property) const {
    const Property* found = Find(property);
    // `get_if` gives null when the stored value is of another kind, so a float read as a vector
    // comes out as zero and does not throw.
    const T* value = found != nullptr ? std::get_if<T>(&found->value) : nullptr;
    return value ? *value : T();
}

const ShaderValues::Property* ShaderValues::Find(PropertyId property) const {
    const auto found = propertyPlaces_.find(property.id);
    return found != propertyPlaces_.end() ? &properties_[found->second] : nullptr;
}

// A new entry holds the float 0 until the caller assigns to it. The reference is good until the
// next new property, which may move the list.
ShaderValues::Value& ShaderValues::Entry(PropertyId property) {
    if (const auto found = propertyPlaces_.find(property.id); found != propertyPlaces_.end()) {
        return properties_[found->second].value;
    }
    Property& added = properties_.emplace_back(Property{property.id});
    propertyPlaces_.emplace(property.id, properties_.size() - 1);
    return added.value;
}

bool ShaderValues::HasProperty(PropertyId property) const {
    return Find(property) != nullptr;
}

float ShaderValues::GetFloat(PropertyId property) const {
    return Read<float>(property);
}

void ShaderValues::SetFloat(PropertyId property, float value) {
    Entry(property) = value;
}

Vector4 ShaderValues::GetVector(PropertyId property) const {
    return Read<Vector4>(property);
}

void ShaderValues::SetVector(PropertyId property, Vector4 value) {
    Entry(property) = value;
}

Matrix4x4 ShaderValues::GetMatrix(PropertyId property) const {
    return Read<Matrix4x4>(property);
}

void ShaderValues::SetMatrix(PropertyId property, const Matrix4x4& value) {
    Entry(property) = value;
}

Ref<Texture> ShaderValues::GetTexture(PropertyId property) const {
    return Read<TextureSlot>(property).texture;
}

void ShaderValues::SetTexture(PropertyId property, Ref<Texture> texture) {
    // The right side of an assignment is evaluated first, so the old offset is read before `Entry`
    // can add the property. Where the property was unset or of another kind, the offset becomes
    // zero.
    Entry(property) = TextureSlot{texture, GetTextureOffset(property)};
}

Vector2 ShaderValues::GetTextureOffset(PropertyId property) const {
    return Read<TextureSlot>(property).offset;
}

void ShaderValues::SetTextureOffset(PropertyId property, Vector2 offset) {
    // Setting an offset on an unset property creates a slot with a null texture, and `HasProperty`
    // is true from then on.
    Entry(property) = TextureSlot{GetTexture(property), offset};
}

Color ShaderValues::MainColor() const {
    // An unset colour would read as all zeros, hence the explicit check. A "_Color" of another
    // kind counts as set and does read as zeros.
    return HasProperty(PropertyId::MainColor()) ? GetColor(PropertyId::MainColor()) : Color::White();
}

ShaderValues::Keyword* ShaderValues::FindKeyword(std::string_view keyword) {
    const auto found = keywordPlaces_.find(keyword);
    return found != keywordPlaces_.end() ? &keywords_[found->second] : nullptr;
}

bool ShaderValues::IsKeywordEnabled(std::string_view keyword) const {
    const auto found = keywordPlaces_.find(keyword);
    return found != keywordPlaces_.end() && keywords_[found->second].enabled;
}

void ShaderValues::SetKeyword(std::string_view keyword, bool enabled) {
    if (Keyword* found = FindKeyword(keyword)) {
        found->enabled = enabled;
    } else {
        // The size before the append is the place that the new keyword will take, so this must
        // precede `push_back`. Disabling an unknown keyword adds it too, as disabled.
        keywordPlaces_.emplace(keyword, keywords_.size());
        keywords_.push_back({std::string(keyword), enabled});
    }
}

std::vector<std::string> ShaderValues::Keywords() const {
    std::vector<std::string> names;
    for (const Keyword& keyword : keywords_) {
        if (keyword.enabled) {
            names.push_back(keyword.name);
        }
    }
    // Sorted so that the result does not depend on the order in which keywords were first set.
    std::ranges::sort(names);
    return names;
}

std::size_t ShaderValues::HeldBytes() const {
    // An entry of an index takes a node of its own, and a place among the buckets.
    constexpr std::size_t kIndexEntry = 4 * sizeof(void*);
    std::size_t bytes = properties_.capacity() * sizeof(Property) + keywords_.capacity() * sizeof(Keyword) +
                        (propertyPlaces_.size() + propertyPlaces_.bucket_count()) * kIndexEntry +
                        (keywordPlaces_.size() + keywordPlaces_.bucket_count()) * kIndexEntry;
    for (const Keyword& keyword : keywords_) {
        // Twice, because the name is held both in the list and as the key of its index.
        bytes += 2 * keyword.name.capacity();
    }
    return bytes;
}

// Replaces the kind along with the value, and a texture's offset along with the texture. Keywords
// are left as they are.
void ShaderValues::Override(const ShaderValues& other) {
    for (const Property& property : other.properties_) {
        Entry(property.id) = property.value;
    }
}

} // namespace Engine

#include "engine/graphics/shader_values.h"

#include <algorithm>
#include <map>

namespace Engine {

PropertyId::PropertyId(std::string_view name) {
    static std::map<std::string, int, std::less<>> ids;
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
    const auto found = std::ranges::find(properties_, property.id, &Property::id);
    const T* value = found != properties_.end() ? std::get_if<T>(&found->value) : nullptr;
    return value ? *value : T();
}

ShaderValues::Value& ShaderValues::Entry(PropertyId property) {
    const auto found = std::ranges::find(properties_, property.id, &Property::id);
    return (found != properties_.end() ? *found : properties_.emplace_back(Property{property.id})).value;
}

bool ShaderValues::HasProperty(PropertyId property) const {
    return std::ranges::find(properties_, property.id, &Property::id) != properties_.end();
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
    Entry(property) = TextureSlot{texture, GetTextureOffset(property)};
}

Vector2 ShaderValues::GetTextureOffset(PropertyId property) const {
    return Read<TextureSlot>(property).offset;
}

void ShaderValues::SetTextureOffset(PropertyId property, Vector2 offset) {
    Entry(property) = TextureSlot{GetTexture(property), offset};
}

Color ShaderValues::MainColor() const {
    return HasProperty(PropertyId::MainColor()) ? GetColor(PropertyId::MainColor()) : Color::White();
}

bool ShaderValues::IsKeywordEnabled(std::string_view keyword) const {
    const auto found = std::ranges::find(keywords_, keyword, &Keyword::name);
    return found != keywords_.end() && found->enabled;
}

void ShaderValues::SetKeyword(std::string_view keyword, bool enabled) {
    const auto found = std::ranges::find(keywords_, keyword, &Keyword::name);
    if (found != keywords_.end()) {
        found->enabled = enabled;
    } else {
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
    std::ranges::sort(names);
    return names;
}

std::size_t ShaderValues::HeldBytes() const {
    std::size_t bytes = properties_.capacity() * sizeof(Property) + keywords_.capacity() * sizeof(Keyword);
    for (const Keyword& keyword : keywords_) {
        bytes += keyword.name.capacity();
    }
    return bytes;
}

void ShaderValues::Override(const ShaderValues& other) {
    for (const Property& property : other.properties_) {
        Entry(property.id) = property.value;
    }
}

} // namespace Engine

#pragma once

#include "base/math/matrix.h"
#include "base/ordered_table.h"
#include "engine/graphics/texture.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace Engine {

/// A shader property, given by its name or by the number that `Shader::PropertyToId` has for the name.
struct PropertyId {
    constexpr PropertyId(int id) : id(id) {}
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    /// "_MainTex" and "_Color", which the rasteriser reads.
    static PropertyId MainTexture();
    static PropertyId MainColor();

    int id;
};

/// The properties and keywords that a shader is given: those of a material, a renderer's overrides, or the
/// global ones. A property that is unset, or of another kind, reads as zero, null or the identity. Setting
/// one again allocates nothing.
class ShaderValues {
public:
    bool HasProperty(PropertyId property) const;

    float GetFloat(PropertyId property) const;
    void SetFloat(PropertyId property, float value);
    /// An integer is kept as a float.
    int GetInt(PropertyId property) const { return TruncateToInt(GetFloat(property)); }
    void SetInt(PropertyId property, int value) { SetFloat(property, static_cast<float>(value)); }

    Vector4 GetVector(PropertyId property) const;
    void SetVector(PropertyId property, Vector4 value);
    /// A colour is kept as a vector.
    Color GetColor(PropertyId property) const { return ToColor(GetVector(property)); }
    void SetColor(PropertyId property, Color value) { SetVector(property, ToVector4(value)); }

    Matrix4x4 GetMatrix(PropertyId property) const;
    void SetMatrix(PropertyId property, const Matrix4x4& value);

    Ref<Texture> GetTexture(PropertyId property) const;
    /// Keeps the texture alive.
    void SetTexture(PropertyId property, Ref<Texture> texture);
    Vector2 GetTextureOffset(PropertyId property) const;
    void SetTextureOffset(PropertyId property, Vector2 offset);

    Ref<Texture> MainTexture() const { return GetTexture(PropertyId::MainTexture()); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture(PropertyId::MainTexture(), texture); }
    /// White while it is unset.
    Color MainColor() const;
    void SetMainColor(Color color) { SetColor(PropertyId::MainColor(), color); }

    bool IsKeywordEnabled(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool enabled);
    void EnableKeyword(std::string_view keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(std::string_view keyword) { SetKeyword(keyword, false); }
    /// The enabled ones, sorted.
    std::vector<std::string> Keywords() const;

    /// Takes over the other's properties, and keeps those that it lacks.
    void Override(const ShaderValues& other);

    /// Those of its properties and keywords.
    std::size_t HeldBytes() const;

private:
    struct TextureSlot {
        AssetRef<Texture> texture;
        Vector2 offset;
    };
    using Value = std::variant<float, Vector4, Matrix4x4, TextureSlot>;

    struct Property {
        int id;
        Value value;
    };

    struct Keyword {
        std::string name;
        bool enabled;
    };

    template <class T>
    T Read(PropertyId property) const;
    const Property* Find(PropertyId property) const;
    Value& Entry(PropertyId property);
    Keyword* FindKeyword(std::string_view keyword);

    /// In the order of their first setting, each found through its index.
    std::vector<Property> properties_;
    std::unordered_map<int, std::size_t, Base::KeyHash<int>> propertyPlaces_;
    std::vector<Keyword> keywords_;
    std::unordered_map<std::string, std::size_t, Base::KeyHash<std::string>, std::equal_to<>> keywordPlaces_;
};

} // namespace Engine

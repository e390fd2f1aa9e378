/*
 * Describes how a material is read and written: a shader, property values and keywords. In a
 * document the form of a property's value decides its type, and a shader is given by name or by
 * address; the two codecs below sort this out. DefaultSprite hands out one shared material, and
 * Copy makes a separate one with the same shader.
 */
#include "engine/graphics/material.h"

#include "base/immortal.h"
#include "engine/scene/declaration.h"

namespace Engine {
namespace {

/// The saved form of a material's shader: its name, or an address.
struct SavedShader {
    AssetRef<Shader> shader;
};

void ReadProperty(const FieldReader& reader, ShaderValues& values) {
    // The argument picks the codec by its type and is also the value that gets filled.
    const auto read = [&reader]<class Value>(Value value) {
        FieldCodec<Value>::Read(reader, value);
        return value;
    };
    if (reader.IsList()) {
        values.SetVector(reader.Key(), read(Vector4()));
    } else if (reader.IsText() && reader.Text().starts_with('#')) {
        // This test must precede the next one, which takes any text: "#..." is a colour, other
        // text a texture, and so is null.
        values.SetColor(reader.Key(), read(Color()));
    } else if (reader.IsText() || reader.IsRecord() || reader.IsNull()) {
        values.SetTexture(reader.Key(), read(AssetRef<Texture>()));
    } else {
        values.SetFloat(reader.Key(), read(0.0F));
    }
}

// Only switches keywords on; those already enabled stay so.
void EnableKeywords(Material& material, const std::vector<std::string>& keywords) {
    for (const std::string& keyword : keywords) {
        material.EnableKeyword(keyword);
    }
}

} // namespace

template <>
struct FieldCodec<SavedShader> : PlainCodec<SavedShader> {
    static void Read(const FieldReader& reader, SavedShader& saved) {
        // Text without a leading @ is a shader's name; everything else goes through the codec for
        // asset references.
        if (reader.IsText() && !reader.Text().starts_with('@')) {
            saved.shader = Shader::Find(reader.Text());
        } else {
            FieldCodec<AssetRef<Shader>>::Read(reader, saved.shader);
        }
    }
};

template <>
struct FieldCodec<ShaderValues> : PlainCodec<ShaderValues> {
    static void Read(const FieldReader& reader, ShaderValues& values) {
        for (const FieldReader& member : reader.Members()) {
            ReadProperty(member, values);
        }
    }
};

Description<Material> Material::Describe() {
    return Declare<Material, Asset>("Engine.Material")
        .Field(
            "shader", [](Material& self) { return SavedShader{self.shader_}; },
            [](Material& self, SavedShader saved) { self.shader_ = std::move(saved.shader); })
        .Field(
            "properties", [](Material& self) -> const ShaderValues& { return self; }, &Material::Override)
        .Field("keywords", &Material::Keywords, EnableKeywords);
}

AssetRef<Material> Material::DefaultSprite() {
    struct Holder {
        AssetRef<Material> material;
    };
    // Kept between calls, so a change to this material reaches all who hold it.
    AssetRef<Material>& material = Immortal<Holder>().material;
    if (!material) {
        material = MakeAsset<Material>(Shader::Find(Shader::kDefaultSprite));
        material->SetName("Default Sprite");
    }
    return material;
}

AssetRef<Material> Material::Copy() const {
    AssetRef<Material> copy = MakeAsset<Material>(shader_);
    copy->SetName(Name());
    // Assigns the ShaderValues part alone, since the name and the shader are already set.
    static_cast<ShaderValues&>(*copy) = *this;
    return copy;
}

} // namespace Engine

#pragma once

#include "engine/graphics/shader.h"

namespace Engine {

/// A shader with values for it.
class Material final : public Asset, public ShaderValues {
public:
    static Description<Material> Describe();

    explicit Material(AssetRef<Shader> shader = {}) : shader_(std::move(shader)) {}

    /// What a new sprite renderer has.
    static AssetRef<Material> DefaultSprite();

    /// A new material with the same name, shader and values.
    AssetRef<Material> Copy() const;

    /// Null when the shader is missing.
    Ref<Shader> GetShader() const { return shader_; }
    void SetShader(AssetRef<Shader> shader) { shader_ = std::move(shader); }

    std::size_t HeldBytes() const override { return ShaderValues::HeldBytes(); }

private:
    AssetRef<Shader> shader_;
};

} // namespace Engine

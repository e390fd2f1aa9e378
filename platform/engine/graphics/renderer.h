#pragma once

#include "base/math/bounds.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"
#include "engine/scene/roster.h"

namespace Engine {

class QuadList;

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

constexpr auto EnumNames(ShadowCastingMode) {
    using enum ShadowCastingMode;
    return Enumerators<Off, On, TwoSided, ShadowsOnly>();
}

/// What cameras see of a scene object.
class Renderer : public Component {
public:
    static Description<Renderer> Describe();

    static constexpr int kNoLightmap = -1;

    /// The enabled renderers of active objects.
    static Roster<Renderer>& Running();

    /// The first material, or null. Others may use it too.
    Ref<Material> SharedMaterial() const;
    void SetSharedMaterial(AssetRef<Material> material);
    /// The first material, after replacing it by a copy that is this renderer's own unless it is one already.
    /// Null without a material.
    Ref<Material> MaterialInstance();

    /// In the object's space. Absent for a renderer of no known extent, which no camera culls by its place.
    virtual std::optional<Bounds> LocalBounds() const { return std::nullopt; }
    /// Adds what the rasteriser can show of it to the current group.
    virtual void AddQuads(QuadList& /*quads*/) const {}

    std::vector<AssetRef<Material>> sharedMaterials;
    /// Properties that hold for this renderer in place of its materials'.
    ShaderValues propertyBlock;
    /// Layers are drawn in the order of their ids.
    int sortingLayerId = 0;
    int sortingOrder = 0;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    bool receiveShadows = true;
    int lightmapIndex = kNoLightmap;
    /// Scale in x and y, offset in z and w.
    Vector4 lightmapScaleOffset{1, 1, 0, 0};

protected:
    Renderer() = default;

    void OnEnable() override;
    void OnDisable() override;

    /// Whichever has the property: the property block, or else the first material. May be the empty block.
    const ShaderValues& ValuesFor(PropertyId property) const;
    /// The "_Color" in effect; white without one.
    Color Tint() const;

private:
    Ref<Material> instance_;
};

} // namespace Engine

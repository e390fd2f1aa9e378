/*
 * Holds what kinds of renderer share: their materials, their own property overrides and the roster
 * that the camera loop walks. Enabling a renderer adds it to the roster and disabling removes it.
 * Colour lookups go through `ValuesFor`, which picks between the property block and the first
 * material.
 */
#include "engine/graphics/renderer.h"

#include "base/immortal.h"
#include "engine/scene/declaration.h"

namespace Engine {

Description<Renderer> Renderer::Describe() {
    return Declare<Renderer, Component>("Engine.Renderer")
        .Field(
            "material", [](Renderer& self) { return AssetRef<Material>(self.SharedMaterial()); },
            &Renderer::SetSharedMaterial)
        .Field("materials", &Renderer::sharedMaterials)
        .Field("sortingLayerId", &Renderer::sortingLayerId)
        .Field("sortingOrder", &Renderer::sortingOrder)
        .Field("shadowCastingMode", &Renderer::shadowCastingMode)
        .Field("receiveShadows", &Renderer::receiveShadows)
        .Field("lightmapIndex", &Renderer::lightmapIndex)
        .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset);
}

Roster<Renderer>& Renderer::Running() {
    return Immortal<Roster<Renderer>>();
}

Ref<Material> Renderer::SharedMaterial() const {
    return sharedMaterials.empty() ? Ref<Material>() : sharedMaterials[0].Weak();
}

void Renderer::SetSharedMaterial(AssetRef<Material> material) {
    (sharedMaterials.empty() ? sharedMaterials.emplace_back() : sharedMaterials[0]) = std::move(material);
}

Ref<Material> Renderer::MaterialInstance() {
    const Ref<Material> shared = SharedMaterial();
    if (!shared) {
        return nullptr;
    }
    // The first slot differs from `instance_` on the first call, and again once another material
    // has been put there; a new copy is made then. Otherwise the earlier copy comes back. "Stone"
    // is copied as "Stone (Instance)".
    if (shared != instance_) {
        const AssetRef<Material> copy = shared->Copy();
        copy->SetName(shared->Name() + " (Instance)");
        instance_ = copy;
        SetSharedMaterial(copy);
    }
    return instance_;
}

void Renderer::OnEnable() {
    Running().Add(this);
}

void Renderer::OnDisable() {
    Running().Remove(this);
}

// The block wins as soon as it has the property, of whatever kind: a "_Color" set there as a float
// hides the material's, and reads as zero.
const ShaderValues& Renderer::ValuesFor(PropertyId property) const {
    const Ref<Material> material = SharedMaterial();
    if (material && !propertyBlock.HasProperty(property)) {
        return *material;
    }
    return propertyBlock;
}

Color Renderer::Tint() const {
    return ValuesFor(PropertyId::MainColor()).MainColor();
}

} // namespace Engine

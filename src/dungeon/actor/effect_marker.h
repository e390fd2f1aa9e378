#pragma once

#include "assets/loader/asset_lease.h"
#include "core/vocabulary.h"

#include <string>

namespace Quarlow::G7::Scene {

/// One particle effect that marks a place, as a root object. It goes, with its bundle, when this does.
class EffectMarker {
public:
    explicit EffectMarker(std::string templateName) : templateName_(std::move(templateName)) {}
    EffectMarker(const EffectMarker&) = delete;
    EffectMarker& operator=(const EffectMarker&) = delete;
    ~EffectMarker();

    /// Moves the effect there, after loading and making it if need be. Raises `NullReference` when its
    /// template is missing.
    Ref<SceneObject> PlaceAt(Vector3 position);
    /// Null until it is placed.
    Ref<SceneObject> Effect() const { return effect_; }

private:
    std::string templateName_;
    Assets::AssetLease lease_;
    Ref<SceneObject> effect_;
};

} // namespace Quarlow::G7::Scene

#pragma once

#include "core/vocabulary.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace Quarlow::G7::Render::DayNightSwitch {

/// Swaps the colour textures of the scene's lightmaps between a set for the day and one for the night.
class SwitchLightmap final : public Component {
public:
    static Description<SwitchLightmap> Describe();

    static Ref<SwitchLightmap> GetSwitchLightmap(const SceneObject& object);

    /// An empty set, or two of different lengths, is logged and gives false. A set with more textures than
    /// the scene has lightmaps raises `IndexOutOfRange`. Either way nothing changes.
    bool SwitchToDay() const;
    bool SwitchToNight() const;

private:
    /// In the order of the scene's lightmaps.
    using TextureSet = std::vector<AssetRef<Engine::Texture2D>>;

    void OnStart() override;

    bool SwitchTo(const TextureSet& textures, std::string_view complaintIfEmpty) const;

    TextureSet dayTextures_;
    TextureSet nightTextures_;
    /// Lights that exist only for the baking, and are destroyed at the start.
    std::vector<Ref<SceneObject>> bakedDayLights_;
    std::vector<Ref<SceneObject>> bakedNightLights_;
};

} // namespace Quarlow::G7::Render::DayNightSwitch

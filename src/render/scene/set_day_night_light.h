#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

namespace Quarlow::G7::Render::DayNightSwitch {

/// Switches between a scene's lights and effects of the day and those of the night. Any root may be unset.
class SetDayNightLight final : public Component {
public:
    static Description<SetDayNightLight> Describe();

    /// These take an HTML colour; any other text gives white.
    static void SetAmbientLight(std::string_view colorString);
    static void SetFogColor(std::string_view colorString);

    static Ref<SetDayNightLight> GetSetDayNightLight(const SceneObject& object);

    void SwitchToDay();
    void SwitchToNight();

    Ref<SceneObject> DayLightRoot() const { return dayLightRoot_; }
    Ref<SceneObject> NightLightRoot() const { return nightLightRoot_; }

private:
    Ref<SceneObject> dayLightRoot_;
    Ref<SceneObject> nightLightRoot_;
    Ref<SceneObject> dayEffectRoot_;
    Ref<SceneObject> nightEffectRoot_;
};

} // namespace Quarlow::G7::Render::DayNightSwitch

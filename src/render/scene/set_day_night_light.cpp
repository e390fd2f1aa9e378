/*
 * Toggles pairs of root objects for day and night, and writes ambient and fog colours to the
 * current lighting settings. The colour setters are static and independent of the switches: going
 * to night changes no colour by itself. No record is kept of which side is on, so repeating a
 * switch just sets the same states again.
 */
#include "render/scene/set_day_night_light.h"

#include "engine/graphics/scene_lighting.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow::G7::Render::DayNightSwitch {
namespace {

Color ParseOrWhite(std::string_view text) {
    return TryParseHtmlColor(text).value_or(Color::White());
}

// Turns the new root on before the old one off, so the two overlap for a moment instead of leaving
// a gap. The order also decides what happens if one object fills both roles: it ends up inactive.
void Exchange(Ref<SceneObject> coming, Ref<SceneObject> going) {
    if (coming) {
        coming->SetActive(true);
    }
    if (going) {
        going->SetActive(false);
    }
}

} // namespace

Description<SetDayNightLight> SetDayNightLight::Describe() {
    return Engine::Declare<SetDayNightLight, Component>("Quarlow.G7.Render.DayNightSwitch.SetDayNightLight")
        .Field("dayLightRoot", &SetDayNightLight::dayLightRoot_)
        .Field("nightLightRoot", &SetDayNightLight::nightLightRoot_)
        .Field("dayEffectRoot", &SetDayNightLight::dayEffectRoot_)
        .Field("nightEffectRoot", &SetDayNightLight::nightEffectRoot_);
}

void SetDayNightLight::SetAmbientLight(std::string_view colorString) {
    Engine::LightingSettings::Current().ambientLight = ParseOrWhite(colorString);
}

void SetDayNightLight::SetFogColor(std::string_view colorString) {
    Engine::LightingSettings::Current().fogColor = ParseOrWhite(colorString);
}

Ref<SetDayNightLight> SetDayNightLight::GetSetDayNightLight(const SceneObject& object) {
    return object.GetComponent<SetDayNightLight>();
}

void SetDayNightLight::SwitchToDay() {
    Exchange(dayLightRoot_, nightLightRoot_);
    Exchange(dayEffectRoot_, nightEffectRoot_);
}

void SetDayNightLight::SwitchToNight() {
    Exchange(nightLightRoot_, dayLightRoot_);
    Exchange(nightEffectRoot_, dayEffectRoot_);
}

} // namespace Quarlow::G7::Render::DayNightSwitch

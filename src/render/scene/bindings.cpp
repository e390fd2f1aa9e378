/*
 * Exposes the scene effects to scripts by registering their classes, functions and members under
 * the names scripts use. BindSceneEffects is the way in, and it hands one registry to a helper for
 * each group of effects. The member pointers are template arguments, so a renamed C++ member fails
 * to compile here, while the quoted names are a contract with scripts that the compiler cannot
 * check.
 */
#include "engine/scene/transform.h"
#include "lua/registry.h"
#include "render/scene/graphics_command.h"
#include "render/scene/registration.h"
#include "render/scene/set_day_night_light.h"
#include "render/scene/switch_lightmap.h"
#include "render/scene/ui_particle_clipper.h"
#include "render/scene/uv_animation.h"

namespace Quarlow {
namespace {

using Scripting::Registry;
using Scripting::Select;

// This class sits outside the G7 namespace, and its script name follows that.
void BindParticleClipper(Registry& registry) {
    using Render::ShaderUtility::UIParticleClipper;
    registry.Class<UIParticleClipper>("Quarlow.Render.ShaderUtility.UIParticleClipper")
        .Static<&UIParticleClipper::RefreshUIParticleClipper>("RefreshUIParticleClipper")
        .Method<&UIParticleClipper::RefreshEffect>("RefreshEffect");
}

void BindDayAndNight(Registry& registry) {
    using namespace G7::Render::DayNightSwitch;
    // The static entries need no instance. A script can use GetSetDayNightLight to obtain one, and
    // then call the switches on it.
    registry.Class<SetDayNightLight>("Quarlow.G7.Render.DayNightSwitch.SetDayNightLight")
        .Static<&SetDayNightLight::SetAmbientLight>("SetAmbientLight")
        .Static<&SetDayNightLight::SetFogColor>("SetFogColor")
        .Static<&SetDayNightLight::GetSetDayNightLight>("GetSetDayNightLight")
        .Method<&SetDayNightLight::SwitchToDay>("SwitchToDay")
        .Method<&SetDayNightLight::SwitchToNight>("SwitchToNight")
        .Property<&SetDayNightLight::DayLightRoot>("DayLightRoot")
        .Property<&SetDayNightLight::NightLightRoot>("NightLightRoot");

    // Day and night are switched separately for lights and for lightmaps, so a script that wants
    // both has to call both classes.
    registry.Class<SwitchLightmap>("Quarlow.G7.Render.DayNightSwitch.SwitchLightmap")
        .Static<&SwitchLightmap::GetSwitchLightmap>("GetSwitchLightmap")
        .Method<&SwitchLightmap::SwitchToDay>("SwitchToDay")
        .Method<&SwitchLightmap::SwitchToNight>("SwitchToNight");
}

void BindUVAnimation(Registry& registry) {
    using G7::Render::ShaderCommon::UVAnimation;
    // "Pause" and "Resume" are each registered twice: as a method they act on one animation, and
    // as a static they lead to PauseAll and ResumeAll. GetUVAnimation is overloaded in C++, so
    // Select names the signature wanted; without it the address would be ambiguous. Both overloads
    // share one script name and differ in taking an object or a transform.
    registry.Class<UVAnimation>("Quarlow.G7.Render.ShaderCommon.UVAnimation")
        .Field<&UVAnimation::uvSpeed>("UVSpeed")
        .Method<&UVAnimation::SetUVSpeed>("SetUVSpeed")
        .Method<&UVAnimation::Pause>("Pause")
        .Method<&UVAnimation::Resume>("Resume")
        .Static<&UVAnimation::PauseAll>("Pause")
        .Static<&UVAnimation::ResumeAll>("Resume")
        .Static<Select<Ref<UVAnimation>(const SceneObject&)>(&UVAnimation::GetUVAnimation)>("GetUVAnimation")
        .Static<Select<Ref<UVAnimation>(const Transform&)>(&UVAnimation::GetUVAnimation)>("GetUVAnimation")
        .Static<&UVAnimation::GetUVAnimationsInChildren>("GetUVAnimationsInChildren");
}

void BindGraphicsCommand(Registry& registry) {
    using G7::Render::GraphicsCommand;
    // Everything here is static, so scripts call these settings on the class itself and never need
    // an instance.
    registry.Class<GraphicsCommand>("Quarlow.G7.Render.GraphicsCommand")
        .Static<&GraphicsCommand::HandleCommand>("HandleCommand")
        .Static<&GraphicsCommand::SetSceneResolution>("SetSceneResolution")
        .Static<&GraphicsCommand::ShadowSwitch>("ShadowSwitch")
        .Static<&GraphicsCommand::SetShadowDistance>("SetShadowDistance")
        .Static<&GraphicsCommand::SetShadowResolution>("SetShadowResolution")
        .Static<&GraphicsCommand::SetShadowProjection>("SetShadowProjection")
        .Static<&GraphicsCommand::SetTargetFrameRate>("SetTargetFrameRate");
}

} // namespace

// The helpers have internal linkage, so a new group of bindings must be called from here to take
// effect.
void BindSceneEffects(Registry& registry) {
    BindParticleClipper(registry);
    BindDayAndNight(registry);
    BindUVAnimation(registry);
    BindGraphicsCommand(registry);
}

} // namespace Quarlow

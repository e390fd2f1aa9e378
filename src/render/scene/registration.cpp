/*
 * Hands the scene's effect components and assets to Engine::RegisterType, in groups of related
 * types. The grouping is for reading only: every call here is unconditional, and a single call to
 * RegisterSceneEffectTypes covers them all.
 */
#include "render/scene/registration.h"

#include "render/scene/baked_sprites.h"
#include "render/scene/camera_raycast.h"
#include "render/scene/clip_rect.h"
#include "render/scene/clouds_generator.h"
#include "render/scene/fog_config.h"
#include "render/scene/graphics_command.h"
#include "render/scene/material_driver.h"
#include "render/scene/object_position_field.h"
#include "render/scene/projection_lerp.h"
#include "render/scene/real_time_water.h"
#include "render/scene/scene_texture_binders.h"
#include "render/scene/set_day_night_light.h"
#include "render/scene/skybox.h"
#include "render/scene/sprite_bake_state.h"
#include "render/scene/sprite_uv_mapping.h"
#include "render/scene/switch_lightmap.h"
#include "render/scene/ui_particle_clipper.h"
#include "render/scene/uv_animation.h"

namespace Quarlow {

void RegisterSceneEffectTypes() {
    using Engine::RegisterType;
    using namespace Render;
    using namespace G7::Render;

    // Both Render namespaces are opened above, so a type name that exists in each of them would be
    // ambiguous here and need its full prefix.
    RegisterType<Clip::ClipRect, Clip::UIClipRect, ShaderUtility::UIParticleClipper>();
    RegisterType<MaterialDriver, Effect::RealTimeWater, CameraUtility::ProjectionLerp, ObjectPositionField>();
    RegisterType<OcclusionTransparent::CameraRaycast, OcclusionTransparent::Target>();
    RegisterType<DayNightSwitch::SetDayNightLight, DayNightSwitch::SwitchLightmap, FogConfig>();
    RegisterType<LightMesh, SceneObjectSpriteMask, ShaderCommon::SpriteUVMapping,
                 ShaderCommon::UVAnimation>();
    RegisterType<BakedLigthingSpriteData, BakeSpritesEditorDataHolder, GraphicsCommand>();
    // Skybox lies under G7::Environment, outside the opened namespaces, and its class shares its
    // name with the namespace around it.
    RegisterType<G7::Environment::Skybox::Skybox, CloudsGenerator>();
}

} // namespace Quarlow

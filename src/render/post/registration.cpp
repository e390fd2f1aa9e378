/*
 * Registers the config, the effect base class, the effects and the standalone components with the
 * engine. The classes in the config's effect table are all listed here, so a new effect takes a
 * change in both places. ColorCorrection has no row in that table, so AddPostProcessing cannot
 * create it.
 */
#include "render/post/registration.h"

#include "render/post/bloom.h"
#include "render/post/blur.h"
#include "render/post/chromatic_aberration.h"
#include "render/post/color_adjustment.h"
#include "render/post/color_grading.h"
#include "render/post/depth_of_field.h"
#include "render/post/global_fog.h"
#include "render/post/pixel_effect.h"
#include "render/post/post_processing_config.h"
#include "render/post/render_texture_utility.h"
#include "render/post/time_skill.h"
#include "render/post/vignette.h"

namespace Quarlow {

void RegisterPostProcessingTypes() {
    Engine::RegisterType<PostProcessingConfig, PostProcessingBase, ColorCorrection>();
    Engine::RegisterType<DepthOfField, BlurByStencil, GaussianBlur, GlobalFog, Bloom>();
    Engine::RegisterType<Vignette, ChromaticAberration, TimeSkill, ColorAdjustment, ColorGrading>();
    Engine::RegisterType<PixelEffect, Render::Texture::RenderTextureUtility>();
}

} // namespace Quarlow

/*
 * Keeps a camera's effects in an ordered map and runs them as a chain. Adding, removing or
 * switching an effect changes the map and then calls AnnounceChange, which works out the combined
 * depth mode and tells the listeners. Shade passes the image through the enabled effects, back and
 * forth between two textures. For saving, the map is copied into two parallel lists and rebuilt
 * from them after loading; OnWake then makes the materials.
 */
#include "render/post/post_processing_config.h"

#include "engine/graphics/graphics.h"
#include "engine/graphics/texture_pool.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"
#include "render/post/bloom.h"
#include "render/post/blur.h"
#include "render/post/chromatic_aberration.h"
#include "render/post/color_adjustment.h"
#include "render/post/color_grading.h"
#include "render/post/depth_of_field.h"
#include "render/post/global_fog.h"
#include "render/post/time_skill.h"
#include "render/post/vignette.h"

#include <algorithm>

namespace Quarlow {
namespace {

using Engine::RenderTexture;
using Engine::TypeOf;

// Holds getters, so that class information is fetched only for the row that matches. A type
// without a row here makes AddPostProcessing return null.
constexpr std::pair<PostProcessingType, Engine::TypeInfo::Getter> kEffectClasses[] = {
    {PostProcessingType::DepthOfField, &TypeOf<DepthOfField>},
    {PostProcessingType::BlurByStencil, &TypeOf<BlurByStencil>},
    {PostProcessingType::GaussianBlur, &TypeOf<GaussianBlur>},
    {PostProcessingType::GlobalFog, &TypeOf<GlobalFog>},
    {PostProcessingType::Bloom, &TypeOf<Bloom>},
    {PostProcessingType::Vignette, &TypeOf<Vignette>},
    {PostProcessingType::ChromaticAberration, &TypeOf<ChromaticAberration>},
    {PostProcessingType::TimeSkill, &TypeOf<TimeSkill>},
    {PostProcessingType::ColorAdjustment, &TypeOf<ColorAdjustment>},
    {PostProcessingType::ColorGrading, &TypeOf<ColorGrading>},
};

// A component marked for destruction can still be referenced, so a null test alone would not do.
bool IsStaying(Ref<PostProcessingBase> effect) {
    return effect && !effect->AwaitsDestruction();
}

// The component is tested too, since callers go on to dereference it.
bool IsEnabled(const PostProcessingInfo& info) {
    return info.state == PostProcessingState::Enable && info.postProcessing;
}

} // namespace

Description<PostProcessingInfo> PostProcessingInfo::Describe() {
    return Engine::DeclareRecord<PostProcessingInfo>()
        .Field("postProcessing", &PostProcessingInfo::postProcessing)
        .Field("state", &PostProcessingInfo::state);
}

Description<PostProcessingConfig> PostProcessingConfig::Describe() {
    return Engine::Declare<PostProcessingConfig, Component>("Quarlow.PostProcessingConfig")
        .Requires<Engine::Camera>()
        .Field("postProcessingDictKeyList", &PostProcessingConfig::savedTypes_)
        .Field("postProcessingDictValueList", &PostProcessingConfig::savedInfos_)
        .BeforeSave(&PostProcessingConfig::OnBeforeSerialize)
        .AfterLoad(&PostProcessingConfig::OnAfterDeserialize);
}

const Engine::TypeInfo* PostProcessingConfig::GetPostProcessingClassType(PostProcessingType type) {
    for (const auto& [known, effectClass] : kEffectClasses) {
        if (known == type) {
            return &effectClass();
        }
    }
    return nullptr;
}

Ref<PostProcessingBase> PostProcessingConfig::AddPostProcessing(PostProcessingType type) {
    // The entry's state is left as it was, so adding an effect that is disabled does not enable
    // it.
    if (const Ref<PostProcessingBase> registered = GetPostProcessing(type); IsStaying(registered)) {
        return registered;
    }
    const Engine::TypeInfo* effectClass = GetPostProcessingClassType(type);
    if (!effectClass) {
        return nullptr;
    }

    // A living component of the class that is already on the object is adopted before a new one is
    // made.
    Ref<PostProcessingBase> effect = FindReusable(*effectClass);
    if (!effect) {
        // One that awaits destruction is in the way, where an object may have only one.
        Engine::DestroyImmediate(Owner().GetComponent(*effectClass));
        effect = Ref(&Owner().AddComponent(*effectClass)).As<PostProcessingBase>();
        SetEnabled(true);
    }
    // The material is made before the entry is stored and announced, so listeners find the effect
    // ready to draw.
    effect->Init();
    effects_.Set(type, {effect, PostProcessingState::Enable});
    AnnounceChange();
    return effect;
}

bool PostProcessingConfig::RemovePostProcessing(PostProcessingType type) {
    // The entry leaves the map before the announcement, so the effect no longer counts towards the
    // depth mode.
    const std::optional<PostProcessingInfo> removed = effects_.Take(type);
    if (!removed) {
        return false;
    }
    Engine::Destroy(removed->postProcessing);
    AnnounceChange();
    return true;
}

bool PostProcessingConfig::EnablePostProcessing(PostProcessingType type) {
    return SetState(type, PostProcessingState::Enable);
}

bool PostProcessingConfig::DisablePostProcessing(PostProcessingType type) {
    return SetState(type, PostProcessingState::Disable);
}

Ref<PostProcessingBase> PostProcessingConfig::GetPostProcessing(PostProcessingType type) const {
    const PostProcessingInfo* info = effects_.Find(type);
    return info ? info->postProcessing : nullptr;
}

PostProcessingState PostProcessingConfig::GetPostProcessingState(PostProcessingType type) const {
    const PostProcessingInfo* info = effects_.Find(type);
    return info ? info->state : PostProcessingState::Removed;
}

std::optional<PostProcessingInfo> PostProcessingConfig::GetPostProcessingInfo(PostProcessingType type) const {
    const PostProcessingInfo* info = effects_.Find(type);
    return info ? std::optional(*info) : std::nullopt;
}

Ref<RenderTexture> PostProcessingConfig::Shade(Ref<RenderTexture> source, Ref<RenderTexture> destination,
                                               Ref<RenderTexture> bufferRT) {
    bufferRT_ = bufferRT;
    // Has the descriptor of the source, so that the two can trade places as input and output.
    Engine::PooledTexture temporary(source->Descriptor());
    Ref<RenderTexture> current = source;
    Ref<RenderTexture> other = temporary.Get();
    int ran = 0;
    for (const auto& [type, info] : effects_) {
        // Both switches count: the entry's state and the effect component's own.
        if (IsEnabled(info) && info.postProcessing->Enabled()) {
            other->DiscardContents();
            info.postProcessing->Shade(current, other);
            // Now `current` is the newest image. With two effects, the first reads the source and
            // writes the temporary, the second reads the temporary and writes the source, so
            // `current` ends as the source.
            std::swap(current, other);
            ++ran;
        }
    }
    Engine::Graphics::Blit(current, destination);

    if (ran == 0) {
        SetEnabled(false);
    } else if (current == source) {
        // After an even number of effects the newest image is in the source. That texture goes to
        // the pool, and the caller gets the temporary, detached so that it is not given back here
        // as well. The caller must go on with the returned texture only.
        Engine::TexturePool::GiveBack(source);
        return temporary.Detach();
    }
    return source;
}

void PostProcessingConfig::OnWake() {
    // Disabled effects get a material too, because enabling one later does not call Init.
    for (const auto& [type, info] : effects_) {
        if (info.postProcessing) {
            info.postProcessing->Init();
        }
    }
    AnnounceChange();
}

void PostProcessingConfig::OnDestroy() {
    // Listeners then read None, whatever effects are still in the map.
    depthTextureMode_ = Engine::DepthTextureMode::None;
    postProcessingChangedEvent.Emit(*this);
}

void PostProcessingConfig::OnBeforeSerialize() {
    // Both lists must have the same order, since loading pairs them by index.
    savedTypes_ = effects_.Keys();
    savedInfos_ = effects_.Values();
}

void PostProcessingConfig::OnAfterDeserialize() {
    effects_.Clear();
    // Stops at the shorter list: three types with two infos restore two entries.
    for (std::size_t i = 0; i < std::min(savedTypes_.size(), savedInfos_.size()); ++i) {
        effects_.Set(savedTypes_[i], savedInfos_[i]);
    }
}

Ref<PostProcessingBase> PostProcessingConfig::FindReusable(const Engine::TypeInfo& effectClass) const {
    for (const Ref<PostProcessingBase> effect : Owner().GetComponents<PostProcessingBase>()) {
        if (effect->Type().IsA(effectClass) && IsStaying(effect)) {
            return effect;
        }
    }
    return nullptr;
}

bool PostProcessingConfig::SetState(PostProcessingType type, PostProcessingState state) {
    PostProcessingInfo* info = effects_.Find(type);
    // An unregistered type and a state that is already set both count as no change, and nothing is
    // announced.
    if (!info || info->state == state) {
        return false;
    }
    info->state = state;
    if (state == PostProcessingState::Enable) {
        // Shade may have switched the component off when no effect ran.
        SetEnabled(true);
    }
    AnnounceChange();
    return true;
}

void PostProcessingConfig::AnnounceChange() {
    // Built anew each time, since a flag may be shared: when fog is disabled, depth of field may
    // still need Depth.
    depthTextureMode_ = Engine::DepthTextureMode::None;
    for (const auto& [type, info] : effects_) {
        if (IsEnabled(info)) {
            depthTextureMode_ = depthTextureMode_ | info.postProcessing->DepthTextureMode();
        }
    }
    postProcessingChangedEvent.Emit(*this);
}

} // namespace Quarlow

/*
 * Shows an effect from the object cache, tracks its particles and sounds until they end, and hands
 * its renderers to a clipper above it. `Fetch` notes the key and id that `OnDestroy` later gives
 * back, and `Show` fills the lists that `IsStopped` reads.
 */
#include "ui/content/ui_effect.h"

#include "assets/loader/asset_buffer.h"
#include "engine/graphics/particle_system.h"
#include "engine/media/sound_source.h"
#include "engine/scene/declaration.h"
#include "render/scene/ui_particle_clipper.h"
#include "ui/manager/renderer_auto_sort.h"

#include <algorithm>

namespace Quarlow {
namespace {

using AssetsCache::AssetBuffer;
using Engine::ParticleSystem;
using Engine::SoundSource;
using Render::ShaderUtility::UIParticleClipper;

/// The nearest one at or above the object, short of its tree's root.
Ref<UIParticleClipper> FindClipper(Ref<SceneObject> object) {
    for (; object && object->Parent(); object = object->Parent()) {
        if (const auto clipper = object->GetComponent<UIParticleClipper>()) {
            return clipper;
        }
    }
    return nullptr;
}

} // namespace

Description<UIEffect> UIEffect::Describe() {
    return Engine::Declare<UIEffect, HostedContent>("Quarlow.UIEffect");
}

bool UIEffect::IsStopped() const {
    // A destroyed particle system counts as stopped, and a destroyed sound as finished below.
    const auto playing = [](Ref<ParticleSystem> particles) { return particles && !particles->IsStopped(); };
    const auto unfinished = [](Ref<SoundSource> sound) {
        return sound && sound->Status() != Engine::SoundStatus::PlayEnd;
    };
    // Both lists are empty until a copy is placed, so the flag keeps an effect that is still
    // loading from counting as stopped. If the load places nothing, they stay empty and the effect
    // does count as stopped.
    return !isAsyncLoading_ && std::ranges::none_of(particleSystems_, playing) &&
           std::ranges::none_of(soundSources_, unfinished);
}

void UIEffect::Fetch(const ContentRequest& request) {
    buffer_ = AssetBuffer::Instance();
    bufferKey_ = AssetsCache::CacheKey(request.assetBundle, request.assetName);
    id_ = AssetBuffer::NextId();
    // `OnDestroy` withdraws a request that is still open.
    const auto show = [self = Ref(this)](Ref<SceneObject> source, const auto&...) { self->Show(source); };
    if (request.isAsync) {
        buffer_->GetAssetAsync(id_, request.assetBundle, request.assetName, show);
        isAsyncLoading_ = true;
    } else {
        buffer_->GetAssetSync(request.assetBundle, request.assetName, show);
    }
}

void UIEffect::OnDestroy() {
    // Null when no load has begun, as for a request still parked on an inactive holder; there is
    // nothing to give back then.
    if (buffer_) {
        buffer_->ReleaseAsset(bufferKey_, id_);
    }
}

void UIEffect::Show(Ref<SceneObject> source) {
    isAsyncLoading_ = false;
    if (const Ref<SceneObject> copy = PlaceCopy(source)) {
        // Inactive objects are included, so that parts which the effect switches on later are
        // tracked too.
        particleSystems_ = copy->GetComponentsInChildren<ParticleSystem>(Inactive::Include);
        soundSources_ = copy->GetComponentsInChildren<SoundSource>(Inactive::Include);
        // This has to follow `PlaceCopy`, since the sorter captures only what is below the holder
        // at this moment.
        JoinSorting<UIEffectAutoSort>(Owner());
        HandToClipper();
    }
}

void UIEffect::HandToClipper() const {
    auto renderers = Owner().GetComponentsInChildren<Engine::ParticleSystemRenderer>(Inactive::Include);
    std::erase_if(renderers, [](auto renderer) { return !UIParticleClipper::WantsClipping(*renderer); });
    // The search starts at the holder's parent, so a clipper inside the effect itself is not
    // considered.
    if (const auto clipper = FindClipper(Owner().Parent()); clipper && !renderers.empty()) {
        clipper->RefreshEffect(renderers);
    }
}

} // namespace Quarlow

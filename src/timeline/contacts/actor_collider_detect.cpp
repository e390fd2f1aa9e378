/*
 * Turns trigger contacts into footstep sounds. Entering a collider with a ground label in its name
 * records the contact and, for a new kind, registers a clip listener; leaving the last contact of
 * that kind removes both. The contact list, the ordered kinds and the handle map share the label
 * as their key, so the trigger callbacks change them together.
 */
#include "timeline/contacts/actor_collider_detect.h"

#include "assets/audio/audio_manager.h"
#include "base/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/engine_log.h"
#include "timeline/animation/event_trigger_helper.h"

namespace Quarlow {
namespace {

/// Does not give a hub to an object that has none, which may be dying.
using ExistingClipListeners =
    Common::ListenerFrontEnd<&AnimationEventBehaviour::AllEvent, &Common::GetOwner<AnimationEventBehaviour>>;

// The first label in list order that the name contains wins, so a name with two labels still
// counts as one kind.
std::optional<std::string> GroundKindOf(const Engine::Collider& collider) {
    for (const auto& [type, label] : AudioManager::GetGroundMaterialList()) {
        if (Contains(collider.Name(), label)) {
            return label;
        }
    }
    return std::nullopt;
}

} // namespace

Description<ActorColliderDetect> ActorColliderDetect::Describe() {
    return Engine::Declare<ActorColliderDetect, Component>("Quarlow.ActorColliderDetect")
        .Field("animationObject", &ActorColliderDetect::animationObject);
}

void ActorColliderDetect::OnTriggerBegin(Engine::Collider& other) {
    const std::optional<std::string> kind = GroundKindOf(other);
    if (!kind) {
        return;
    }
    areas_.push_back({other, *kind});
    if (std::ranges::find(selector_, *kind) == selector_.end()) {
        selector_.push_back(*kind);
    }
    // Renews the listener of the kind entered last. Grass and then stone leave two handles;
    // entering a second grass area adds no kind and only renews the one for stone.
    if (const std::string last = selector_.back(); !last.empty()) {
        StopListening(last);
        Listen(last);
    }
}

void ActorColliderDetect::OnTriggerEnd(Engine::Collider& other) {
    // Ends a single contact: with two grass areas entered, leaving one keeps the other, and with
    // it the kind.
    if (const auto left = std::ranges::find(areas_, Ref(&other), &Area::collider); left != areas_.end()) {
        areas_.erase(left);
    }
    std::erase_if(areas_, [](const Area& area) { return !area.collider; });

    // A collider that is no ground gives an empty kind. No listener is ever registered under that,
    // so nothing is erased from the selector.
    const std::string kind = GroundKindOf(other).value_or("");
    if (std::ranges::find(areas_, kind, &Area::kind) == areas_.end() && StopListening(kind)) {
        std::erase(selector_, kind);
    }
}

void ActorColliderDetect::OnDestroy() {
    // StopListening changes only the handle map, so the loop over the kinds stays valid.
    for (const std::string& kind : selector_) {
        StopListening(kind);
    }
}

// The kind's old listener must be stopped first, as the assignment overwrites its handle and
// nothing could remove it afterwards.
void ActorColliderDetect::Listen(const std::string& kind) {
    const auto listener = [self = Ref(this)](float, int audioId, const std::string& selectorTab, Ref<Object>,
                                             const std::string& clipName) {
        self->OnAnimationEvent(audioId, selectorTab, clipName);
    };
    handles_[kind] = Animation::EventTriggerHelper::AddAllAnimationEventListener(AnimatedObject(), listener);
}

bool ActorColliderDetect::StopListening(const std::string& kind) {
    const auto entry = handles_.extract(kind);
    if (entry) {
        ExistingClipListeners::Remove(AnimatedObject(), entry.mapped());
    }
    return !entry.empty();
}

void ActorColliderDetect::OnAnimationEvent(int audioId, const std::string& selectorTab,
                                           const std::string& clipName) const {
    const std::vector<std::string> walkClips = AudioManager::GetWalkAnimationClipNameList();
    if (std::ranges::find(walkClips, clipName) == walkClips.end()) {
        return;
    }
    if (selector_.empty()) {
        Engine::EngineLog::Warning("there is no ground type");
    } else {
        AudioManager::PlayAudioWithSelector(selectorTab, selector_.front(), audioId);
    }
}

} // namespace Quarlow

#pragma once

#include "core/vocabulary.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

#include <map>
#include <string>
#include <vector>

namespace Quarlow {

/// Plays an actor's footsteps, with the ground that it stands on as their selector label. An area of ground
/// is a trigger whose name contains one of the audio manager's ground labels.
///
/// On several kinds of ground a step sounds once for each, every time with the label of the kind entered
/// first.
class ActorColliderDetect final : public Component, public Engine::TriggerListener {
public:
    static Description<ActorColliderDetect> Describe();

    /// The number of kinds of ground that it stands on.
    int GetHandleCount() const { return static_cast<int>(handles_.size()); }

    /// Whose clip events are heard; without it, the actor's own.
    Ref<SceneObject> animationObject;

private:
    struct Area {
        Ref<Engine::Collider> collider;
        std::string kind;
    };

    void OnTriggerBegin(Engine::Collider& other) override;
    void OnTriggerEnd(Engine::Collider& other) override;
    void OnDestroy() override;

    void OnAnimationEvent(int audioId, const std::string& selectorTab, const std::string& clipName) const;
    void Listen(const std::string& kind);
    /// Returns whether the kind had a listener.
    bool StopListening(const std::string& kind);
    Ref<SceneObject> AnimatedObject() const { return animationObject ? animationObject : OwnerRef(); }

    /// One entry for each contact. An area that is destroyed ends none.
    std::vector<Area> areas_;
    /// The kinds, as they were entered.
    std::vector<std::string> selector_;
    /// The clip listener of each kind.
    std::map<std::string, int> handles_;
};

} // namespace Quarlow

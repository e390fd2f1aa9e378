#pragma once

#include "core/vocabulary.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace Quarlow {

namespace G7::Scene {
class Chase;
}

/// Sits on one of a chaser's trigger volumes, and passes its contacts on for as long as the chaser exists.
class ChaseCollider final : public Component, public Engine::TriggerListener {
public:
    enum class Volume { Start, Range, Area };

    static Description<ChaseCollider> Describe();

    void Init(Ref<G7::Scene::Chase> chase, Volume volume);

private:
    void OnTriggerBegin(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
    void OnTriggerEnd(Engine::Collider& other) override;

    Ref<G7::Scene::Chase> chase_;
    Volume volume_ = Volume::Start;
};

} // namespace Quarlow

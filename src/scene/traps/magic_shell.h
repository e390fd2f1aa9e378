#pragma once

#include "core/vocabulary.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace Quarlow {

namespace G7::Scene {
class CatapultViewer;
}

/// Sits on a shell, beside its collider, and tells the catapult what the shell touches.
class MagicShell final : public Component, public Engine::TriggerListener {
public:
    static Description<MagicShell> Describe();

    void SetCatapult(Ref<G7::Scene::CatapultViewer> catapult) { catapult_ = catapult; }

private:
    void OnTriggerBegin(Engine::Collider& other) override;

    Ref<G7::Scene::CatapultViewer> catapult_;
};

} // namespace Quarlow

/*
 * Registers the two contact components with the engine, each of which describes itself through its
 * Describe method.
 */
#include "timeline/contacts/registration.h"

#include "timeline/contacts/actor_collider_detect.h"
#include "timeline/contacts/collision_detection_behaviour.h"

namespace Quarlow {

void RegisterContactTypes() {
    Engine::RegisterType<ActorColliderDetect, G7::CourtYardScene::CollisionDetectionBehaviour>();
}

} // namespace Quarlow

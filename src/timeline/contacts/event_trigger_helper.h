#pragma once

#include "core/events/listener_front_end.h"
#include "timeline/contacts/collision_detection_behaviour.h"

namespace Quarlow::G7::CourtYardScene {

/// Subscribes to an object's contacts. Adding and removing both give the object the component that it lacks.
struct EventTriggerHelper {
    using CollisionEnter = Common::ListenerFrontEnd<&CollisionDetectionBehaviour::CollisionEnterEvent>;
    using CollisionExit = Common::ListenerFrontEnd<&CollisionDetectionBehaviour::CollisionExitEvent>;
    using TriggerEnter = Common::ListenerFrontEnd<&CollisionDetectionBehaviour::TriggerEnterEvent>;
    using TriggerExit = Common::ListenerFrontEnd<&CollisionDetectionBehaviour::TriggerExitEvent>;
};

} // namespace Quarlow::G7::CourtYardScene

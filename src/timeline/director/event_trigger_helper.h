#pragma once

#include "core/events/listener_front_end.h"
#include "timeline/director/time_line_event_behaviour.h"

namespace Quarlow::G7::TimeLine {

/// Subscribes to the value clips of an object's director. Adding and removing both give the object the hub
/// that it lacks.
struct EventTriggerHelper {
    using TriggerBehaviourPlay = Common::ListenerFrontEnd<&TimeLineEventBehaviour::TriggerBehaviourPlayEvent>;
    using TriggerBehaviourPause =
        Common::ListenerFrontEnd<&TimeLineEventBehaviour::TriggerBehaviourPauseEvent>;
    using GuideBaseMove = Common::ListenerFrontEnd<&TimeLineEventBehaviour::GuideBaseMoveEvent>;
    using GraphStart = Common::ListenerFrontEnd<&TimeLineEventBehaviour::GraphStartEvent>;
    using GraphStop = Common::ListenerFrontEnd<&TimeLineEventBehaviour::GraphStopEvent>;
};

} // namespace Quarlow::G7::TimeLine

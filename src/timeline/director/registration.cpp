/*
 * Registers the hub component, the one director type that needs it here.
 */
#include "timeline/director/registration.h"

#include "timeline/director/time_line_event_behaviour.h"

namespace Quarlow::G7::TimeLine {

void RegisterDirectorTypes() {
    Engine::RegisterType<TimeLineEventBehaviour>();
}

} // namespace Quarlow::G7::TimeLine

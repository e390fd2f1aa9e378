/*
 * Registers the five event components of this folder with the engine. TouchEventBehaviour and
 * UserDataBehaviour, which EventTriggerHelper also uses, are not in this list.
 */
#include "ui/events/registration.h"

#include "ui/events/drop_event_behaviour.h"
#include "ui/events/link_click_behaviour.h"
#include "ui/events/update_event_behaviour.h"
#include "ui/events/value_changed_behaviour.h"
#include "ui/events/video_loader_behaviour.h"

namespace Quarlow::UI {

void RegisterEventTypes() {
    Engine::RegisterType<UpdateEventBehaviour, ValueChangedBehaviour, DropEventBehaviour, LinkClickBehaviour,
                         VideoLoaderBehaviour>();
}

} // namespace Quarlow::UI

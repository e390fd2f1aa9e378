/*
 * Gives scripts one class with four contact events, named after the component's own accessors.
 * Each goes through the shared binder with its front end as the template argument, so name and
 * front end must be paired correctly here.
 */
#include "lua/registry.h"
#include "timeline/contacts/event_trigger_helper.h"
#include "timeline/contacts/registration.h"

namespace Quarlow {

void BindContacts(Scripting::Registry& registry) {
    using Helper = G7::CourtYardScene::EventTriggerHelper;
    auto helper = registry.Class("Quarlow.G7.CourtYardScene.EventTriggerHelper");
    Common::BindBothListenerForms<Helper::CollisionEnter>(helper, "CollisionEnterEvent");
    Common::BindBothListenerForms<Helper::CollisionExit>(helper, "CollisionExitEvent");
    Common::BindBothListenerForms<Helper::TriggerEnter>(helper, "TriggerEnterEvent");
    Common::BindBothListenerForms<Helper::TriggerExit>(helper, "TriggerExitEvent");
}

} // namespace Quarlow

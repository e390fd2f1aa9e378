/*
 * Declares the component to the engine and supplies the fallback `ClearAllEvents`, which
 * `OnDestroy` also reaches, so a subclass without an override is logged with its object's path.
 */
#include "core/events/base_event_component.h"

#include "core/helpers/scene_object_helper.h"
#include "core/log/log.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow::Common {

Description<BaseEventComponent> BaseEventComponent::Describe() {
    return Engine::Declare<BaseEventComponent, Component>("Quarlow.Common.BaseEventComponent");
}

void BaseEventComponent::ClearAllEvents() {
    Log::LogErrorFormat("BaseEventComponent", "{0} ClearAllEvents ",
                        SceneObjectHelper::GetTransformPath(Owner()));
}

} // namespace Quarlow::Common

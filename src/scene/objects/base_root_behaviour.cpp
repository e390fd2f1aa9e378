/*
 * Hands the clean-up of a dying scene root to SceneObjectHelper, passing the owner as the top of
 * the tree.
 */
#include "scene/objects/base_root_behaviour.h"

#include "core/helpers/scene_object_helper.h"
#include "engine/scene/declaration.h"

namespace Quarlow {

Description<BaseRootBehaviour> BaseRootBehaviour::Describe() {
    return Engine::Declare<BaseRootBehaviour, Component>("Quarlow.BaseRootBehaviour");
}

void BaseRootBehaviour::OnDestroy() {
    Common::SceneObjectHelper::ClearAllEvents(Owner());
}

} // namespace Quarlow

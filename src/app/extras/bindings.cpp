/*
 * Registers the static tools that Lua scripts may call, and passes the registry on to the feedback
 * and image loader bindings.
 */
#include "app/extras/registration.h"
#include "app/extras/share_helper.h"
#include "app/extras/ui_back_manager.h"
#include "engine/scene/scene_object.h"
#include "lua/registry.h"

namespace Quarlow {

void BindTools(Scripting::Registry& registry) {
    registry.Class("Quarlow.ShareHelper")
        .Static<&ShareHelper::ShareImage>("ShareImage")
        .Static<&ShareHelper::ShareFile>("ShareFile");

    // Scripts find these functions by the quoted names, so renaming a C++ method is harmless to
    // them while changing a text is not.
    registry.Class("Quarlow.UIBackManager")
        .Static<&UIBackManager::Init>("Init")
        .Static<&UIBackManager::SetUIBackActive>("SetUIBackActive")
        .Static<&UIBackManager::SetState>("SetState")
        .Static<&UIBackManager::SwitchToNext>("SwitchToNext")
        .Static<&UIBackManager::SetUIModalBackColor>("SetUIModalBackColor");

    BindFeedback(registry);
    BindImageLoaders(registry);
}

} // namespace Quarlow

/*
 * Exposes three static functions of the language manager to scripts. Scripts see the quoted names,
 * so those must stay the same when a C++ function is renamed.
 */
#include "engine/scene/scene_object.h"
#include "lua/registry.h"
#include "ui/language/registration.h"
#include "ui/language/ui_language_manager.h"

namespace Quarlow {

void BindLanguage(Scripting::Registry& registry) {
    registry.Class("Quarlow.UILanguageManager")
        .Static<&UILanguageManager::SetLauguageRegionFlag>("SetLauguageRegionFlag")
        .Static<&UILanguageManager::SetLanguageAsset>("SetLanguageAsset")
        .Static<&UILanguageManager::SetFont>("SetFont");
}

} // namespace Quarlow

/*
 * Hands LanguageAsset and Localization to the engine's type registration in one call.
 */
#include "ui/language/registration.h"

#include "ui/language/language_asset.h"
#include "ui/language/localization.h"

namespace Quarlow {

void RegisterLanguageTypes() {
    Engine::RegisterType<LanguageAsset, Localization>();
}

} // namespace Quarlow

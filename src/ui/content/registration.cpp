/*
 * Registers this directory's components with the engine: the image loader, the hosts, and the
 * pieces that the hosts add by type.
 */
#include "ui/content/registration.h"

#include "ui/content/image_loader.h"
#include "ui/content/ui_effect_loader_behaviour.h"
#include "ui/content/ui_mesh.h"
#include "ui/content/ui_model.h"

namespace Quarlow::UI {

void RegisterContentTypes() {
    Engine::RegisterType<ImageLoader>();
    Engine::RegisterType<UIEffectLoaderBehaviour, UIMeshLoaderBehaviour, UIModelLoaderBehaviour>();
    Engine::RegisterType<UIEffect, UIMesh, UIModel>();
}

} // namespace Quarlow::UI

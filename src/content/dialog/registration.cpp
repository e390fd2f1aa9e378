/*
 * Registers the update dialog's component type with the engine.
 */
#include "content/dialog/registration.h"

#include "content/dialog/update_dialog.h"

namespace Quarlow::G7::Update {

void RegisterDialogTypes() {
    Engine::RegisterType<UpdateDialog>();
}

} // namespace Quarlow::G7::Update

/*
 * Passes each new contact of a shell to its catapult as the touched object, and drops it while no
 * catapult is set.
 */
#include "scene/traps/magic_shell.h"

#include "engine/physics/collider.h"
#include "engine/scene/declaration.h"
#include "scene/traps/catapult_viewer.h"

namespace Quarlow {

Description<MagicShell> MagicShell::Describe() {
    return Engine::Declare<MagicShell, Component>("Quarlow.MagicShell");
}

void MagicShell::OnTriggerBegin(Engine::Collider& other) {
    if (catapult_) {
        catapult_->OnShellTrigger(other.Owner());
    }
}

} // namespace Quarlow

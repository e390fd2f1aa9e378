/*
 * Registers the trap components with the engine in one call, among them `ChaseCollider`, which
 * `Chase` itself adds to its volumes.
 */
#include "scene/traps/registration.h"

#include "scene/traps/catapult_viewer.h"
#include "scene/traps/chase.h"
#include "scene/traps/magic_shell.h"
#include "scene/traps/patrol.h"
#include "scene/traps/trap_scene.h"

namespace Quarlow {

void RegisterTrapTypes() {
    using namespace G7::Scene;
    Engine::RegisterType<Patrol, Chase, ChaseCollider, CatapultViewer, MagicShell, TrapScene>();
}

} // namespace Quarlow

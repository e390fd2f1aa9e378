/*
 * Registers the editor's marker components with the engine in a single call, which new marker
 * types must join.
 */
#include "scene/maps/registration.h"

#include "scene/maps/editor_markers.h"

namespace Quarlow {

void RegisterMapTypes() {
    using namespace Editor::DungeonEditor;
    Engine::RegisterType<Runtime::TrapInfo, BuildTags::GroundQuad, BuildTags::GroundNotQuadLarge,
                         BuildTags::GroundNotQuad>();
}

} // namespace Quarlow

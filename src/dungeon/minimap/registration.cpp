/*
 * Registers the minimap's two component types with the engine in one call.
 */
#include "dungeon/minimap/registration.h"

#include "dungeon/minimap/mini_map.h"
#include "dungeon/minimap/tile.h"

namespace Quarlow {

void RegisterMiniMapTypes() {
    Engine::RegisterType<G7::Scene::MiniMap::MiniMap, G7::Scene::MiniMap::Tile>();
}

} // namespace Quarlow

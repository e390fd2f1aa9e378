/*
 * Lets scripts create a `TileInfo` and use its `Type` and `GroundType`, under the class name
 * registered here.
 */
#include "lua/registry.h"
#include "scene/maps/registration.h"
#include "scene/maps/tile_map_loader.h"

namespace Quarlow {

void BindMaps(Scripting::Registry& registry) {
    using G7::Scene::MapLoader::TileInfo;
    registry.Class<TileInfo>("Quarlow.G7.Scene.MapLoader.TileInfo")
        .Constructor<>()
        .Field<&TileInfo::Type>("Type")
        .Field<&TileInfo::GroundType>("GroundType");
}

} // namespace Quarlow

/*
 * Describes the cell coordinate as a record of row and column, and the tile component that holds
 * one as its single declared field.
 */
#include "dungeon/minimap/tile.h"

#include "engine/scene/declaration.h"

namespace Quarlow::G7::Scene::MiniMap {

Description<Coordinate> Coordinate::Describe() {
    return Engine::DeclareRecord<Coordinate>().Field("row", &Coordinate::row).Field("col", &Coordinate::col);
}

Description<Tile> Tile::Describe() {
    return Engine::Declare<Tile, Component>("Quarlow.G7.Scene.MiniMap.Tile")
        .Field("Coordinate", &Tile::coordinate);
}

} // namespace Quarlow::G7::Scene::MiniMap

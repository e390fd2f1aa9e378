#pragma once

#include "base/ordered_map.h"
#include "core/vocabulary.h"

#include <string>
#include <vector>

// What the decorators hand to the instantiators.

namespace Quarlow::G7::Scene::Map {

/// Template names by cell, in the order in which their objects are made.
using Placement = OrderedMap<Vector2Int, std::string>;
using GrassPlacement = OrderedMap<Vector2Int, std::vector<std::string>>;

struct TemplatePath {
    std::string bundle;
    std::string asset;
};

/// Where each template is stored, by its name.
using TemplatePaths = OrderedMap<std::string, TemplatePath>;

/// World offsets from a cell's centre, by wall shape code.
using TileOffsets = OrderedMap<int, Vector3>;

/// The tile of a corridor, which stands in for its shape code.
inline constexpr int kFloorTile = 5;
/// Tiles and shape codes run from 1 to this, with gaps.
inline constexpr int kLastTile = 17;

/// Holds the rooms, the ground tiles and all props but the monsters.
inline constexpr const char* kSceneObjectBundle = "sceneobjects.firstscene.prefabs.assetbundle";

} // namespace Quarlow::G7::Scene::Map

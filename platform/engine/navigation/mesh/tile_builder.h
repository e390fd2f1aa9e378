#pragma once

#include "engine/navigation/mesh/blocked_box.h"
#include "engine/navigation/mesh/ground.h"

#include <span>

class dtNavMesh;

namespace Engine {

/// Replaces one tile of the mesh by what is walkable of its ground, outside the boxes. These already include
/// the agent's radius. Raises `InvalidOperation` when the tile cannot be made.
///
/// Outlines follow the voxels exactly and corners stay square, so that a wall along an axis is perfectly
/// straight: walkers slide along walls by trying one axis at a time.
void RebuildTile(dtNavMesh& mesh, const Ground& ground, int tile, std::span<const BlockedBox> boxes);

} // namespace Engine

#pragma once

namespace Engine {

/// Lengths are in world units.
struct BakeSettings {
    /// The headroom that walkable ground needs.
    static constexpr float kAgentHeight = 1;
    /// The highest step that can be walked up.
    static constexpr float kAgentClimb = 0.2F;
    /// Degrees.
    static constexpr float kMaxSlope = 45;
    static constexpr float kVoxelHeight = 0.05F;

    /// How far the mesh keeps from walls and drops. From 0 to 32 voxels.
    float agentRadius = 0.05F;
    /// At least 0.001.
    float voxelSize = 0.03F;
    /// The side of a tile in voxels, from 8 to 128.
    int tileSize = 32;
};

} // namespace Engine

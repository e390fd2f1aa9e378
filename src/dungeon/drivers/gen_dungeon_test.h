#pragma once

#include "dungeon/drivers/dungeon_driver.h"

namespace Quarlow::G7::Scene {

/// The driver for an actor with a grid walker, which it keeps from crossing the edges of the ground tiles.
/// `restart` builds the new dungeon within the call; the old one goes at the end of the frame.
class GenDungeonTest final : public DungeonDriver {
public:
    static Description<GenDungeonTest> Describe();

    /// As `DungeonGenerator::RemoveEnemy`.
    static void RemoveEnemy(int x, int y) { removal_ = {x, y}; }

    /// The step rule, for neighbouring cells. A corridor leads to any cell that is not empty.
    bool can_walk_across(Vector2Int from, Vector2Int to) const;

private:
    const char* RoomBundle() const override { return "mapdata.firstscene.roomdata.assetbundle"; }
    Ref<SceneObject> TileRoot() const override { return root_; }
    Ref<SceneObject> PropRoot() const override { return root_; }
    Vector2Int& RemovalRequest() const override { return removal_; }
    void OnInstantiated(const Dungeon& dungeon) override;
    void Regenerate() override;

    /// Of a wall or a room cell.
    int get_tile_id(Vector2Int cell) const;

    static inline Vector2Int removal_;

    Ref<SceneObject> root_;
    Ref<SceneObject> camera_;
};

} // namespace Quarlow::G7::Scene

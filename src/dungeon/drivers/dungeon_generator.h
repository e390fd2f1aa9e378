#pragma once

#include "dungeon/drivers/dungeon_driver.h"

namespace Quarlow::G7::Scene {

/// The driver for a freely walking actor: after the last progress report it bakes a navigation mesh and puts
/// the actor on it. `restart` clears the scene, and the new dungeon comes in the fourth frame from then.
class DungeonGenerator final : public DungeonDriver {
public:
    static Description<DungeonGenerator> Describe();

    /// Destroys the monster on that cell in the next fixed step. A later request replaces this one, and
    /// (0, 0) is none.
    static void RemoveEnemy(int x, int y) { removal_ = {x, y}; }

    void OnFrame() override;

private:
    const char* RoomBundle() const override { return "mapdata.xml.firstscene.roomdata.assetbundle"; }
    Ref<SceneObject> TileRoot() const override { return tileRoot_; }
    Ref<SceneObject> PropRoot() const override { return propRoot_; }
    Vector2Int& RemovalRequest() const override { return removal_; }
    void OnAnnounced(const Dungeon& dungeon) override;
    void Regenerate() override;

    static inline Vector2Int removal_;

    Ref<SceneObject> tileRoot_;
    Ref<SceneObject> propRoot_;
    Ref<SceneObject> obstacleRoot_;
    /// The frames that a queued regeneration still waits.
    std::optional<int> regenerateIn_;
};

} // namespace Quarlow::G7::Scene

#pragma once

#include "dungeon/instantiation/instantiation.h"
#include "dungeon/layout/region.h"
#include "dungeon/layout/room.h"

#include <span>

namespace Quarlow::G7::Scene::Map::Instantiation {

/// Makes the tiles of corridors and walls, and the rooms with their doors opened. It loads nothing: the cache
/// must hold the ground tiles under their numbers, the rooms under their types, and the tiles of the doors.
class RoomInstantiation final : public Instantiation {
public:
    RoomInstantiation(Ref<SceneObject> root, const Generator::Region& region,
                      std::span<const Generator::Room> rooms)
        : Instantiation(root), region_(region), rooms_(rooms) {}

    void Instantiate() override;

private:
    void InstantiateFloor() const;
    void InstantiateRoom(const Generator::Room& room) const;

    const Generator::Region& region_;
    std::span<const Generator::Room> rooms_;
};

} // namespace Quarlow::G7::Scene::Map::Instantiation

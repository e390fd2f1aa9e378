/*
 * Turns a finished layout into scene objects in two passes: wall and corridor cells become single
 * tiles, then the rooms are placed whole at their least corners. The first pass skips the cells
 * that rooms occupy, which are left to the room objects. Within a room, the tiles listed for
 * replacement are destroyed before the new ones are set.
 */
#include "dungeon/instantiation/room_instantiation.h"

#include "base/format.h"
#include "engine/scene/content/instantiate.h"
#include "scene/maps/grid_space.h"

namespace Quarlow::G7::Scene::Map::Instantiation {
namespace {

using Generator::BlockingType;
using Generator::Room;

/// A little too large, so that no seam shows.
constexpr Vector3 kDoorTileScale{1.01F, 1, 1.01F};

std::optional<int> TileOf(const Generator::Region::CellType& cell) {
    switch (cell.Type) {
    case BlockingType::Blocking:
        return cell.Index;
    case BlockingType::Floor:
        return kFloorTile;
    case BlockingType::Empty:
    case BlockingType::Room:
        return std::nullopt;
    }
    throw ArgumentOutOfRange(Format("Type: {0} is no kind of cell", cell.Type));
}

void DestroyReplacedTiles(SceneObject& room, const Room::Tiles& replacements) {
    const Ref<SceneObject> ground = room.FindChild("Ground");
    // A room without a `Ground` child has its direct children searched instead.
    for (const Ref<SceneObject> tile : (ground ? *ground : room).Children()) {
        const Vector3 local = tile->GetTransform().LocalPosition();
        // The height is dropped and z is forced to zero or below, so tiles at local z 3 and -3 are
        // both looked up at -3.
        if (replacements.Contains(WorldToCell({local.x, 0, -std::abs(local.z)}))) {
            Destroy(tile);
        }
    }
}

} // namespace

void RoomInstantiation::Instantiate() {
    InstantiateFloor();
    for (const Room& room : rooms_) {
        InstantiateRoom(room);
    }
}

void RoomInstantiation::InstantiateFloor() const {
    for (int x = 0; x < region_.Width(); ++x) {
        for (int y = 0; y < region_.Height(); ++y) {
            if (const std::optional<int> tile = TileOf(region_.Get(x, y))) {
                Place(std::to_string(*tile), CellToWorld({x, y}));
            }
        }
    }
}

void RoomInstantiation::InstantiateRoom(const Room& room) const {
    const Ref<SceneObject> object = Place(room.Type, CellToWorld(room.Area.Min()));
    const Room::Tiles replacements = room.GetReplaceTiles();
    // Must come before the loop below: the new tiles are made with the same object and lie on the
    // same cells, so a later sweep could destroy them too.
    DestroyReplacedTiles(*object, replacements);
    for (const auto& [cell, name] : replacements) {
        // An empty name leaves the cell open: its old tile is gone and nothing takes its place.
        if (!name.empty()) {
            Transform& tile = Engine::Instantiate(Template(name), object)->GetTransform();
            tile.SetPosition(object->GetTransform().Position() + CellToWorld(cell));
            tile.SetLocalScale(kDoorTileScale);
        }
    }
}

} // namespace Quarlow::G7::Scene::Map::Instantiation

#pragma once

#include "base/enum_names.h"
#include "base/grid.h"
#include "base/math/rect.h"
#include "core/vocabulary.h"

namespace Quarlow::G7::Scene::Map::Generator {

enum class BlockingType {
    Empty,
    /// A wall beside a corridor.
    Blocking,
    /// A corridor, or the cell in front of a door.
    Floor,
    Room
};

constexpr auto EnumNames(BlockingType) {
    return Enumerators<BlockingType::Empty, BlockingType::Blocking, BlockingType::Floor,
                       BlockingType::Room>();
}

/// The grid of a generated dungeon. A position outside it raises `IndexOutOfRange`.
class Region {
public:
    struct CellType {
        int X = 0;
        int Y = 0;
        BlockingType Type = BlockingType::Empty;
        /// The room's ID in a room, the shape code in a wall (wall_shaping.h), else 0.
        int Index = 0;

        /// Whether an actor can stand here.
        bool IsWalkable() const { return Type == BlockingType::Floor || Type == BlockingType::Room; }
        /// Whether a corridor may pass here: it is no room cell and touches none, not even diagonally.
        bool IsWalkable(const Region& context) const;
    };

    Region() = default;
    Region(int width, int height);

    int Width() const { return area_.Width(); }
    int Height() const { return area_.Height(); }
    const Grid<CellType>& Area() const { return area_; }

    const CellType& Get(int x, int y) const { return area_(x, y); }
    const CellType& operator[](Vector2Int cell) const { return area_[cell]; }
    bool Inside(Vector2Int cell) const { return area_.Contains(cell); }
    bool Inside(int x, int y) const { return Inside({x, y}); }

    void Fill(int x, int y, BlockingType type, int index);
    void Fill(RectInt rectangle, BlockingType type, int index);
    /// Copies another grid to (x, y), sparing the floor and room cells of this one.
    void Fill(int x, int y, const Region& other);

    bool CanWalkAcross(Vector2Int /*from*/, Vector2Int /*to*/) const { return true; }

private:
    Grid<CellType> area_;
};

} // namespace Quarlow::G7::Scene::Map::Generator

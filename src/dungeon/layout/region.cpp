/*
 * Builds the cell grid and writes single cells, rectangles or whole grids into it.
 */
#include "dungeon/layout/region.h"

namespace Quarlow::G7::Scene::Map::Generator {

bool Region::CellType::IsWalkable(const Region& context) const {
    if (Type == BlockingType::Room) {
        return false;
    }
    // Inside is asked before Get, because a cell at the edge has neighbours outside the grid.
    for (int x = X - 1; x <= X + 1; ++x) {
        for (int y = Y - 1; y <= Y + 1; ++y) {
            if ((x != X || y != Y) && context.Inside(x, y) && context.Get(x, y).Type == BlockingType::Room) {
                return false;
            }
        }
    }
    return true;
}

Region::Region(int width, int height)
    : area_(Grid<CellType>::Generate(width, height, [](Vector2Int cell) {
          return CellType{cell.x, cell.y};
      })) {}

void Region::Fill(int x, int y, BlockingType type, int index) {
    area_(x, y) = {x, y, type, index};
}

void Region::Fill(RectInt rectangle, BlockingType type, int index) {
    // Both upper bounds are excluded, so an empty rectangle fills nothing.
    for (int x = rectangle.XMin(); x < rectangle.XMax(); ++x) {
        for (int y = rectangle.YMin(); y < rectangle.YMax(); ++y) {
            Fill(x, y, type, index);
        }
    }
}

void Region::Fill(int x, int y, const Region& other) {
    for (int i = 0; i < other.Width(); ++i) {
        for (int j = 0; j < other.Height(); ++j) {
            // A wall cell here gives way, even to an empty one of the other grid. The other grid
            // has to fit at (x, y), or Get raises partway through the copy.
            if (!Get(x + i, y + j).IsWalkable()) {
                Fill(x + i, y + j, other.Get(i, j).Type, other.Get(i, j).Index);
            }
        }
    }
}

} // namespace Quarlow::G7::Scene::Map::Generator

/*
 * Checks the grid path search and the priority queue in small, hand-traceable cases. Maps are
 * drawn as text and results are spelled as strings, so a whole path is compared at once. The tests
 * cover the boolean grid that finder and caller share, the general form with its own cells and
 * context, and the queue by itself.
 */
#include "scene/path_finding/a_star.h"

#include <gtest/gtest.h>

namespace Quarlow::G7::Scene::PathFinding {
namespace {

/// Rows of text, in which '#' blocks.
std::shared_ptr<Grid<bool>> MapOf(const std::vector<std::string>& rows) {
    // The width comes from the first row, so all rows must be equally long. True means walkable.
    return std::make_shared<Grid<bool>>(
        Grid<bool>::Generate(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()),
                             [&](Vector2Int at) { return rows[at.y][at.x] != '#'; }));
}

std::string Spell(const AStar::Result& result) {
    std::string text = result.found ? "found" : "short";
    for (const AStar::PathNode& node : result.path) {
        // Coordinates are joined without a separator, which stays readable only while both are
        // below 10.
        text += " " + std::to_string(node.X) + std::to_string(node.Y);
    }
    return text;
}

TEST(AStarTest, FindsWholeAndPartialPaths) {
    const struct {
        std::vector<std::string> rows;
        Vector2Int end;
        const char* expected;
    } cases[] = {
        {{".#.", ".#.", "..."}, {2, 0}, "found 00 01 02 12 22 21 20"},
        {{"#"}, {0, 0}, "found 00"},
        {{"#.."}, {2, 0}, "found 00 10 20"},
        {{".#."}, {2, 0}, "short"},
        {{"....#."}, {5, 0}, "short 00 10 20"},
    };
    for (const auto& [rows, end, expected] : cases) {
        AStar finder;
        finder.Load(MapOf(rows));
        EXPECT_EQ(Spell(finder.Search({0, 0}, end)), expected);
    }
}

TEST(AStarTest, SharesTheCallersGridAndChecksItsArguments) {
    AStar finder;
    EXPECT_THROW(finder.Search({0, 0}, {0, 0}), InvalidOperation);
    const auto map = MapOf({"...", "..."});
    finder.Load(map);
    EXPECT_EQ(Spell(finder.Search({0, 0}, {2, 0})), "found 00 10 20");
    (*map)(1, 0) = false;
    // The finder sees the cell closed through the caller's pointer without a new Load. The detour
    // takes four moves because there are no diagonal ones.
    EXPECT_EQ(Spell(finder.Search({0, 0}, {2, 0})), "found 00 01 11 21 20");
    EXPECT_THROW(finder.Search({0, 0}, {3, 0}), IndexOutOfRange);
}

struct OneWay {
    bool CanWalkAcross(Vector2Int from, Vector2Int to) const { return to.x > from.x; }
};

struct Cell {
    bool open = true;
    bool IsWalkable(const OneWay&) const { return open; }
};

TEST(AStarTest, AsksTheContextAndItsOwnCopiesOfTheCells) {
    SpatialAStar<Cell, OneWay> finder(Grid<Cell>(3, 1));
    std::vector<Cell> path;
    EXPECT_TRUE(finder.Search({0, 0}, {2, 0}, {}, path));
    EXPECT_FALSE(finder.Search({2, 0}, {0, 0}, {}, path));
    // Replaces the middle cell inside the finder, which closes the only way through a grid one
    // cell high.
    finder.Update(1, 0, {false});
    EXPECT_FALSE(finder.Search({0, 0}, {2, 0}, {}, path));
}

struct Item {
    int key;
    int Index = 0;
    bool operator<(const Item& other) const { return key < other.key; }
};

TEST(PriorityQueueTest, PopsInOrderAndUpdatesAlongTheArray) {
    std::vector<Item> items{{5}, {3}, {4}, {1}};
    PriorityQueue<Item> queue;
    for (Item& item : items) {
        queue.Push(item);
    }
    // Lowering 5 to 2 must move the item to just behind 1, and its new position is written back to
    // the caller's item.
    items[0].key = 2;
    queue.Update(items[0]);
    EXPECT_EQ(items[0].Index, 1);
    for (const int key : {1, 2, 3, 4}) {
        EXPECT_EQ(queue.Pop().key, key);
    }
    EXPECT_THROW(queue.Pop(), IndexOutOfRange);
}

} // namespace
} // namespace Quarlow::G7::Scene::PathFinding

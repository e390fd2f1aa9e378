/*
 * Tests the two graph steps that link rooms: a Delaunay triangulation of points and Prim's
 * spanning tree over weighted edges. Small inputs pin edge counts and errors, and random point
 * sets are checked against an exact circle test. Trees are compared as text, so the order of their
 * entries is tested too.
 */
#include "base/format.h"
#include "base/random.h"
#include "dungeon/layout/delaunay.h"
#include "dungeon/layout/prim.h"
#include "dungeon/layout/prim_program.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Quarlow::G7::Scene::Map {
namespace {

using namespace DelaunayTriangulation;
using namespace PrimAlgorithm;

TEST(DelaunayTest, SmallAndDegenerateInputs) {
    // Points on one line form no triangle and so have no edges. The square has its four sides and
    // one diagonal.
    const std::pair<std::vector<Vector2Int>, std::size_t> edgeCounts[] = {
        {{{3, 3}}, 0},
        {{{0, 0}, {5, 1}}, 0},
        {{{0, 0}, {4, 4}, {9, 9}}, 0},
        {{{0, 0}, {4, 0}, {0, 4}}, 3},
        {{{0, 0}, {10, 0}, {0, 10}, {10, 10}}, 5},
    };
    for (const auto& [points, count] : edgeCounts) {
        Delaunay delaunay;
        delaunay.Triangulate(points);
        EXPECT_EQ(delaunay.Edges().size(), count);
    }
    EXPECT_THROW(Delaunay().Triangulate({}), IndexOutOfRange);
    EXPECT_NO_THROW(Delaunay().Triangulate({{0, 0}, {2'000'000'000, 5}, {7, -2'000'000'000}}));
    // The circle has its centre at (2, 2) and a squared radius of 8, so (4, 4) lies right on it
    // and counts as contained.
    EXPECT_TRUE((Triangle{{0, 0}, {4, 0}, {0, 4}}).CircumCircleContains({4, 4}));
}

/// Exact, unlike the triangle's own test.
bool StrictlyInsideCircle(const Triangle& triangle, Vector2Int point) {
    const Vector2Int a = triangle.Point1 - point;
    const Vector2Int b = triangle.Point2 - point;
    const Vector2Int c = triangle.Point3 - point;
    const auto cross = [](Vector2Int u, Vector2Int v) { return std::int64_t{u.x} * v.y - u.y * v.x; };
    const auto squared = [](Vector2Int v) { return v.x * v.x + v.y * v.y; };
    // The sign of the first factor depends on the winding of the triangle, and the second factor
    // cancels that. For (0, 0), (4, 0), (0, 4), the point (1, 1) gives 96 * 16, inside, and (4, 4)
    // gives 0, not strictly inside.
    return (squared(a) * cross(b, c) + squared(b) * cross(c, a) + squared(c) * cross(a, b)) *
               cross(b - a, c - a) >
           0;
}

TEST(DelaunayTest, EveryCircleIsEmpty) {
    Random random(1);
    for (int round = 0; round < 200; ++round) {
        std::vector<Vector2Int> points;
        for (int i = 0; i < 12; ++i) {
            // Each x stays in a band of its own, five wide, so no two points coincide.
            points.push_back({i * 5 + random.Next(4), random.Next(60)});
        }
        Delaunay delaunay;
        EXPECT_GE(delaunay.Triangulate(points).size(), 9U);
        for (const Triangle& triangle : delaunay.Triangles()) {
            EXPECT_TRUE(std::ranges::none_of(
                points, [&](Vector2Int p) { return StrictlyInsideCircle(triangle, p); }));
        }
    }
}

std::string SpanningTree(Graph<int> graph, std::initializer_list<std::array<int, 3>> edges) {
    for (const auto& [a, b, weight] : edges) {
        GraphController::Controller::SetEdge(graph, a, b, weight);
    }
    Prim<int>::Tree tree;
    // The graph is a copy owned by this call. Growth starts at vertex 0, so a graph without it
    // fails.
    Prim<int>::prim(graph, graph.FindVertex(0), tree);
    std::string text;
    for (const auto& [child, parent] : tree) {
        text += Format("{0} => {1}; ", child->Context, parent->Context);
    }
    return text;
}

TEST(PrimTest, EntriesKeepTheirFirstPlaceAndEveryComponentGrowsATree) {
    std::ostringstream example;
    Program::Main(example);
    // 5 stands before 6 although its parent is 6: an entry keeps its first place when a lighter
    // edge replaces its parent.
    EXPECT_EQ(example.str(), "1 => 0\n2 => 0\n3 => 0\n4 => 2\n5 => 6\n6 => 3\n");
    // The repeated edge adds no second entry, and 2 and 3, cut off from 0, still get a tree.
    EXPECT_EQ(SpanningTree({0, 1, 2, 3}, {{0, 1, 1}, {0, 1, 1}, {2, 3, 1}}), "1 => 0; 2 => 3; ");
    EXPECT_THROW(SpanningTree({0}, {{0, 1, 1}}), KeyNotFound);
    EXPECT_THROW(SpanningTree({1}, {}), ArgumentNull);
}

} // namespace
} // namespace Quarlow::G7::Scene::Map

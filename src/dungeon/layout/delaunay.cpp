/*
 * Triangulates points by starting from one huge triangle around them and inserting them one by
 * one; an insertion replaces the triangles whose circumcircle holds the point. Triangles that
 * touch the huge one's corners are then dropped, and the sides of the rest are gathered as edges.
 * The lists are not cleared at the start, so one object serves one run.
 */
#include "dungeon/layout/delaunay.h"

#include "base/math/scalar.h"

#include <algorithm>

namespace Quarlow::G7::Scene::Map::DelaunayTriangulation {
namespace {

/// A point for 32-bit arithmetic that wraps: the corners of the enclosing triangle lie far out.
struct Wrapping {
    // Unsigned, since overflow of signed integers is undefined in C++, while this wraps modulo
    // 2^32. `ToFloat` reads the result back as signed, so 3 - 5 still gives -2.
    Wrapping(int x, int y) : x(static_cast<std::uint32_t>(x)), y(static_cast<std::uint32_t>(y)) {}

    std::uint32_t x;
    std::uint32_t y;
};

float ToFloat(std::uint32_t wrapped) {
    return static_cast<float>(static_cast<std::int32_t>(wrapped));
}

/// The x of the circumcentre; with the axes exchanged, its y. Infinite or NaN for corners on one line.
float CentreX(Wrapping a, Wrapping b, Wrapping c) {
    const auto squared = [](Wrapping point) { return ToFloat(point.x * point.x + point.y * point.y); };
    const float numerator =
        squared(a) * ToFloat(c.y - b.y) + squared(b) * ToFloat(a.y - c.y) + squared(c) * ToFloat(b.y - a.y);
    // Corners (0, 0), (4, 0) and (0, 2) give -32 / -8 * 0.5 = 2, and with the axes exchanged 16 /
    // 8 * 0.5 = 1, so the centre is (2, 1).
    return numerator / ToFloat(a.x * (c.y - b.y) + b.x * (a.y - c.y) + c.x * (b.y - a.y)) * 0.5F;
}

Triangle EnclosingTriangle(const std::vector<Vector2Int>& vertices) {
    Vector2 min = ToVector2(At(vertices, 0));
    Vector2 max = min;
    for (const Vector2Int vertex : vertices) {
        const Vector2 point = ToVector2(vertex);
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    const float extent = std::max(max.x - min.x, max.y - min.y);
    const Vector2 middle = (min + max) * 0.5F;
    const auto corner = [&](float dx, float dy) {
        return Vector2Int{TruncateToInt(middle.x + dx * extent), TruncateToInt(middle.y + dy * extent)};
    };
    // Points spanning (0, 0) to (10, 6) have extent 10 and middle (5, 3), which gives (-195, -7),
    // (5, 203) and (205, -7). For a single point the extent is 0 and the three corners fall on it.
    return {corner(-20, -1), corner(0, 20), corner(20, -1)};
}

} // namespace

bool Triangle::CircumCircleContains(Vector2Int point) const {
    const Vector2 centre{CentreX({Point1.x, Point1.y}, {Point2.x, Point2.y}, {Point3.x, Point3.y}),
                         CentreX({Point1.y, Point1.x}, {Point2.y, Point2.x}, {Point3.y, Point3.x})};
    // A NaN centre makes the comparison false, so `Insert` keeps such a triangle.
    return (ToVector2(point) - centre).Magnitude() <= (ToVector2(Point1) - centre).Magnitude();
}

const std::vector<Triangle>& Delaunay::Triangulate(std::vector<Vector2Int> vertices) {
    vertices_ = std::move(vertices);
    const Triangle enclosing = EnclosingTriangle(vertices_);
    triangles_.push_back(enclosing);
    for (const Vector2Int vertex : vertices_) {
        Insert(vertex);
    }
    std::erase_if(triangles_, [&](const Triangle& triangle) {
        return triangle.ContainsVertex(enclosing.Point1) || triangle.ContainsVertex(enclosing.Point2) ||
               triangle.ContainsVertex(enclosing.Point3);
    });

    for (const Triangle& triangle : triangles_) {
        for (const Edge& edge : triangle.Edges()) {
            if (std::ranges::count(edges_, edge) == 0) {
                edges_.push_back(edge);
            }
        }
    }
    return triangles_;
}

/// Removes the triangles whose circle holds the vertex, and joins the rim of the hole to it.
void Delaunay::Insert(Vector2Int vertex) {
    std::vector<Edge> holeEdges;
    std::vector<Triangle> kept;
    for (const Triangle& triangle : triangles_) {
        if (triangle.CircumCircleContains(vertex)) {
            std::ranges::copy(triangle.Edges(), std::back_inserter(holeEdges));
        } else {
            kept.push_back(triangle);
        }
    }
    for (const Edge& edge : holeEdges) {
        // A side shared by two removed triangles is listed twice and lies inside the hole; one
        // listed once is on the rim. Two removed neighbours list six sides, four of which form new
        // triangles with the vertex.
        if (std::ranges::count(holeEdges, edge) == 1) {
            kept.push_back({edge.Point1, edge.Point2, vertex});
        }
    }
    triangles_ = std::move(kept);
}

} // namespace Quarlow::G7::Scene::Map::DelaunayTriangulation

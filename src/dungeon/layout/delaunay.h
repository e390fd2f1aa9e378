#pragma once

#include "core/vocabulary.h"

#include <array>
#include <vector>

namespace Quarlow::G7::Scene::Map::DelaunayTriangulation {

struct Edge {
    Vector2Int Point1;
    Vector2Int Point2;

    /// In either direction.
    bool operator==(const Edge& other) const {
        return (Point1 == other.Point1 && Point2 == other.Point2) ||
               (Point1 == other.Point2 && Point2 == other.Point1);
    }
};

struct Triangle {
    Vector2Int Point1;
    Vector2Int Point2;
    Vector2Int Point3;

    std::array<Edge, 3> Edges() const { return {{{Point1, Point2}, {Point2, Point3}, {Point3, Point1}}}; }
    bool ContainsVertex(Vector2Int point) const {
        return point == Point1 || point == Point2 || point == Point3;
    }
    /// A point on the circle counts as inside. Computed in single precision.
    bool CircumCircleContains(Vector2Int point) const;

    /// In any order of the corners.
    bool operator==(const Triangle& other) const {
        return other.ContainsVertex(Point1) && other.ContainsVertex(Point2) && other.ContainsVertex(Point3);
    }
};

/// One Bowyer-Watson triangulation. It is quadratic, and meant for a point per room.
class Delaunay {
public:
    /// Fewer than three points, or points on one line, give nothing. None at all raises `IndexOutOfRange`.
    const std::vector<Triangle>& Triangulate(std::vector<Vector2Int> vertices);

    const std::vector<Vector2Int>& Vertices() const { return vertices_; }
    const std::vector<Triangle>& Triangles() const { return triangles_; }
    /// Each once, in the order of the triangles.
    const std::vector<Edge>& Edges() const { return edges_; }

private:
    void Insert(Vector2Int vertex);

    std::vector<Vector2Int> vertices_;
    std::vector<Triangle> triangles_;
    std::vector<Edge> edges_;
};

} // namespace Quarlow::G7::Scene::Map::DelaunayTriangulation

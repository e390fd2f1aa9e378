#include "engine/graphics/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Engine {
namespace {

using Polygon = std::vector<ClipVertex>;

/// Positions snap to this many steps a pixel, so that the coverage test is exact.
constexpr std::int64_t kSteps = 256;

constexpr std::array<Vector4, 6> kViewPlanes{
    {{1, 0, 0, 1}, {-1, 0, 0, 1}, {0, 1, 0, 1}, {0, -1, 0, 1}, {0, 0, 1, 1}, {0, 0, -1, 1}}};

Polygon ClipAgainst(const Polygon& polygon, Vector4 plane) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const ClipVertex& from = polygon[i];
        const ClipVertex& to = polygon[(i + 1) % polygon.size()];
        const bool fromInside = Dot(plane, from.position) >= 0;
        if (fromInside) {
            kept.push_back(from);
        }
        if (fromInside != (Dot(plane, to.position) >= 0)) {
            // Always from the inside out, so that both quads of a shared edge find the same point.
            const ClipVertex& in = fromInside ? from : to;
            const ClipVertex& out = fromInside ? to : from;
            const float t = Dot(plane, in.position) / (Dot(plane, in.position) - Dot(plane, out.position));
            kept.push_back({LerpUnclamped(in.position, out.position, t), LerpUnclamped(in.uv, out.uv, t)});
        }
    }
    return kept;
}

bool CanProject(const ClipVertex& vertex) {
    const auto [x, y, z, w] = vertex.position;
    return w > 0 && std::isfinite(x + y + z + w + vertex.uv.x + vertex.uv.y);
}

struct PixelVertex {
    /// In steps.
    std::int64_t x;
    std::int64_t y;
    /// Divided by w, which makes them linear across the image.
    double u;
    double v;
    double one;
};

PixelVertex Project(const ClipVertex& vertex, const Image& target) {
    const double w = vertex.position.w;
    const auto snap = [w](double clip, int size) {
        return std::llround(std::clamp((clip / w + 1) / 2, 0.0, 1.0) * size * kSteps);
    };
    return {snap(vertex.position.x, target.Width()), snap(vertex.position.y, target.Height()),
            vertex.uv.x / w, vertex.uv.y / w, 1 / w};
}

/// An edge of a counter-clockwise triangle.
class Edge {
public:
    Edge(const PixelVertex& from, const PixelVertex& to)
        : x_(from.x), y_(from.y), dx_(to.x - from.x), dy_(to.y - from.y) {}

    /// Twice the area between the edge and the point; positive on the inside.
    std::int64_t Side(std::int64_t x, std::int64_t y) const { return dx_ * (y - y_) - dy_ * (x - x_); }
    /// A point right on the edge belongs to one of the two triangles that share it.
    bool Covers(std::int64_t side) const {
        return side > 0 || (side == 0 && (dy_ < 0 || (dy_ == 0 && dx_ > 0)));
    }

private:
    std::int64_t x_;
    std::int64_t y_;
    std::int64_t dx_;
    std::int64_t dy_;
};

constexpr Color Premultiplied(Color c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
}

/// Colours are premultiplied from here on, so that transparent pixels lend their neighbours no colour.
Color Texel(const Brush& brush, int x, int y) {
    const Image& image = *brush.texture;
    const std::size_t row = Wrap(y, image.Height(), brush.wrapMode);
    return Premultiplied(
        ToColor(image.Pixels()[row * image.Width() + Wrap(x, image.Width(), brush.wrapMode)]));
}

Color Sample(const Brush& brush, double u, double v) {
    // Far enough from the limits of an integer to leave room for a neighbour.
    constexpr double kLimit = 1e9;
    const double x = std::clamp(u * brush.texture->Width(), -kLimit, kLimit);
    const double y = std::clamp(v * brush.texture->Height(), -kLimit, kLimit);
    if (brush.filterMode == FilterMode::Point) {
        return Texel(brush, FloorToInt(x), FloorToInt(y));
    }
    const int left = FloorToInt(x - 0.5);
    const int bottom = FloorToInt(y - 0.5);
    const auto row = [&](int at) {
        return LerpUnclamped(Texel(brush, left, at), Texel(brush, left + 1, at),
                             static_cast<float>(x - 0.5 - left));
    };
    return LerpUnclamped(row(bottom), row(bottom + 1), static_cast<float>(y - 0.5 - bottom));
}

void Blend(Color32& pixel, Color source) {
    if (source.a > 0) {
        const Color sum = source + Premultiplied(ToColor(pixel)) * (1 - source.a);
        pixel = ToColor32({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a});
    }
}

/// The pixels from the first up to, but without, the second may have their centre between the coordinates.
std::pair<int, int> PixelRange(std::initializer_list<std::int64_t> steps) {
    const auto [least, greatest] = std::minmax(steps);
    return {static_cast<int>(least / kSteps), static_cast<int>((greatest + kSteps - 1) / kSteps)};
}

void FillTriangle(Image& target, const PixelVertex& a, PixelVertex b, PixelVertex c, const Brush& brush) {
    if (Edge(a, b).Side(c.x, c.y) < 0) {
        std::swap(b, c);
    }
    const Edge facingA(b, c);
    const Edge facingB(c, a);
    const Edge facingC(a, b);
    const Color tint = Premultiplied(brush.color.WithAlpha(Clamp01(brush.color.a)));
    const auto [left, right] = PixelRange({a.x, b.x, c.x});
    const auto [bottom, top] = PixelRange({a.y, b.y, c.y});

    for (int y = bottom; y < top; ++y) {
        Color32* row = &target.At(0, y);
        for (int x = left; x < right; ++x) {
            const std::int64_t centerX = x * kSteps + kSteps / 2;
            const std::int64_t centerY = y * kSteps + kSteps / 2;
            const std::int64_t ofA = facingA.Side(centerX, centerY);
            const std::int64_t ofB = facingB.Side(centerX, centerY);
            const std::int64_t ofC = facingC.Side(centerX, centerY);
            if (!facingA.Covers(ofA) || !facingB.Covers(ofB) || !facingC.Covers(ofC)) {
                continue;
            }
            const auto mix = [&](double PixelVertex::*value) {
                return ofA * a.*value + ofB * b.*value + ofC * c.*value;
            };
            const double one = mix(&PixelVertex::one);
            Blend(row[x], brush.texture
                              ? tint * Sample(brush, mix(&PixelVertex::u) / one, mix(&PixelVertex::v) / one)
                              : tint);
        }
    }
}

} // namespace

void Rasterise(Image& target, const std::array<ClipVertex, 4>& quad, const Brush& brush) {
    Polygon polygon(quad.begin(), quad.end());
    for (const Vector4 plane : kViewPlanes) {
        polygon = ClipAgainst(polygon, plane);
    }
    if (!std::ranges::all_of(polygon, CanProject)) {
        return;
    }
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        FillTriangle(target, Project(polygon[0], target), Project(polygon[i - 1], target),
                     Project(polygon[i], target), brush);
    }
}

} // namespace Engine

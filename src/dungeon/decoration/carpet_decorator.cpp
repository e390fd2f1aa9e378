/*
 * Covers floor cells with flat pieces of several sizes, chosen at random. It first lists, for each
 * floor cell, the kinds that would lie wholly on floor from there. One pass over those cells lays
 * pieces by density, and a second draws cells at random to reach the minimum number. Both take the
 * first kind that keeps its distance from what is laid, and the result maps least corners to
 * names.
 */
#include "dungeon/decoration/carpet_decorator.h"

#include "core/helpers/extension_methods.h"
#include "dungeon/layout/packer.h"
#include "engine/scene/system/application.h"

namespace Quarlow::G7::Scene::Map::Decorator {
namespace {

struct Kind {
    const char* name;
    /// In cells.
    Vector2Int size;
};

constexpr Kind kCarpets[] = {
    {"firstscene_map_road_01", {5, 1}}, {"firstscene_map_road_02", {1, 5}},
    {"firstscene_map_road_03", {1, 1}}, {"firstscene_map_road_04", {3, 1}},
    {"firstscene_map_tile_02", {3, 3}}, {"firstscene_map_tile_05", {2, 3}},
    {"firstscene_map_tile_06", {2, 2}}, {"firstscene_map_tile_07", {1, 1}},
};

struct Piece {
    const char* name;
    RectInt area;
};

/// The pieces that fit at one cell, in the order of trying. The smallest always do.
using Candidate = std::vector<Piece>;

bool IsFloor(const Region::CellType& cell) {
    return cell.Type == Generator::BlockingType::Floor;
}

bool LiesOnFloor(const Region& region, RectInt area) {
    // The least corner is a floor cell already, so testing the opposite one is enough to keep the
    // area inside the region. An area of 3 by 3 at (4, 4) ends at cell (6, 6). The test comes
    // first, so that no cell outside is read.
    return region.Inside(area.Max() - Vector2Int::One()) &&
           CellsWhere(region, area, std::not_fn(IsFloor)).empty();
}

std::vector<Candidate> candidate_points(const Region& region) {
    std::vector<Candidate> candidates;
    for (const Vector2Int cell : CellsWhere(region, IsFloor)) {
        Candidate& candidate = candidates.emplace_back();
        for (const auto& [name, size] : kCarpets) {
            if (const RectInt area{cell.x, cell.y, size.x, size.y}; LiesOnFloor(region, area)) {
                candidate.push_back({name, area});
            }
        }
        // Without this, the kinds would be tried in table order, and the long road would win
        // wherever it fits. The shuffle is not given `random_`, so that generator alone does not
        // settle a layout.
        Common::ExtensionMethods::Shuffle(candidate);
    }
    return candidates;
}

std::optional<Piece> FirstThatFits(const Candidate& candidate, std::span<const Piece> laid, int minDistance) {
    for (const Piece& piece : candidate) {
        const auto tooClose = [&](const Piece& other) {
            return Generator::Packer::overlap(piece.area, other.area, minDistance);
        };
        if (std::ranges::none_of(laid, tooClose)) {
            return piece;
        }
    }
    return std::nullopt;
}

/// A candidate at whose cell no piece starts; null when there is none.
const Candidate* PickFree(std::span<const Candidate> candidates, std::span<const Piece> laid,
                          Random& random) {
    // Each laid piece starts at a cell of its own, so while there are fewer pieces than candidates
    // a free cell exists and the drawing can end. The condition also keeps `PickOne` from an empty
    // list.
    while (laid.size() < candidates.size()) {
        const Candidate& candidate = PickOne(candidates, random);
        // A candidate's pieces share their least corner, and a 1 by 1 piece fits on any floor
        // cell, so `front` exists and gives the cell.
        const Vector2Int cell = candidate.front().area.Min();
        if (std::ranges::none_of(laid, [cell](const Piece& piece) { return piece.area.Min() == cell; })) {
            return &candidate;
        }
    }
    return nullptr;
}

} // namespace

// The region is kept by reference and must outlive the decorator.
CarpetDecorator::CarpetDecorator(const Region& region)
    : region_(region), random_(Engine::Application::NextSeed()) {}

Placement CarpetDecorator::place_carpet(int density, int minNum, int minDistance) {
    const std::vector<Candidate> candidates = candidate_points(region_);
    std::vector<Piece> pieces;
    for (const Candidate& candidate : candidates) {
        if (PassesDensity(density, random_)) {
            if (const std::optional<Piece> piece = FirstThatFits(candidate, pieces, minDistance)) {
                pieces.push_back(*piece);
            }
        }
    }
    // The function looks at `laid`, since `pieces` has been moved from. It returns nothing when
    // each floor cell already starts a piece, or when no kind fits at the cell drawn.
    pieces = TopUp(std::move(pieces), minNum, Failures::InARow, [&](std::span<const Piece> laid) {
        const Candidate* candidate = PickFree(candidates, laid, random_);
        return candidate ? FirstThatFits(*candidate, laid, minDistance) : std::nullopt;
    });

    Placement carpets;
    for (const auto& [name, area] : pieces) {
        carpets.Add(area.Min(), name);
    }
    return carpets;
}

TemplatePaths CarpetDecorator::GetTemplatePaths() {
    TemplatePaths paths;
    AddTemplatePaths(paths, kCarpets);
    return paths;
}

TileOffsets CarpetDecorator::get_tile_offset() {
    TileOffsets offsets;
    // Codes start at 1, and each gets the same offset.
    for (int code = 1; code <= kLastTile; ++code) {
        offsets.Add(code, {0, 0, 0.02F});
    }
    return offsets;
}

} // namespace Quarlow::G7::Scene::Map::Decorator

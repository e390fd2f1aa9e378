#pragma once

#include "dungeon/decoration/scattering.h"

namespace Quarlow::G7::Scene::Map::Decorator {

struct GrassSettings {
    /// The least and the greatest size of a patch, in cells.
    Vector2Int MinGrassBlockSize;
    Vector2Int MaxGrassBlockSize;
    /// The number of patches.
    int TotalDensity = 0;
    /// A patch gets n grasses for each of its cells: n is drawn between the last two, and raised to the
    /// first.
    int MinGrassNumInUnitBlock = 0;
    int MinGrassNumInTile = 0;
    /// No cell gets more than this and one. Above 9, grasses of a cell may share a depth.
    int MaxGrassNumInTile = 0;
};

/// Scatters patches of grass and mushrooms that do not overlap over corridors and walls.
class GrassDecorator {
public:
    GrassDecorator(const Region& region, const GrassSettings& settings);
    /// With other special grasses, of which one comes after every three to ten plain ones.
    GrassDecorator(const Region& region, const GrassSettings& settings,
                   std::span<const WeightedName> special);

    /// A new placement each time, with as many of the patches as there is room for. Raises
    /// `ArgumentOutOfRange` when `MinGrassNumInTile` exceeds its maximum by more than one.
    GrassPlacement get_grass_list();
    TemplatePaths GetTemplatePaths() const;

private:
    std::vector<RectInt> candidate_areas() const;
    std::optional<RectInt> LargestPatchAt(Vector2Int origin) const;
    std::vector<RectInt> select_random_area(std::span<const RectInt> candidates, int num);
    void fill_area(RectInt patch, GrassPlacement& grass);
    const char* NextName();

    const Region& region_;
    GrassSettings settings_;
    std::span<const WeightedName> special_;
    Random random_;
    /// Plain grasses since the last special one.
    int plainRun_ = 0;
};

} // namespace Quarlow::G7::Scene::Map::Decorator

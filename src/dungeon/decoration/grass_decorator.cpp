/*
 * Grows grass in rectangular patches. An outdoor cell that can be the low corner of a large enough
 * rectangle gives one candidate; patches are drawn from the candidates, shrunk at random and kept
 * if they overlap none taken before. Each patch then spreads its grasses over its outdoor cells.
 * The count of plain grasses runs on from patch to patch, so the names of one placement form a
 * single sequence.
 */
#include "dungeon/decoration/grass_decorator.h"

#include "core/helpers/extension_methods.h"
#include "engine/scene/system/application.h"

namespace Quarlow::G7::Scene::Map::Decorator {
namespace {

constexpr WeightedName kPlainGrass[] = {{"firstscene_map_grass_01", 50}, {"firstscene_map_grass_02", 50}};

// The weights add up to 85, so the first entry comes up in 25 of 100 draws rather than 10.
constexpr WeightedName kSpecialGrass[] = {
    {"firstscene_map_grass_03", 10}, {"firstscene_map_grass_05", 15}, {"firstscene_map_grass_08", 10},
    {"firstscene_map_grass_11", 15}, {"firstscene_map_grass_12", 20}, {"firstscene_map_mashroom_02", 15},
};

constexpr int kMinPlainRun = 3;
constexpr int kMaxPlainRun = 10;

} // namespace

GrassDecorator::GrassDecorator(const Region& region, const GrassSettings& settings)
    : GrassDecorator(region, settings, kSpecialGrass) {}

// `special` is kept as a view, so the table must outlive the decorator.
GrassDecorator::GrassDecorator(const Region& region, const GrassSettings& settings,
                               std::span<const WeightedName> special)
    : region_(region), settings_(settings), special_(special), random_(Engine::Application::NextSeed()) {}

GrassPlacement GrassDecorator::get_grass_list() {
    GrassPlacement grass;
    plainRun_ = 0;
    for (const RectInt patch : select_random_area(candidate_areas(), settings_.TotalDensity)) {
        fill_area(patch, grass);
    }
    return grass;
}

TemplatePaths GrassDecorator::GetTemplatePaths() const {
    TemplatePaths paths;
    AddTemplatePaths(paths, kPlainGrass);
    AddTemplatePaths(paths, special_);
    return paths;
}

std::vector<RectInt> GrassDecorator::candidate_areas() const {
    std::vector<RectInt> candidates;
    for (const Vector2Int origin : CellsWhere(region_, IsOutdoors)) {
        if (const std::optional<RectInt> patch = LargestPatchAt(origin)) {
            candidates.push_back(*patch);
        }
    }
    return candidates;
}

/// Only far corners are probed, so the patch may hold cells on which nothing grows.
std::optional<RectInt> GrassDecorator::LargestPatchAt(Vector2Int origin) const {
    const Vector2Int least = settings_.MinGrassBlockSize;
    // The probed corner must lie inside the region: in a width of 10, an origin at x = 7 leaves dx
    // at most 2.
    const int maxWidth = std::min(settings_.MaxGrassBlockSize.x, region_.Width() - 1 - origin.x);
    const int maxHeight = std::min(settings_.MaxGrassBlockSize.y, region_.Height() - 1 - origin.y);
    RectInt patch{origin.x, origin.y, 0, 0};
    // Width and height may come from different columns: with a least size of 2 x 2, a run of 4
    // cells at dx = 2 and one of 2 at dx = 3 give a patch of 3 x 4.
    for (int dx = 1; dx <= maxWidth; ++dx) {
        for (int dy = 1; dy <= maxHeight && IsOutdoors(region_.Get(origin.x + dx, origin.y + dy)); ++dy) {
            if (dx >= least.x && dy >= least.y) {
                patch.width = dx;
                patch.height = std::max(patch.height, dy);
            }
        }
    }
    return patch.width > 0 ? std::optional(patch) : std::nullopt;
}

std::vector<RectInt> GrassDecorator::select_random_area(std::span<const RectInt> candidates, int num) {
    if (candidates.empty()) {
        return {};
    }
    return TopUp<RectInt>({}, num, Failures::All, [&](std::span<const RectInt> selected) {
        RectInt patch = PickOne(candidates, random_);
        patch.width = random_.Range(settings_.MinGrassBlockSize.x, patch.width + 1);
        patch.height = random_.Range(settings_.MinGrassBlockSize.y, patch.height + 1);
        const auto overlaps = [patch](RectInt other) {
            return Common::ExtensionMethods::Overlap(patch, other);
        };
        return std::ranges::none_of(selected, overlaps) ? std::optional(patch) : std::nullopt;
    });
}

void GrassDecorator::fill_area(RectInt patch, GrassPlacement& grass) {
    const int perCell = std::max(random_.Range(settings_.MinGrassNumInTile, settings_.MaxGrassNumInTile + 1),
                                 settings_.MinGrassNumInUnitBlock);
    const std::vector<Vector2Int> cells = CellsWhere(region_, patch, IsOutdoors);
    // The patch shrinks towards its outdoor origin, so `cells` is not empty when there is an
    // attempt. An attempt that hits a full cell is lost: 3 per cell on 4 x 2 make 24 attempts,
    // perhaps fewer grasses.
    for (auto attempts = std::int64_t{perCell} * patch.width * patch.height; attempts > 0; --attempts) {
        std::vector<std::string>& names = grass[PickOne(cells, random_)];
        if (std::ssize(names) <= settings_.MaxGrassNumInTile) {
            names.emplace_back(NextName());
        }
    }
}

const char* GrassDecorator::NextName() {
    // A run below 3 gives a plain grass without a draw, 3 to 9 tosses a coin, and 10 forces a
    // special one.
    const bool special = plainRun_ >= kMaxPlainRun || (plainRun_ >= kMinPlainRun && random_.Next(2) == 0);
    plainRun_ = special ? 0 : plainRun_ + 1;
    return pick_random_item(special ? special_ : kPlainGrass, random_);
}

} // namespace Quarlow::G7::Scene::Map::Decorator

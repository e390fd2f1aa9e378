/*
 * Turns placements into objects in three ways: on the cell's centre, shifted by the cell's shape,
 * or scattered over its ground. Each constructor fills the shared template cache, so that
 * `Instantiate` finds the names it places. Placements and regions are held by reference and read
 * only then.
 */
#include "dungeon/instantiation/prop_instantiation.h"

#include "dungeon/instantiation/offset_range.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/system/application.h"
#include "scene/maps/grid_space.h"

#include <bitset>

namespace Quarlow::G7::Scene::Map::Instantiation {
namespace {

using Steps = std::bitset<OffsetRange::kSteps>;

/// Once all are used they are all free again.
int TakeUnusedStep(Steps& used, Random& random) {
    // Without this the loop below would never end once all ten steps are used. An eleventh grass
    // thus starts a new round and may share a depth with an earlier one.
    if (used.all()) {
        used.reset();
    }
    std::size_t step = 0;
    do {
        // Draws again until a free step comes up; with nine used, only the tenth ends the loop.
        step = static_cast<std::size_t>(random.Next(OffsetRange::kSteps));
    } while (used[step]);
    used.set(step);
    return static_cast<int>(step);
}

} // namespace

FixedPosInstantiation::FixedPosInstantiation(Ref<SceneObject> root, const Placement& props,
                                             const TemplatePaths& paths)
    : Instantiation(root), props_(props) {
    LoadTemplates(paths);
}

void FixedPosInstantiation::Instantiate() {
    for (const auto& [cell, name] : props_) {
        objects_.push_back(Place(name, CellToWorld(cell)));
    }
}

FixedOffsetInstantiation::FixedOffsetInstantiation(Ref<SceneObject> root, const Placement& props,
                                                   const TemplatePaths& paths,
                                                   const Generator::Region& region, TileOffsets offsets)
    : Instantiation(root), props_(props), region_(region), offsets_(std::move(offsets)) {
    LoadTemplates(paths);
}

void FixedOffsetInstantiation::Instantiate() {
    for (const auto& [cell, name] : props_) {
        // A corridor cell has no wall shape, so the floor tile's number, 5, picks its offset.
        // `offsets_` therefore needs an entry for 5 wherever a prop stands on a corridor.
        const int code =
            region_[cell].Type == Generator::BlockingType::Floor ? kFloorTile : region_[cell].Index;
        Place(name, CellToWorld(cell) + offsets_.At(code));
    }
}

RandomOffsetInstantiation::RandomOffsetInstantiation(Ref<SceneObject> root, const Generator::Region& region,
                                                     const GrassPlacement& grassList,
                                                     const TemplatePaths& paths, Depths depths)
    : Instantiation(root), grassList_(grassList), region_(region), depths_(depths),
      random_(Engine::Application::NextSeed()) {
    LoadTemplates(paths);
}

void RandomOffsetInstantiation::Instantiate() {
    for (const auto& [cell, names] : grassList_) {
        // Raises for an index outside the shape table, so grass belongs on walls and corridors
        // only.
        const OffsetRange range = OffsetRange::Of(region_[cell].Index);
        // Made anew for each cell, as depths need to differ only within one.
        Steps usedDepths;
        for (const std::string& name : names) {
            const int across = random_.Next(OffsetRange::kSteps);
            const int depth = depths_ == Depths::Distinct ? TakeUnusedStep(usedDepths, random_)
                                                          : random_.Next(OffsetRange::kSteps);
            // Steps run from 0 to 9, so the far edge is never reached. In a corridor, across 0 and
            // depth 5 give the middle of the left edge.
            Place(name, CellToWorld(cell) + range.At(across, depth));
        }
    }
}

} // namespace Quarlow::G7::Scene::Map::Instantiation

#pragma once

#include "base/random.h"
#include "dungeon/instantiation/instantiation.h"
#include "dungeon/layout/region.h"

// The instantiators of the decorators' placements. Each loads its templates when it is made.

namespace Quarlow::G7::Scene::Map::Instantiation {

/// Puts each prop on its cell's centre.
class FixedPosInstantiation final : public Instantiation {
public:
    FixedPosInstantiation(Ref<SceneObject> root, const Placement& props, const TemplatePaths& paths);

    void Instantiate() override;
    /// The objects made, in the placement's order.
    const std::vector<Ref<SceneObject>>& Props() const { return objects_; }

private:
    const Placement& props_;
    std::vector<Ref<SceneObject>> objects_;
};

/// Shifts each prop by the offset for its cell's shape.
class FixedOffsetInstantiation final : public Instantiation {
public:
    FixedOffsetInstantiation(Ref<SceneObject> root, const Placement& props, const TemplatePaths& paths,
                             const Generator::Region& region, TileOffsets offsets);

    void Instantiate() override;

private:
    const Placement& props_;
    const Generator::Region& region_;
    TileOffsets offsets_;
};

/// Scatters the grasses of each cell over it.
class RandomOffsetInstantiation final : public Instantiation {
public:
    /// Whether each of a cell's first ten grasses gets a depth of its own, so that they sort without flicker.
    enum class Depths { Distinct, MayRepeat };

    RandomOffsetInstantiation(Ref<SceneObject> root, const Generator::Region& region,
                              const GrassPlacement& grassList, const TemplatePaths& paths,
                              Depths depths = Depths::Distinct);

    void Instantiate() override;

private:
    const GrassPlacement& grassList_;
    const Generator::Region& region_;
    Depths depths_;
    Random random_;
};

} // namespace Quarlow::G7::Scene::Map::Instantiation

#pragma once

#include "dungeon/decoration/scattering.h"
#include "scene/maps/event_map.h"

namespace Quarlow::G7::Scene::Map::Decorator {

/// Puts monsters on the walkable cells outside the rooms, so far apart that no cell lies beside two.
class MonsterDecorator {
public:
    /// In `blockingMap`, which must outlive it, true is walkable.
    MonsterDecorator(const Region& region, const Grid<bool>& blockingMap);

    /// Where `minNum` do not fit, there are fewer.
    const Placement& place_monsters(int density, int minNum);
    /// Tells the scripts of one battle for each monster. Its cell stays walkable.
    void decorate_blocking() const;
    /// Puts the event that starts a battle on the four cells around each monster.
    void decorate_interactive(EventMap& events) const;

    static TemplatePaths GetTemplatePaths();

private:
    const Region& region_;
    const Grid<bool>& blockingMap_;
    Random random_;
    Placement monsters_;
};

} // namespace Quarlow::G7::Scene::Map::Decorator

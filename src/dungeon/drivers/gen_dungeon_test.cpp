/*
 * Gives a grid walker its start, its map of walkable cells and a rule for each step. The walker
 * calls back into `can_walk_across`, which reads the current layout and compares the tiles of both
 * cells, so the rule follows each new dungeon.
 */
#include "dungeon/drivers/gen_dungeon_test.h"

#include "dungeon/actor/walking_test.h"
#include "dungeon/drivers/tile_steps.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"
#include "render/scene/camera_raycast.h"

namespace Quarlow::G7::Scene {

using Map::Generator::BlockingType;
using Map::Generator::Region;

Description<GenDungeonTest> GenDungeonTest::Describe() {
    return Engine::Declare<GenDungeonTest, DungeonDriver>("Quarlow.G7.Scene.GenDungeonTest")
        .Field("Root", &GenDungeonTest::root_)
        .Field("Camera", &GenDungeonTest::camera_);
}

bool GenDungeonTest::can_walk_across(Vector2Int from, Vector2Int to) const {
    const Region& area = Layout().Area();
    const auto either = [&](BlockingType type) { return area[from].Type == type || area[to].Type == type; };
    // The bounds are tested first, since `either` reads both cells.
    if (!area.Inside(from) || !area.Inside(to) || either(BlockingType::Empty)) {
        return false;
    }
    // From tile 1 to tile 2, a step of (1, 0) passes and (-1, 0) is refused, as 2 is not among
    // those behind 1.
    return either(BlockingType::Floor) || TilesAllowStep(get_tile_id(from), get_tile_id(to), to - from);
}

int GenDungeonTest::get_tile_id(Vector2Int cell) const {
    const Region::CellType& content = Layout().Area()[cell];
    if (content.Type == BlockingType::Blocking) {
        return content.Index;
    }
    // A cell without a tile becomes `kNoTile`, which refuses the step.
    return TileIdOf(Rooms().TileAt(At(Layout().Rooms(), content.Index), cell).value_or(""));
}

void GenDungeonTest::OnInstantiated(const Dungeon& dungeon) {
    WalkingTest& walker = *Actor().GetComponent<WalkingTest>();
    // The walker may call after the driver is gone, and is then refused.
    walker.CanWalkAcrossDelegate = [self = Ref(this)](Vector2Int from, Vector2Int to) {
        return self && self->can_walk_across(from, to);
    };
    Actor().GetTransform().SetPosition(dungeon.start);
    walker.Init(dungeon.blockingMap);
}

void GenDungeonTest::Regenerate() {
    camera_->GetComponent<Render::OcclusionTransparent::CameraRaycast>()->Clear();
    // Precedes the generation, whose new objects hang under the same root.
    DestroyChildren(*root_);
    generate_predefined();
}

} // namespace Quarlow::G7::Scene

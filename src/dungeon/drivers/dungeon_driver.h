#pragma once

#include "dungeon/actor/effect_marker.h"
#include "dungeon/decoration/grass_decorator.h"
#include "dungeon/drivers/room_library.h"
#include "engine/scene/scene_object.h"
#include "scene/maps/event_map.h"

namespace Quarlow::G7::Scene {

/// A dungeon scene's settings. The layout generator and the decorators say what each means. What a generation
/// costs follows the counts and sizes, so each has a bound, and loading or copying settings past one raises
/// `ArgumentOutOfRange`, naming the setting and the bound. Densities are percentages, which cost nothing.
///
/// A map's size is also bound by what a navigation mesh carries (`CustomNavMeshBuilder::CarriesMap`), for
/// either driver, so that no later step refuses a dungeon that its settings accept.
struct DungeonSettings : Map::Decorator::GrassSettings {
    /// Sizes and distances in cells: a map's side.
    static constexpr int kMaxCells = 2048;
    /// A grass patch's side, whose square each cell of the map probes.
    static constexpr int kMaxPatchSide = 16;
    /// Grasses on a cell.
    static constexpr int kMaxPerCell = 20;
    /// Grass patches, and the least number of trees, carpets and monsters, each drawn against all the others.
    static constexpr int kMaxCount = 1000;

    void CheckBounds() const;
    /// Raises `ArgumentOutOfRange` for a map that a navigation mesh cannot carry, naming where its size came
    /// from: `Width` and `Height`, or the rooms when both are 0.
    void CheckMapSize(Vector2Int cells) const;

    int Width = 0;
    int Height = 0;
    int MinInterval = 0;
    int TreeDensity = 0;
    int MinTreeNum = 0;
    int MinTreeDistance = 0;
    int CarpetDensity = 0;
    int MinCarpetNum = 0;
    int MinCarpetDistance = 0;
    int MonsterDensity = 0;
    int MinMonsterNum = 0;
};

/// Generates a random dungeon in its third frame, all at once, and tells the scripts how far it has come, of
/// the battles and of the jump point. A subclass makes the dungeon walkable. Main thread only.
///
/// A generation that raises destroys the objects that it made. The first is then tried again every frame,
/// since a random layout may succeed where the last failed, unless its rooms make a map too large to carry,
/// which no layout changes.
class DungeonDriver : public Component, public DungeonSettings {
public:
    static Description<DungeonDriver> Describe();

    /// Builds a dungeon of all the rooms that it was ever given, and leaves an earlier one standing.
    void generate(const RoomConfig& config);
    /// Replaces the dungeon. Does nothing before the first one stands, or from inside a generation.
    void restart();

    /// That of the last generation that came so far. Raises `InvalidOperation` before.
    const Map::Generator::Generator& Layout() const;
    /// Writes the grid and the rooms, as text, to "dungeon_map.txt" in the external data folder.
    void DumpMap() const;

    void OnFrame() override;
    void OnFixedStep() override;

protected:
    /// What a generation has made, for the subclass to go on with.
    struct Dungeon {
        /// True is walkable.
        Grid<bool> blockingMap;
        std::vector<Vector2Int> trees;
        Vector3 start;
    };

    void generate_predefined();
    const RoomLibrary& Rooms() const { return rooms_; }
    SceneObject& Actor() const { return *actor_; }
    /// At the end of the frame.
    static void DestroyChildren(const SceneObject& parent);

private:
    virtual const char* RoomBundle() const = 0;
    virtual Ref<SceneObject> TileRoot() const = 0;
    virtual Ref<SceneObject> PropRoot() const = 0;
    /// The cell of the monster that is to go, and zero for none. Each subclass has one for all its instances.
    virtual Vector2Int& RemovalRequest() const = 0;
    /// All objects stand; the jump point and the last progress report follow.
    virtual void OnInstantiated(const Dungeon& /*dungeon*/) {}
    /// The scripts have had the last progress report.
    virtual void OnAnnounced(const Dungeon& /*dungeon*/) {}
    virtual void Regenerate() = 0;

    /// After loading or copying.
    void CheckSettings() { CheckBounds(); }
    void Build(const RoomConfig& config);
    void AddGrass();
    void AddTree(Dungeon& dungeon);
    void AddCarpet();
    Map::EventMap AddMonster(const Dungeon& dungeon);
    void gen_jumppoint(const Dungeon& dungeon);
    std::vector<Ref<SceneObject>> RootChildren() const;

    Ref<SceneObject> actor_;
    RoomLibrary rooms_;
    std::optional<Map::Generator::Generator> layout_;
    /// Others may destroy them.
    std::vector<Ref<SceneObject>> monsters_;
    EffectMarker jumpPointEffect_{"Temp_JumpPoint"};
    int idleFrames_ = 0;
    bool generated_ = false;
    bool generating_ = false;
    /// The rooms make a map too large, so nothing is retried.
    bool refused_ = false;
};

} // namespace Quarlow::G7::Scene

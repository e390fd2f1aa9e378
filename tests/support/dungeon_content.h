/*
 * Makes the text of a small set of dungeon bundles, a scene and a mini map, all in memory. Bundles
 * returns file names and contents by bundle name, and fills them through AddRoom, which writes a
 * block map, a tile map and an object template for each room. The pieces refer to one another by
 * name, such as the door post in a room's map and its template in the object bundle, so a name
 * changed in one place must change in the others. Scene and MiniMapFiles stand apart from the
 * bundles and can be used without them.
 */
#pragma once

#include "base/format.h"
#include "base/math/vector.h"

#include <map>
#include <string>
#include <vector>

/// The least content that docs/content/dungeons.md asks for. The package must name the layer "Tile".
namespace Testing::DungeonContent {

using Base::Format;
using Base::Vector2Int;
using Files = std::map<std::string, std::string>;

// Also written into each door's TileType, before the semicolon; the name after it is that of a
// template in this bundle.
inline const std::string kObjects = "sceneobjects.firstscene.prefabs.assetbundle";
inline const std::string kRooms = "mapdata.xml.firstscene.roomdata.assetbundle";

// The second coordinate of a cell is written as z: {2, 3} becomes <x>2</x><z>3</z>.
inline std::string Cell(Vector2Int cell) {
    return Format("<x>{0}</x><z>{1}</z>", cell.x, cell.y);
}

/// A map of one region, whose text `describe(cell)` gives cell by cell.
template <class Describe>
std::string MapFile(std::string_view root, std::string_view name, Vector2Int size, Describe describe) {
    std::string content;
    // Column by column: all of x = 0 comes first. `describe` runs exactly once for each cell,
    // which AddRoom relies on to collect its tiles.
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            content += describe(Vector2Int{x, y});
        }
    }
    // The size goes in twice, for the map and for its region, and the region starts at cell 0, 0,
    // so that the one region covers the whole map.
    return Format("<{0}><Name>{1}</Name>{2}<Region>{2}<Position>{3}</Position>{4}</Region></{0}>", root, name,
                  Format("<Size><width>{0}</width><height>{1}</height></Size>", size.x, size.y), Cell({}),
                  content);
}

inline std::string Blocked(Vector2Int cell) {
    return R"(<Point Type="true">)" + Cell(cell) + "</Point>";
}

inline std::string GroundTile(std::string_view name, Vector2Int cell = {}) {
    // A cell is 0.4 wide in x and 0.56 deep in z, the size of the cell mesh in Bundles, so
    // neighbours touch. Rows run towards negative z: cell {2, 3} lies at about 0.8, 0, -1.68. The
    // doubled brace is Format's escape for a single one; the second literal does not pass through
    // Format and needs none.
    return Format(R"({{"name": "{0}", "position": [{1}, 0, {2}], )", name, cell.x * 0.4, cell.y * -0.56) +
           R"("layer": "Tile", "components": {"Engine.MeshFilter": {"mesh": "cell"}}})";
}

/// Walled, with a door in the middle of each side.
inline std::string RoomCell(Vector2Int cell, Vector2Int size) {
    // Rows are tested before columns, so a corner counts as north or south. Inner cells fall
    // through to "E", but return before it is used.
    const char* side = cell.y == 0 ? "N" : cell.y == size.y - 1 ? "S" : cell.x == 0 ? "W" : "E";
    const bool alongX = cell.y == 0 || cell.y == size.y - 1;
    // Inner cells add nothing to the block map.
    if (!alongX && cell.x != 0 && cell.x != size.x - 1) {
        return "";
    }
    // The division rounds down. A room of 7 by 12 has its doors at {3, 0}, {3, 11}, {0, 6} and {6,
    // 6}, and every other cell of its edge is blocked.
    if (alongX ? cell.x != size.x / 2 : cell.y != size.y / 2) {
        return Blocked(cell);
    }
    // The corner is the next cell along the wall, itself a blocked one: the north door of a 7 by
    // 12 room has its centre at 3, 0 and its corner at 4, 0.
    return Format(
        R"(<Door Direction="{0}"><Center>{1}</Center><Corners TileType="{2};door_post_07">{3}</Corners></Door>)",
        side, Cell(cell), kObjects, Cell(cell + (alongX ? Vector2Int{1, 0} : Vector2Int{0, 1})));
}

// Adds to both maps under names that begin with `name`; a second call with the same name replaces
// the first one's files.
inline void AddRoom(const std::string& name, Vector2Int size, Files& maps, Files& objects) {
    maps[name + "_block.xml"] =
        MapFile("BlockingMapType", name, size, [size](Vector2Int cell) { return RoomCell(cell, size); });
    // Filled by the callback below while MapFile walks the cells, so the template can only be
    // written after that call.
    std::string tiles;
    maps[name + "_tile.xml"] = MapFile("TileMapType", name, size, [&](Vector2Int cell) {
        tiles += (tiles.empty() ? "" : ",") + GroundTile("own", cell);
        // The path tile, but for one without a number.
        return Format("<Point><Position>{0}</Position><Type>{1}</Type></Point>", Cell(cell),
                      cell == Vector2Int{2, 2} ? "well" : "paving_05");
    });
    objects[name + ".template.json"] = R"({"children": [{"name": "Ground", "children": [)" + tiles + "]}]}";
}

inline std::map<std::string, Files> Bundles() {
    Files maps;
    // The mesh is a flat rectangle of two triangles around the origin, 0.4 by 0.56. GroundTile
    // names it "cell".
    Files objects{{"door_post_07.template.json", GroundTile("door_post_07")},
                  {"cell.mesh.json", R"({"triangles": [0, 1, 2, 0, 2, 3],
                      "vertices": [[-0.2, 0, -0.28], [-0.2, 0, 0.28], [0.2, 0, 0.28], [0.2, 0, -0.28]]})"}};
    // A second room of 7 by 7, beside the one numbered 1 from the loop.
    AddRoom("firstscene_7x7_2", {7, 7}, maps, objects);
    for (const Vector2Int size : {Vector2Int{7, 7}, {7, 12}, {8, 10}, {10, 8}, {12, 7}, {15, 9}}) {
        AddRoom(Format("firstscene_{0}x{1}_1", size.x, size.y), size, maps, objects);
    }
    // The numbers have gaps, so nothing may assume that a kind runs from 1 without a break.
    const std::map<std::string, std::vector<int>> kinds{
        {"ground", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17}},
        {"grass", {1, 2, 3, 5, 8, 11, 12}},
        {"mashroom", {1, 2}},
        {"tree", {1, 2, 3, 4, 5, 6, 7}},
        {"stone", {1}},
        {"wall", {5, 6, 7, 8}},
        {"road", {1, 2, 3, 4}},
        {"tile", {2, 5, 6, 7}}};
    for (const auto& [kind, numbers] : kinds) {
        for (const int number : numbers) {
            // The number is padded to two digits, as in firstscene_map_wall_05.
            const std::string name = Format("firstscene_map_{0}_{1:00}", kind, number);
            // Only ground templates carry a mesh and the "Tile" layer; the others are empty
            // objects that merely exist to be loaded.
            objects[name + ".template.json"] = kind == "ground" ? GroundTile(name) : "{}";
        }
    }
    // The same room maps go under two bundle names, as separate copies.
    return {{kObjects, objects},
            {kRooms, maps},
            {"mapdata.firstscene.roomdata.assetbundle", maps},
            {"characters.battletestc.prefabs.assetbundle", {{"Mon_Shitouren.template.json", "{}"}}},
            {"effects.particles.prefabs.assetbundle",
             {{"Temp_JumpPoint.template.json", "{}"}, {"UI_TX_Prefab_Click.template.json", "{}"}}}};
}

// Members without the braces around them, and without a comma at the end: Scene splices them in as
// the last members of the generator.
inline const std::string kSettings = R"("MinInterval": 4, "Actor": "/Actor",
    "MinGrassBlockSize": [1, 1], "MaxGrassBlockSize": [3, 3], "TotalDensity": 10,
    "MinGrassNumInUnitBlock": 1, "MinGrassNumInTile": 1, "MaxGrassNumInTile": 4,
    "TreeDensity": 5, "MinTreeNum": 10, "MinTreeDistance": 3,
    "CarpetDensity": 5, "MinCarpetNum": 5, "MinCarpetDistance": 1, "MonsterDensity": 0, "MinMonsterNum": 4)";

/// `type` is that of the two directions.
inline std::string Animator(const std::string& type) {
    return R"("Engine.Animator": {"controller": {"layers": [{"states": [{"name": "Idle"}]}], "parameters": [
        {"name": "running", "type": "Bool"}, {"name": "dirx", "type": ")" +
           type + R"("}, {"name": "diry", "type": ")" + type + R"("}]}})";
}

/// With a `DungeonGenerator` on the object "Driver".
inline std::string Scene() {
    // Paths with a leading slash name the root objects listed here. The generator and the nav mesh
    // builder share "/Obstacles", so renaming that object means changing both.
    return R"({"objects": [
        {"name": "Driver", "components": {"Quarlow.G7.Scene.DungeonGenerator": {
            "TileRoot": "/Tiles", "PropRoot": "/Props", "ObstacleRoot": "/Obstacles", )" +
           kSettings + R"(}}},
        {"name": "Tiles", "components": {
            "Quarlow.G7.Scene.CustomNavMeshBuilder": {"Root": ".", "ObstacleRoot": "/Obstacles"}}},
        {"name": "Props"}, {"name": "Obstacles"},
        {"name": "Actor", "components": {"Quarlow.G7.Scene.FreeWalking": {"Speed": 8},
                                         "Quarlow.G7.Scene.InteractiveTest": {}, )" +
           Animator("Float") + "}}]}";
}

inline std::string MiniMapTemplate() {
    std::string inner;
    std::string outer;
    // Gives the lists "in0" to "in14" and "out0" to "out14", the sprite names that MiniMapFiles
    // writes; the two counts must stay equal.
    for (int i = 0; i < 15; ++i) {
        inner += Format(R"({0}"in{1}")", i > 0 ? "," : "", i);
        outer += Format(R"({0}"out{1}")", i > 0 ? "," : "", i);
    }
    return R"({"components": {"Engine.RectTransform": {}, "Quarlow.G7.Scene.MiniMap.MiniMap": {
            "containerRoot": "Container", "staticRoot": "Picture", "actorTransform": "Container/Player",
            "dynamicRoot": "Container/Fog", "dynamicVisibleRoot": "Container/Clear", "objectTemplate": "@marker",
            "navImageRootTransform": "Container", "navImageTemplate": "@marker",
            "groundTileSprites": [)" +
           inner + R"(], "outGroundTileSprites": [)" + outer + R"(]}},
        "children": [
            {"name": "Picture", "components": {"Engine.RectTransform": {}}},
            {"name": "Container", "components": {"Engine.RectTransform": {}}, "children": [
                {"name": "Fog"}, {"name": "Clear"}, {"name": "Player", "components": {"Engine.UIImage": {}}}]}]})";
}

/// The templates "minimap" and "marker" and their sprites. Tile sprite n is 2 by 2 pixels: its green is n,
/// its blue 255 in the outer set, and its red 255 in the upper left pixel alone.
inline Files MiniMapFiles() {
    Files files{{"minimap.template.json", MiniMapTemplate()},
                {"marker.template.json", R"({"components": {"Engine.UIImage": {}}})"}};
    // The first 15 rounds make the inner set, the rest the outer one. Round 17 gives "out2" with
    // the rest "02FF": its upper left pixel is #FF02FF and the other three are #0002FF.
    for (int i = 0; i < 30; ++i) {
        const std::string name = Format("{0}{1}", i < 15 ? "in" : "out", i % 15);
        const std::string rest = Format("{0:X2}{1}", i % 15, i < 15 ? "00" : "FF");
        files[name + ".texture.json"] = Format(
            R"({{"filterMode": "Point", "image": [["#FF{0}", "#00{0}"], ["#00{0}", "#00{0}"]]}})", rest);
        files[name + ".sprite.json"] = R"({"texture": ")" + name + R"("})";
    }
    return files;
}

} // namespace Testing::DungeonContent

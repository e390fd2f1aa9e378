#pragma once

#include <optional>
#include <string>
#include <vector>

/// The records of the XML map documents, with members named as the XML items; docs/content/maps.md shows the
/// format. A missing element is absent, or an empty list. Integers stay text until a loader needs them.
namespace Quarlow::G7::Scene {

using IntegerText = std::optional<std::string>;

struct SizeType {
    IntegerText width;
    IntegerText height;
};

/// The map cell is (x, z); y is a height.
struct PositionType {
    IntegerText x;
    float y = 0;
    IntegerText z;
};

struct RegionRefType {
    std::optional<PositionType> Position;
    std::optional<std::string> name;
};

/// What the maps that are made of regions have in common.
template <class RegionType>
struct RegionMapType {
    std::optional<std::string> Name;
    std::optional<SizeType> Size;
    std::vector<RegionType> Region;
    std::vector<RegionRefType> RegionRef;
};

/// What their regions have in common.
struct RegionHeader {
    std::optional<SizeType> Size;
    std::optional<PositionType> Position;
    std::string name;
};

template <class PointType>
struct PointRegionType : RegionHeader {
    std::vector<PointType> Point;
    std::string defaultType;
};

struct BlockingPointType : PositionType {
    /// True when the cell blocks walking.
    bool Type = false;
};

struct DoorPointType : PositionType {
    /// The tile that the cell gets when the door is opened.
    std::optional<std::string> TileType;
};

/// In the order of `Room::Direction`.
enum class BlockingRegionDoorTypeDirection { N, E, W, S };

struct BlockingRegionDoorType {
    std::optional<DoorPointType> Center;
    std::vector<DoorPointType> Corners;
    BlockingRegionDoorTypeDirection Direction = BlockingRegionDoorTypeDirection::N;
};

struct BlockingRegionType : RegionHeader {
    std::vector<BlockingPointType> Point;
    std::vector<BlockingRegionDoorType> Door;
    bool defaultType = false;
};

struct TilePointType {
    std::optional<PositionType> Position;
    /// The tile's name, whose last two characters are its number.
    std::optional<std::string> Type;
    IntegerText GroundType;
};

using TileRegionType = PointRegionType<TilePointType>;

struct TrapType {
    std::optional<PositionType> Position;
    IntegerText Type;
    IntegerText ID;
    IntegerText GroundType;
};

struct TrapRegionType : RegionHeader {
    std::vector<TrapType> Trap;
    std::string defaultType;
};

struct InteractivePointType {
    std::optional<PositionType> Position;
    /// An interaction event's id.
    std::optional<std::string> Type;
};

struct PropPointTypePropOffset {
    float xOffset = 0;
    float yOffset = 0;
};

struct PropPointTypeProp {
    std::optional<std::string> Type;
    std::optional<PropPointTypePropOffset> Offset;
    std::optional<std::string> Name;
};

struct PropPointType {
    std::optional<PositionType> Position;
    std::vector<PropPointTypeProp> Prop;
};

using PropRegionType = PointRegionType<PropPointType>;

using BlockingMapType = RegionMapType<BlockingRegionType>;
using TileMapType = RegionMapType<TileRegionType>;
using TrapMapType = RegionMapType<TrapRegionType>;
using PropMapType = RegionMapType<PropRegionType>;
using RandomItemMapType = RegionMapType<TileRegionType>;

struct InteractiveMapType {
    std::optional<std::string> Name;
    std::optional<SizeType> Size;
    std::vector<InteractivePointType> Point;
};

/// The editor's combined document, whose root element is "Map". Only it has props and random items.
struct MapType {
    std::optional<BlockingMapType> BlockingMap;
    std::optional<TileMapType> TileMap;
    std::optional<TrapMapType> TrapMap;
    std::optional<PropMapType> PropMap;
    std::optional<InteractiveMapType> InteractiveMap;
    std::optional<RandomItemMapType> RandomItemMap;
};

} // namespace Quarlow::G7::Scene

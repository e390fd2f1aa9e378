/*
 * Parses XML with pugixml and copies it into the map records. `ReadMapXml` checks the root element
 * and wraps it in an `Element`, whose `As` picks the `Read` overload for the record. That overload
 * names the record's items, and `Child` calls `As` or `Read` again for each nested element, so the
 * recursion follows the shape of the records. Items are looked up by name, so an element that no
 * `Read` names is passed over, and a new record member stays at its default until its `Read` names
 * it.
 */
#include "scene/maps/map_xml.h"

#include "base/format.h"
#include "base/parse.h"
#include "base/text.h"
#include "core/vocabulary.h"

#include <pugixml.hpp>

#include <algorithm>

namespace Quarlow::G7::Scene {
namespace {

/// Fills records from one element.
class Element {
public:
    explicit Element(pugi::xml_node node) : node_(node) {}

    template <class Value>
    Value As() const {
        // Value-initialized, so whatever the element lacks keeps the record's default.
        Value value{};
        Read(value);
        return value;
    }

private:
    template <class Value>
    void Child(const char* name, std::optional<Value>& value) const {
        // Takes the first child of that name. An element that is there but empty still fills the
        // optional, for example with an empty string, and so differs from a missing one.
        if (const pugi::xml_node child = node_.child(name)) {
            value = Element(child).As<Value>();
        }
    }

    template <class Value>
    void Child(const char* name, std::vector<Value>& values) const {
        // Collects the direct children of that name in document order, with no wrapping element
        // around the list. None at all leaves the list empty.
        for (const pugi::xml_node child : node_.children(name)) {
            values.push_back(Element(child).As<Value>());
        }
    }

    void Child(const char* name, float& number) const {
        // A missing element leaves the number as it was, which is 0 for a new record; one that is
        // there must hold a number.
        if (const pugi::xml_node child = node_.child(name)) {
            Element(child).Read(number);
        }
    }

    // Serves both plain and optional strings: a missing attribute leaves the first empty and the
    // second absent.
    template <class Text>
    void Attribute(const char* name, Text& text) const {
        if (const pugi::xml_attribute attribute = node_.attribute(name)) {
            text = attribute.value();
        }
    }

    /// The position of the attribute's value among the choices, or 0 when it is missing.
    int Choice(const char* name, std::initializer_list<std::string_view> choices) const {
        const pugi::xml_attribute attribute = node_.attribute(name);
        // Blanks around the value are ignored, but case counts. A missing attribute takes the
        // first choice, so the order of the choices also sets the default.
        const auto found = attribute ? std::ranges::find(choices, Trim(attribute.value())) : choices.begin();
        if (found == choices.end()) {
            throw FormatError(Format("{0:q} is no {1} of <{2}>", attribute.value(), name, node_.name()));
        }
        return static_cast<int>(found - choices.begin());
    }

    // The true spellings stand at the odd positions: "true" is 1 and "1" is 3, while "false", "0"
    // and a missing attribute give 0, 2 and 0.
    bool Flag(const char* name) const { return Choice(name, {"false", "true", "0", "1"}) % 2 == 1; }

    // Kept as written, blanks included; integers too pass through here as text.
    void Read(std::string& text) const { text = node_.text().get(); }

    void Read(float& number) const {
        const std::string_view text = Trim(node_.text().get());
        // The spellings that XML Schema has for infinities and not-a-number are left to pugixml's
        // conversion; other text goes to the stricter `Parse`.
        const bool special = text == "INF" || text == "-INF" || text == "NaN";
        number = special ? node_.text().as_float() : Parse<float>(text);
    }

    void Read(SizeType& size) const {
        Child("width", size.width);
        Child("height", size.height);
    }

    void Read(PositionType& position) const {
        Child("x", position.x);
        Child("y", position.y);
        Child("z", position.z);
    }

    void Read(RegionRefType& reference) const {
        Child("Position", reference.Position);
        Attribute("name", reference.name);
    }

    template <class RegionType>
    void Read(RegionMapType<RegionType>& map) const {
        Child("Name", map.Name);
        Child("Size", map.Size);
        Child("Region", map.Region);
        Child("RegionRef", map.RegionRef);
    }

    void ReadHeader(RegionHeader& region) const {
        Child("Size", region.Size);
        Child("Position", region.Position);
        Attribute("name", region.name);
    }

    void Read(BlockingRegionType& region) const {
        ReadHeader(region);
        Child("Point", region.Point);
        Child("Door", region.Door);
        region.defaultType = Flag("defaultType");
    }

    // The coordinates are children of the point element itself, not of a nested `Position`, so the
    // base record is read from this same node.
    void Read(BlockingPointType& point) const { point = {As<PositionType>(), Flag("Type")}; }

    void Read(BlockingRegionDoorType& door) const {
        Child("Center", door.Center);
        Child("Corners", door.Corners);
        // The cast relies on the choices standing in the enum's order: "W" is at position 2, as is
        // the enumerator `W`.
        door.Direction =
            static_cast<BlockingRegionDoorTypeDirection>(Choice("Direction", {"N", "E", "W", "S"}));
    }

    void Read(DoorPointType& point) const {
        // This assigns the whole record and clears `TileType`, so the attribute has to be read
        // afterwards.
        point = {As<PositionType>()};
        Attribute("TileType", point.TileType);
    }

    template <class PointType>
    void Read(PointRegionType<PointType>& region) const {
        ReadHeader(region);
        Child("Point", region.Point);
        Attribute("defaultType", region.defaultType);
    }

    void Read(TilePointType& point) const {
        Child("Position", point.Position);
        Child("Type", point.Type);
        Child("GroundType", point.GroundType);
    }

    void Read(TrapRegionType& region) const {
        ReadHeader(region);
        Child("Trap", region.Trap);
        Attribute("defaultType", region.defaultType);
    }

    void Read(TrapType& trap) const {
        Child("Position", trap.Position);
        Child("Type", trap.Type);
        Child("ID", trap.ID);
        Child("GroundType", trap.GroundType);
    }

    void Read(InteractiveMapType& map) const {
        Child("Name", map.Name);
        Child("Size", map.Size);
        Child("Point", map.Point);
    }

    void Read(InteractivePointType& point) const {
        Child("Position", point.Position);
        Child("Type", point.Type);
    }

    void Read(PropPointType& point) const {
        Child("Position", point.Position);
        Child("Prop", point.Prop);
    }

    void Read(PropPointTypeProp& prop) const {
        Child("Type", prop.Type);
        Child("Offset", prop.Offset);
        // An attribute, unlike the two child elements above.
        Attribute("Name", prop.Name);
    }

    void Read(PropPointTypePropOffset& offset) const {
        Child("xOffset", offset.xOffset);
        Child("yOffset", offset.yOffset);
    }

    void Read(MapType& map) const {
        Child("BlockingMap", map.BlockingMap);
        Child("TileMap", map.TileMap);
        Child("TrapMap", map.TrapMap);
        Child("PropMap", map.PropMap);
        Child("InteractiveMap", map.InteractiveMap);
        Child("RandomItemMap", map.RandomItemMap);
    }

    // A handle into the parsed document, not a copy: the document must outlive the element.
    pugi::xml_node node_;
};

} // namespace

template <class Record>
Record ReadMapXml(std::string_view rootElement, std::string_view bytes) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size()); !result) {
        throw FormatError(Format("{0} at byte {1}", result.description(), result.offset));
    }
    const pugi::xml_node root = document.document_element();
    // Compares the name as written, prefix included, since pugixml does not resolve namespaces.
    if (root.name() != rootElement) {
        throw FormatError(Format("the root element is <{0}>, not <{1}>", root.name(), rootElement));
    }
    // The record owns copies of its strings, so it can outlive the document that ends here.
    return Element(root).As<Record>();
}

// The template's body is visible only in this file, so a root record without a line here fails to
// link. Prop and random item maps need none, as they are read within `MapType`.
template BlockingMapType ReadMapXml(std::string_view, std::string_view);
template TileMapType ReadMapXml(std::string_view, std::string_view);
template TrapMapType ReadMapXml(std::string_view, std::string_view);
template InteractiveMapType ReadMapXml(std::string_view, std::string_view);
template MapType ReadMapXml(std::string_view, std::string_view);

} // namespace Quarlow::G7::Scene

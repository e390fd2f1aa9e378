/*
 * Reads an interactive map document and adds its events to cells that event maps handed out
 * earlier share.
 */
#include "scene/maps/interactive_map_loader.h"

#include "scene/maps/map_values.h"
#include "scene/maps/map_xml.h"

namespace Quarlow::G7::Scene::MapLoader {

void InteractiveMapLoader::Parse(std::string_view document) {
    const auto map = ReadMapXml<InteractiveMapType>(RootElementType(), document);
    SetName(map.Name.value_or(""));
    SetSize(SizeOf(map.Size));
    // Points at the same position append to one list, in document order.
    for (const InteractivePointType& point : map.Point) {
        (*cells_)[CellOf(point.Position)].push_back(point.Type.value_or(""));
    }
}

} // namespace Quarlow::G7::Scene::MapLoader

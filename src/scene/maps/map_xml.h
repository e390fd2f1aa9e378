#pragma once

#include "scene/maps/map_records.h"

#include <string_view>

namespace Quarlow::G7::Scene {

/// Reads a blocking, tile, trap, interactive or combined map. Items that the record lacks are ignored, and
/// elements may come in any order. Raises `FormatError` for broken XML, another root element or a value of
/// the wrong form.
template <class Record>
Record ReadMapXml(std::string_view rootElement, std::string_view bytes);

} // namespace Quarlow::G7::Scene

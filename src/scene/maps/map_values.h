#pragma once

#include "base/math/rect.h"
#include "core/vocabulary.h"
#include "scene/maps/map_records.h"

#include <span>
#include <string_view>

/// Turns the items of map records into numbers. Each raises `FormatError` for an item that is missing or
/// wrong.
namespace Quarlow::G7::Scene::MapLoader {

[[noreturn]] void ThrowMissing(std::string_view element);

template <class Value>
const Value& Required(const std::optional<Value>& value, std::string_view element) {
    if (!value) {
        ThrowMissing(element);
    }
    return *value;
}

template <class Value>
const std::vector<Value>& Required(const std::vector<Value>& values, std::string_view element) {
    if (values.empty()) {
        ThrowMissing(element);
    }
    return values;
}

int IntegerOf(const IntegerText& text, std::string_view element);
/// Never negative.
Vector2Int SizeOf(const std::optional<SizeType>& size);
/// Small enough for sums and differences of cells not to overflow.
Vector2Int CellOf(const PositionType& position);
Vector2Int CellOf(const std::optional<PositionType>& position);

/// Raises `IndexOutOfRange` for a cell outside [0, size.x) x [0, size.y).
void CheckInside(Vector2Int cell, Vector2Int size);

/// The box from the least corner of the cells to their greatest, which reaches at least column and row 0.
RectInt CropBox(std::span<const Vector2Int> cells);

} // namespace Quarlow::G7::Scene::MapLoader

/*
 * Holds the layer names in one table, indexed by layer number, and searches it to turn names into
 * numbers and masks.
 */
#include "engine/scene/layers.h"

#include "base/errors.h"

#include <algorithm>
#include <array>

namespace Engine {
namespace {

std::array<std::string, Layers::kCount> layerNames{"Default", "", "Ignore Raycast", "", "Water", "UI"};

} // namespace

void Layers::SetName(int layer, std::string name) {
    Base::At(layerNames, layer) = std::move(name);
}

const std::string& Layers::Name(int layer) {
    return Base::At(layerNames, layer);
}

int Layers::Find(std::string_view name) {
    const auto found = std::ranges::find(layerNames, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise find the first of them.
    // Of equal names the lowest number wins.
    return name.empty() || found == layerNames.end() ? -1 : static_cast<int>(found - layerNames.begin());
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        // With the built-in names, "Water" and "UI" give 1 << 4 | 1 << 5, which is 48.
        if (const int layer = Find(name); layer >= 0) {
            mask = mask | LayerMask::Of(layer);
        }
    }
    return mask;
}

} // namespace Engine

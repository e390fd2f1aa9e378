#include "engine/toolkit/canvas/sorting_layers.h"

#include "engine/scene/system/application.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    if (names.empty()) {
        names = Application::SortingLayerNames();
        std::erase(names, "Default");
        names.insert(names.begin(), "Default");
    }
    return names;
}

} // namespace

int SortingLayers::Id(std::string_view name) {
    std::vector<std::string>& names = Names();
    auto found = name.empty() ? names.begin() : std::ranges::find(names, name);
    if (found == names.end()) {
        found = names.emplace(found, name);
    }
    return static_cast<int>(found - names.begin());
}

std::string SortingLayers::Name(int id) {
    return id >= 0 && id < std::ssize(Names()) ? Names()[static_cast<std::size_t>(id)] : "";
}

} // namespace Engine

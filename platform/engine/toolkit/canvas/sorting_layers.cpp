#include "engine/toolkit/canvas/sorting_layers.h"

#include "base/keyed_hash.h"
#include "engine/scene/system/application.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

/// The layers by id, "Default" first and then those that the application lists, and the id of each name: the
/// first place that it holds. Names come from content and scripts, hence the keyed hash.
struct Known {
    Known() : names(Application::SortingLayerNames()) {
        std::erase(names, "Default");
        names.insert(names.begin(), "Default");
        for (std::size_t id = 0; id < names.size(); ++id) {
            ids.try_emplace(names[id], static_cast<int>(id));
        }
    }

    std::vector<std::string> names;
    std::unordered_map<std::string, int, Base::KeyHash<std::string>, std::equal_to<>> ids;
};

Known& Layers() {
    static Known known;
    return known;
}

} // namespace

int SortingLayers::Id(std::string_view name) {
    if (name.empty()) {
        return 0;
    }
    Known& layers = Layers();
    if (const auto found = layers.ids.find(name); found != layers.ids.end()) {
        return found->second;
    }
    const int id = static_cast<int>(layers.names.size());
    layers.names.emplace_back(name);
    layers.ids.emplace(layers.names.back(), id);
    return id;
}

std::string SortingLayers::Name(int id) {
    const std::vector<std::string>& names = Layers().names;
    return id >= 0 && id < std::ssize(names) ? names[static_cast<std::size_t>(id)] : "";
}

} // namespace Engine

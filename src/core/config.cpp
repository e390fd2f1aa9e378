/*
 * Works out the data roots once, in a single shared `DataRoots`, and clears the way for the
 * client's own files and folders. `MakeOwnFile` has `MakeOwnFolders` make the parent folders
 * first, then moves whatever blocks the file's place into the trash. Names are passed on relative
 * to the data folder, while `replaced` is told the full path.
 */
#include "core/config.h"

#include "base/files.h"
#include "base/immortal.h"
#include "core/path.h"
#include "engine/scene/system/application.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace Quarlow {
namespace {

// The fields are initialised in the order they are declared, and the later ones are built from the
// earlier, so the order must stay.
struct DataRoots {
    std::string internal = "gamedata";
    std::string external = Path::PathCombine(Engine::Application::PersistentDataPath(), internal);
    std::string internalMain = Path::PathCombine(internal, "main");
    std::string externalMain = Path::PathCombine(external, "main");
};

} // namespace

const std::string& Config::ExternalPath() {
    return Base::Immortal<DataRoots>().external;
}

std::string Config::ExternalName(std::string_view name) {
    // The external folder stands in the data folder under the internal folder's name.
    return Path::PathCombine(Base::Immortal<DataRoots>().internal, name);
}

const std::string& Config::InternalPath() {
    return Base::Immortal<DataRoots>().internal;
}

const std::string& Config::ExternalMainPath() {
    return Base::Immortal<DataRoots>().externalMain;
}

const std::string& Config::InternalMainPath() {
    return Base::Immortal<DataRoots>().internalMain;
}

void Config::MakeOwnFile(std::string_view name, const Replaced& replaced) {
    const std::filesystem::path place(name);
    MakeOwnFolders(place.parent_path().native(), replaced);
    const std::string& data = Engine::Application::PersistentDataPath();
    const std::optional<std::string> what = Base::FindNoPlainFile(data, name);
    if (!what) {
        return;
    }
    replaced(Path::PathCombine(data, name), *what);
    const std::string trash = ExternalName("main/trash");
    MakeOwnFolders(trash, replaced);
    // One rename whatever it holds; a link goes itself, and nothing of what it leads to is touched.
    Base::RenameFile(data, name, Path::PathCombine(trash, Base::RandomName()));
}

void Config::MakeOwnFolders(std::string_view name, const Replaced& replaced) {
    // Lists each folder after its parent: "gamedata/main" gives "gamedata", then "gamedata/main".
    std::vector<std::string> way;
    std::filesystem::path folder;
    for (const std::filesystem::path& step : std::filesystem::path(name).lexically_normal()) {
        // A trailing slash yields an empty last step, which would list the same folder twice.
        if (!step.empty()) {
            folder /= step;
            way.push_back(folder.native());
        }
    }
    const std::string& data = Engine::Application::PersistentDataPath();
    Base::MakeOwnFolders(data, way, [&](const std::string& folderName, const std::string& what) {
        replaced(Path::PathCombine(data, folderName), what);
    });
}

} // namespace Quarlow

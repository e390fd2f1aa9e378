#include "core/config.h"

#include "base/files.h"
#include "base/immortal.h"
#include "core/path.h"
#include "engine/scene/system/application.h"

#include <filesystem>
#include <vector>

namespace Quarlow {
namespace {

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

void Config::MakeOwnFolders(std::string_view name, const Replaced& replaced) {
    std::vector<std::string> way;
    std::filesystem::path folder;
    for (const std::filesystem::path& step : std::filesystem::path(name).lexically_normal()) {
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

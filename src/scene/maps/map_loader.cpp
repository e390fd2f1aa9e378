/*
 * Fetches a map document and hands its bytes to the subclass's `Parse`.
 */
#include "scene/maps/map_loader.h"

#include "base/format.h"

namespace Quarlow::G7::Scene::MapLoader {

void MapLoaderBase::Load(const std::string& assetBundleName, const std::string& assetName) {
    Load(*reader_.Load(assetBundleName, assetName));
}

void MapLoaderBase::Load(const Engine::TextAsset& asset) {
    try {
        Parse(asset.Bytes());
    } catch (const Error& error) {
        // Whatever kind of `Error` was raised, callers see `FormatError`; the first message is
        // kept inside.
        throw FormatError(Format("map {0:q}: {1}", asset.Name(), error.Message()));
    }
}

} // namespace Quarlow::G7::Scene::MapLoader

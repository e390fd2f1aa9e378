#include "engine/scene/content/resources.h"

#include "base/format.h"
#include "base/immortal.h"
#include "base/text.h"
#include "engine/scene/content/asset_library.h"

namespace Engine {
namespace {

/// Stands for whichever folder is open, so that documents may keep a reference to it.
class ResourceResolver final : public AssetResolver {
public:
    AssetRef<Object> Resolve(std::string_view address, const TypeInfo& type) override {
        return library->Resolve(address, type);
    }

    /// Never null; the empty path is no folder.
    std::unique_ptr<FolderLibrary> library = std::make_unique<FolderLibrary>("");
};

/// Never destroyed: a library's destructor destroys its assets, which is the shutdown's job.
ResourceResolver& State() {
    return Base::Immortal<ResourceResolver>();
}

} // namespace

void Resources::Open(const std::string& folder) {
    State().library = std::make_unique<FolderLibrary>(folder);
}

AssetRef<Object> Resources::Load(std::string_view name, const TypeInfo& type) {
    return State().library->Load(name, type);
}

AssetRef<Object> Resources::Require(std::string_view name, const TypeInfo& type) {
    AssetRef<Object> found = Load(name, type);
    if (!found) {
        throw NullReference(Format("{0:q} holds no {1} named {2}", State().library->Folder().native(),
                                   type.name, Quote(name)));
    }
    return found;
}

std::string Resources::PathOf(Ref<Object> asset) {
    return State().library->PathOf(asset);
}

std::vector<AssetRef<Object>> Resources::LoadAll(std::string_view folder, const TypeInfo& type) {
    return State().library->LoadAll(type, folder);
}

void Resources::Unload(Ref<Object> asset) {
    State().library->Unload(asset);
}

AssetResolver& Resources::Resolver() {
    return State();
}

} // namespace Engine

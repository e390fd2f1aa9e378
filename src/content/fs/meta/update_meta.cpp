/*
 * Bundles the version and patch records of an update into one JSON object and back, leaving the
 * parts to their own loaders.
 */
#include "content/fs/meta/update_meta.h"

#include "content/fs/meta/meta_fields.h"

namespace Quarlow::FileSystem::Update {

using namespace MetaFields;

UpdateMeta UpdateMeta::LoadFromJson(const Json& object) {
    const Json* version = FindLoose(object, "version");
    const Json* patch = FindLoose(object, "patch");
    return {version ? Overlay::VersionMeta::LoadFromJson(*version) : nullptr,
            patch ? Overlay::PatchMeta::LoadFromJson(*patch) : nullptr};
}

Json UpdateMeta::ToJObject() const {
    // Starts as an object so that an entry without parts is written as {}. A null would be dropped
    // by `ReadList` when the list is read back, which would shorten it.
    Json object = Json::object();
    if (version) {
        object["version"] = version->ToJObject();
    }
    if (patch) {
        object["patch"] = patch->ToJArray();
    }
    return object;
}

std::shared_ptr<UpdateMetaList> UpdateMetaList::LoadFromJson(const Json& array) {
    return LoadListRecord<UpdateMetaList>(array);
}

Json UpdateMetaList::ToJArray() const {
    return WriteList(list);
}

std::string UpdateMetaList::ToJson() const {
    return Base::DumpJson(ToJArray(), 2);
}

} // namespace Quarlow::FileSystem::Update

/*
 * Converts a package's list of offered patches to and from JSON.
 */
#include "content/fs/meta/patch_meta.h"

#include "content/fs/meta/meta_fields.h"

namespace Quarlow::FileSystem::Overlay {

using namespace MetaFields;

// Missing or null keys keep the defaults, so an incomplete patch loads with zeros instead of
// raising.
PatchMetaData PatchMetaData::LoadFromJson(const Json& object) {
    PatchMetaData patch;
    ReadLoose(object, "name", patch.name);
    ReadLoose(object, "from", patch.from);
    ReadLoose(object, "to", patch.to);
    ReadLoose(object, "adler32", patch.adler32);
    ReadLoose(object, "crc32", patch.crc32);
    ReadLoose(object, "size", patch.size);
    return patch;
}

Json PatchMetaData::ToJObject() const {
    // Pairs that start with a text make this an object, not an array. The keys must match those in
    // `LoadFromJson`.
    return {{"name", name},       {"from", from},   {"to", to},
            {"adler32", adler32}, {"crc32", crc32}, {"size", size}};
}

std::shared_ptr<PatchMeta> PatchMeta::LoadFromJson(const Json& array) {
    return LoadListRecord<PatchMeta>(array);
}

Json PatchMeta::ToJArray() const {
    return WriteList(list);
}

} // namespace Quarlow::FileSystem::Overlay

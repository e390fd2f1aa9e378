/*
 * Fills patch download records from JSON by loosely matched keys.
 */
#include "content/fs/meta/download_patch_info.h"

#include "content/fs/meta/meta_fields.h"

namespace Quarlow::FileSystem::Update {

using namespace MetaFields;

// A key that is missing or null leaves the member's default, such as size 0 or `needDownload`
// false. A value of the wrong kind raises instead, which also ends the loading of the whole list.
DownloadPatchInfo DownloadPatchInfo::LoadFromJson(const Json& object) {
    DownloadPatchInfo info;
    ReadLoose(object, "urls", info.urls);
    ReadLoose(object, "fullpath", info.fullPath);
    ReadLoose(object, "filename", info.fileName);
    ReadLoose(object, "size", info.size);
    ReadLoose(object, "crc32", info.crc32);
    ReadLoose(object, "adler32", info.adler32);
    ReadLoose(object, "needDownload", info.needDownload);
    return info;
}

std::shared_ptr<DownloadPatchInfoList> DownloadPatchInfoList::LoadFromJson(const Json& array) {
    return LoadListRecord<DownloadPatchInfoList>(array);
}

} // namespace Quarlow::FileSystem::Update

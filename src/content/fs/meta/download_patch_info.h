#pragma once

#include "base/json_fwd.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quarlow::FileSystem::Update {

/// A patch file that an update needs.
struct DownloadPatchInfo {
    static DownloadPatchInfo LoadFromJson(const Base::Json& object);

    /// Where the file is stored.
    std::string LocalPath() const { return fullPath + '/' + fileName; }

    std::vector<std::string> urls; ///< The mirrors' base addresses.
    std::string fullPath;          ///< The local folder.
    std::string fileName;
    std::int64_t size = 0; ///< Bytes.
    std::uint32_t crc32 = 0;
    std::uint32_t adler32 = 0;
    bool needDownload = false;
};

struct DownloadPatchInfoList {
    /// Null for JSON null; raises for a malformed list.
    static std::shared_ptr<DownloadPatchInfoList> LoadFromJson(const Base::Json& array);

    std::vector<DownloadPatchInfo> list; ///< In the order in which they are applied.
};

} // namespace Quarlow::FileSystem::Update

#pragma once

#include "base/enum_names.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace Quarlow::FileSystem::Download {

/// `Clear`, `ReadyToDownload` and `Cancelled` are also the three requests: forget the file, download it, and
/// register it without downloading.
enum class DownloadFileTaskStatus : std::int32_t {
    Clear,
    ReadyToDownload,
    Downloading,
    Success,
    Cancelled,
    Error
};

constexpr auto EnumNames(DownloadFileTaskStatus) {
    using enum DownloadFileTaskStatus;
    return Base::Enumerators<Clear, ReadyToDownload, Downloading, Success, Cancelled, Error>();
}

/// Bytes. Less than this is not worth resuming, and does not count as progress.
inline constexpr std::int64_t kLeastResumableSize = 0x40000;

/// The download of one file. Caller, service and agent each have their own copy.
struct DownloadFileTask {
    std::string url;
    std::string fullPath;         ///< The local file, and the key of every table.
    std::int64_t size = 0;        ///< Bytes expected.
    std::int64_t currentSize = 0; ///< Bytes on disk.
    DownloadFileTaskStatus status = DownloadFileTaskStatus::Clear;
    std::exception_ptr error; ///< Of the last failure; null when the answer merely ended early.
};

using DownloadFileTasks = std::vector<DownloadFileTask>;

} // namespace Quarlow::FileSystem::Download

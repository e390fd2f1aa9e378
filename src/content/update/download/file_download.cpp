#include "content/update/download/file_download.h"

#include "base/files.h"
#include "content/update/download/update_request.h"
#include "core/log/log.h"
#include "core/vocabulary.h"
#include "engine/scene/system/application.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

namespace Quarlow::FileSystem::Download {
namespace {

namespace fs = std::filesystem;
using Status = DownloadFileTaskStatus;

constexpr std::size_t kBufferBytes = 10 * 1024 * 1024;

/// The name in the data folder, where every download goes, of a path in it.
std::string InDataFolder(const std::string& path) {
    return fs::path(path).lexically_relative(Engine::Application::PersistentDataPath()).native();
}

/// A file in the data folder that grows at its end. Failures raise `IoError`, and `ArgumentError` for a path
/// outside the data folder.
class PartialFile {
public:
    explicit PartialFile(std::string path) : path_(std::move(path)) {
        Descriptor file = OpenToAppend(Engine::Application::PersistentDataPath(), InDataFolder(path_));
        struct stat status {};
        if (fstat(file.Number(), &status) != 0) {
            ThrowFileError("open", path_);
        }
        length_ = status.st_size;
        file_.reset(fdopen(file.Number(), "ab"));
        if (!file_) {
            ThrowFileError("open", path_);
        }
        file.Release(); // Closed with the stream.
        // Unbuffered, so that `Length` is what the disk has.
        std::setvbuf(file_.get(), nullptr, _IONBF, 0);
    }

    std::int64_t Length() const { return length_; }

    void Append(std::span<const char> bytes) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
            ThrowFileError("write", path_);
        }
        length_ += std::ssize(bytes);
    }

    /// Some file systems report a failed write only here.
    void Close() {
        if (std::fclose(file_.release()) != 0) {
            ThrowFileError("write", path_);
        }
    }

private:
    std::string path_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
    std::int64_t length_ = 0;
};

/// 0 when there is no such file, or none to resume: anything but a plain file of one name, such as an outside
/// file linked in, is replaced by a new one.
std::int64_t LengthOnDisk(const std::string& path) {
    try {
        const std::optional<Descriptor> file =
            OpenToRead(Engine::Application::PersistentDataPath(), InDataFolder(path),
                       {.singleLink = true, .refusedAsAbsent = true});
        return file ? static_cast<std::int64_t>(SizeOf(*file, path)) : 0;
    } catch (const Error&) {
        return 0; // Opening the file to write reports it.
    }
}

void DeleteIfFile(const std::string& path) {
    try {
        RemoveFile(Engine::Application::PersistentDataPath(), InDataFolder(path));
    } catch (const Error& error) {
        // A folder in its place, say: the download goes on, and opening the file fails it with the cause.
        Log::LogWarning("WebRequestAgent", error.what());
    }
}

/// Whether the body starts at the range's first byte and promises nothing beyond its last.
bool StaysWithin(const Web::HttpResponseHead& head, Web::ByteRange range) {
    return head.ContentRange().value_or(Web::ByteRange()).first == range.first &&
           head.ContentLength().value_or(0) <= range.last - range.first + 1;
}

enum class Received { All, TooLittle, TooMuch };

Received ReceiveRest(const DownloadFileTask& task, PartialFile& file, std::stop_token stop,
                     const ProgressListener& onProgress) {
    const Web::ByteRange range{file.Length(), task.size - 1};
    Web::HttpStream answer = OpenUpdateRequest(task.url, std::move(stop), range);
    Log::LogInfoFormat("WebRequestAgent",
                       "DownloadOneFile url = {0:q} filesize = {1}, range = {2}-{3}, needDownloadSize = {4}",
                       task.url, task.size, range.first, range.last, task.size - range.first);
    if (!StaysWithin(answer.Head(), range)) {
        return Received::TooMuch;
    }
    const auto buffer = std::make_unique_for_overwrite<char[]>(kBufferBytes);
    while (file.Length() < task.size) {
        const std::size_t count = answer.Read({buffer.get(), kBufferBytes});
        if (count == 0) {
            return Received::TooLittle;
        }
        file.Append({buffer.get(), count});
        onProgress(file.Length());
    }
    return file.Length() == task.size ? Received::All : Received::TooMuch;
}

Status Transfer(const DownloadFileTask& task, std::stop_token stop, const ProgressListener& onProgress) {
    if (LengthOnDisk(task.fullPath) > task.size) {
        DeleteIfFile(task.fullPath);
    }
    PartialFile file(task.fullPath);
    const Received received =
        file.Length() == task.size ? Received::All : ReceiveRest(task, file, std::move(stop), onProgress);
    file.Close();
    if (received == Received::TooMuch) {
        DeleteIfFile(task.fullPath);
        onProgress(0);
    }
    return received == Received::All ? Status::Success : Status::Error;
}

} // namespace

void PrepareFromDisk(DownloadFileTask& task) {
    const std::int64_t length = LengthOnDisk(task.fullPath);
    const bool keep = length >= kLeastResumableSize && length <= task.size;
    if (!keep) {
        DeleteIfFile(task.fullPath);
    }
    task.currentSize = keep ? length : 0;
    task.status = keep && length == task.size ? Status::Success : Status::ReadyToDownload;
    task.error = nullptr;
}

DownloadResult DownloadOneFile(const DownloadFileTask& task, std::stop_token stop,
                               const ProgressListener& onProgress) {
    try {
        return {Transfer(task, std::move(stop), onProgress)};
    } catch (const OperationCancelled&) {
        return {Status::Cancelled};
    } catch (const Web::TransferCutShort&) {
        return {Status::Error};
    } catch (...) {
        return {Status::Error, std::current_exception()};
    }
}

} // namespace Quarlow::FileSystem::Download

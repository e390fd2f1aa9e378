#include "app/extras/images/image_http_helper.h"

#include "base/confined_path.h"
#include "base/files.h"
#include "base/immortal.h"
#include "core/config.h"
#include "core/log/log.h"
#include "core/path.h"
#include "core/vocabulary.h"
#include "engine/scene/system/application.h"
#include "mirvfs/update/trash.h"
#include "web/answer_limit.h"
#include "web/http_client.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <utility>

namespace Quarlow::G7::Platform {
namespace {

constexpr std::chrono::seconds kTimeout{15};
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kFolder = Config::kNoticeFolder;

/// Held while the folder is changed. Readers need not hold it, since a file appears whole.
struct CacheMutex : std::mutex {};

bool IsTemporary(std::string_view name) {
    return name.ends_with(kTemporarySuffix);
}

bool IsCacheable(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && !IsTemporary(name);
}

std::string CachePath(std::string_view name) {
    return PathInFolder(ImageHttpHelper::BasePath(), name);
}

/// The cache file's name in the data folder.
std::string CacheName(std::string_view name) {
    return Config::ExternalName(Path::PathCombine(kFolder, ConfineName(ImageHttpHelper::BasePath(), name)));
}

/// Whether the temporary files that writes cut short in an earlier run left are gone.
std::atomic<bool> leftTemporariesRemoved = false;

/// Removes them on the run's first use of the cache. Under `CacheMutex`, so that no write of this run is
/// under way.
void RemoveLeftTemporariesOnce() {
    if (leftTemporariesRemoved) {
        return;
    }
    try {
        RemoveLeftTemporaries(Engine::Application::PersistentDataPath(), Config::ExternalName(kFolder),
                              IsTemporary);
        leftTemporariesRemoved = true;
    } catch (const IoError& error) {
        // Left for the next use of the cache; the write fails with the same cause.
        Log::LogWarningFormat(kNoticeLogTag, "remove left temporary files error:\n {0}", error);
    }
}

/// False when the file is there already.
bool WriteUnlessCached(const std::string& name, std::string_view bytes) {
    const std::lock_guard<std::mutex> lock(Immortal<CacheMutex>());
    RemoveLeftTemporariesOnce();
    // Whatever else stands in the image's place, a link say, goes first, as it would never be read.
    const std::string cacheName = CacheName(name);
    Config::MakeOwnFile(cacheName, Log::WarnMadeAnew(kNoticeLogTag));
    if (IsFile(CachePath(name))) {
        return false;
    }
    const std::string temporary = cacheName.substr(cacheName.rfind('/') + 1) + std::string(kTemporarySuffix);
    WriteFileAtomically(Engine::Application::PersistentDataPath(), cacheName, bytes, temporary);
    return true;
}

} // namespace

std::string ImageHttpHelper::BasePath() {
    return Path::PathCombine(Config::ExternalPath(), kFolder);
}

std::string ImageHttpHelper::GetName(std::string_view url) {
    return std::string(url.substr(url.rfind('/') + 1));
}

ImageTask ImageHttpHelper::Get(std::string url, std::stop_token stop) {
    const ImageTask lookUp = GetFromCache(GetName(url), stop);
    std::optional<std::string> cached = co_await lookUp;
    if (cached) {
        co_return cached;
    }
    try {
        Task<Web::HttpResponse> request = Web::HttpClient(kTimeout).GetAsync(url);
        co_await Task<>(request);
        Web::HttpResponse response = std::move(request).TakeResult();
        if (!response.IsOk()) {
            throw Web::TransferError(Format("The server answered with status {0}.", response.status));
        }
        ThrowIfCancelled(stop);
        WriteToCache(GetName(url), response.body, stop);
        co_return std::move(response.body);
    } catch (const OperationCancelled& error) {
        Log::LogInfoFormat(kNoticeLogTag, "download from {0:q} cancelled:\n {1}", url, error);
    } catch (const std::exception& error) {
        Log::LogErrorFormat(kNoticeLogTag, "download from {0:q} error:\n {1}", url, error);
    }
    co_return std::nullopt;
}

ImageTask ImageHttpHelper::GetFromCache(std::string name, std::stop_token stop) {
    if (!IsCacheable(name)) {
        co_return std::nullopt;
    }
    try {
        // Anything else in a cache file's place, or a file larger than any answer, is no image of the cache:
        // the download goes in its place.
        const auto reading = RunOnPool([cacheName = CacheName(name), stop]() -> std::optional<std::string> {
            if (!leftTemporariesRemoved) {
                const std::lock_guard<std::mutex> lock(Immortal<CacheMutex>());
                RemoveLeftTemporariesOnce();
            }
            std::optional<std::string> bytes = ReadFileIfPresent(
                Engine::Application::PersistentDataPath(), cacheName,
                {.refusedAsAbsent = true, .limit = static_cast<std::uint64_t>(Web::AnswerLimit())});
            if (bytes) {
                ThrowIfCancelled(stop);
            }
            return bytes;
        });
        co_return co_await reading;
    } catch (const std::exception& error) {
        Log::LogErrorFormat(kNoticeLogTag, "search {0:q} from cache error:\n {1}", name, error);
    }
    co_return std::nullopt;
}

Task<> ImageHttpHelper::WriteToCache(std::string name, std::string bytes, std::stop_token stop) {
    if (!IsCacheable(name)) {
        co_return;
    }
    try {
        ThrowIfCancelled(stop);
        const auto writing =
            RunOnPool([name, bytes = std::move(bytes)] { return WriteUnlessCached(name, bytes); });
        const bool written = co_await writing;
        if (!written) {
            Log::LogWarningFormat(kNoticeLogTag, "duplicated cache write {0:q}", name);
        }
    } catch (const std::exception& error) {
        Log::LogErrorFormat(kNoticeLogTag, "write {0:q} to cache error:\n {1}", name, error);
    }
}

void ImageHttpHelper::ClearCache() {
    const std::lock_guard<std::mutex> lock(Immortal<CacheMutex>());
    const std::string& data = Engine::Application::PersistentDataPath();
    const std::string folder = Config::ExternalName(kFolder);
    std::error_code error;
    if (std::filesystem::symlink_status(Path::PathCombine(data, folder), error).type() ==
        std::filesystem::file_type::not_found) {
        return;
    }
    // One rename, whatever the folder holds, so that no frame waits for the removal of a deep one: the
    // trash of "main" is emptied in the background, and what a shutdown cuts short there at the next start.
    const std::string trash = Config::ExternalName("main/trash");
    Config::MakeOwnFolders(trash, Log::WarnMadeAnew(kNoticeLogTag));
    RenameFile(data, folder, Path::PathCombine(trash, RandomName()));
    Mirvfs::EmptyTrashInBackground(Config::ExternalMainPath());
}

} // namespace Quarlow::G7::Platform

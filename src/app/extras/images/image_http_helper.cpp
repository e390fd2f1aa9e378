#include "app/extras/images/image_http_helper.h"

#include "base/confined_path.h"
#include "base/files.h"
#include "base/immortal.h"
#include "core/config.h"
#include "core/log/log.h"
#include "core/path.h"
#include "core/vocabulary.h"
#include "web/http_client.h"

#include <filesystem>
#include <mutex>

namespace Quarlow::G7::Platform {
namespace {

constexpr std::chrono::seconds kTimeout{15};
constexpr std::string_view kTemporarySuffix = ".tmp";

/// Held while the folder is changed. Readers need not hold it, since a file appears whole.
struct CacheMutex : std::mutex {};

bool IsCacheable(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && !name.ends_with(kTemporarySuffix);
}

std::string CachePath(std::string_view name) {
    return PathInFolder(ImageHttpHelper::BasePath(), name);
}

/// False when the file is there already.
bool WriteUnlessCached(const std::string& path, std::string_view bytes) {
    const std::lock_guard<std::mutex> lock(Immortal<CacheMutex>());
    if (IsFile(path)) {
        return false;
    }
    WriteFileAtomically(path, bytes, path + std::string(kTemporarySuffix));
    return true;
}

} // namespace

std::string ImageHttpHelper::BasePath() {
    return Path::PathCombine(Config::ExternalPath(), "notice");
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
        Log::LogInfoFormat(kNoticeLogTag, "download from {0} cancelled:\n {1}", url, error);
    } catch (const std::exception& error) {
        Log::LogErrorFormat(kNoticeLogTag, "download from {0} error:\n {1}", url, error);
    }
    co_return std::nullopt;
}

ImageTask ImageHttpHelper::GetFromCache(std::string name, std::stop_token stop) {
    if (!IsCacheable(name)) {
        co_return std::nullopt;
    }
    try {
        const auto reading = RunOnPool([path = CachePath(name), stop]() -> std::optional<std::string> {
            if (!IsFile(path)) {
                return std::nullopt;
            }
            ThrowIfCancelled(stop);
            return ReadFileIfPresent(path);
        });
        co_return co_await reading;
    } catch (const std::exception& error) {
        Log::LogErrorFormat(kNoticeLogTag, "search {0} from cache error:\n {1}", name, error);
    }
    co_return std::nullopt;
}

Task<> ImageHttpHelper::WriteToCache(std::string name, std::string bytes, std::stop_token stop) {
    if (!IsCacheable(name)) {
        co_return;
    }
    try {
        ThrowIfCancelled(stop);
        const auto writing = RunOnPool(
            [path = CachePath(name), bytes = std::move(bytes)] { return WriteUnlessCached(path, bytes); });
        const bool written = co_await writing;
        if (!written) {
            Log::LogWarning(kNoticeLogTag, "duplicated cache write " + name);
        }
    } catch (const std::exception& error) {
        Log::LogErrorFormat(kNoticeLogTag, "write {0} to cache error:\n {1}", name, error);
    }
}

void ImageHttpHelper::ClearCache() {
    const std::lock_guard<std::mutex> lock(Immortal<CacheMutex>());
    std::error_code error;
    std::filesystem::remove_all(BasePath(), error);
    if (error) {
        ThrowFileError("remove", BasePath(), error.value());
    }
}

} // namespace Quarlow::G7::Platform

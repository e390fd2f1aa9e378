#pragma once

#include "base/async/task.h"

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace Quarlow::G7::Platform {

inline constexpr std::string_view kNoticeLogTag = "Notice";

/// The bytes of an image file, or nothing.
using ImageTask = Base::Task<std::optional<std::string>>;

/// Fetches web images through a disk cache, whose files never expire. Its tasks do not fail: they log an
/// error in the app log under "Notice", and give nothing. Main thread only.
class ImageHttpHelper {
public:
    /// The cache's folder.
    static std::string BasePath();
    /// The name of the address's cache file: what follows the last "/". Two addresses may share one.
    static std::string GetName(std::string_view url);

    /// A request that `stop` cancels still runs to its end, but its answer is dropped.
    static ImageTask Get(std::string url, std::stop_token stop);

    /// These two pass over a name that cannot be an image's file, such as "..".
    static ImageTask GetFromCache(std::string name, std::stop_token stop);
    /// Never replaces a file.
    static Base::Task<> WriteToCache(std::string name, std::string bytes, std::stop_token stop);

    /// Moves the folder with its files into the trash of "main" at once, and has the trash emptied in the
    /// background. Raises `IoError`.
    static void ClearCache();
};

} // namespace Quarlow::G7::Platform

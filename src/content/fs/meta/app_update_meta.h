#pragma once

#include "base/json_fwd.h"
#include "base/ordered_map.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quarlow::FileSystem::Update {

/// The application versions on offer through one distribution medium.
struct AppUpdateMetaDate {
    static AppUpdateMetaDate LoadFromJson(const Base::Json& object);
    Base::Json ToJObject() const;

    std::optional<std::string> version; ///< The lowest that the servers accept.
    std::optional<std::string> latestVersion;
    std::optional<std::string> appUrl;
    std::optional<std::string> packageUrl;
    std::optional<std::string> sdkParam;
    std::optional<std::string> media; ///< Empty or absent for any medium.
};

/// The document "appupdate.meta".
class AppUpdateMeta {
public:
    /// Null for JSON null; raises for a malformed document.
    static std::shared_ptr<AppUpdateMeta> LoadFromJson(const Base::Json& object);

    /// The application's first entry for that medium, else its first for any medium, else null.
    const AppUpdateMetaDate* GetAppUpdateMetaDate(std::string_view identifier, std::string_view media) const;

    /// Whether `current` is below the entry's `version`, or its `latestVersion`. Neither raises: a malformed
    /// version is logged and gives false.
    bool HasNewAppVersion(std::string_view identifier, std::string_view current,
                          std::string_view media) const;
    bool HasLatestAppVersion(std::string_view identifier, std::string_view current,
                             std::string_view media) const;

private:
    Base::OrderedMap<std::string, std::vector<AppUpdateMetaDate>> entries_; ///< By application identifier.
};

} // namespace Quarlow::FileSystem::Update

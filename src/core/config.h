#pragma once

#include <string>
#include <string_view>

namespace Quarlow {

/// The data roots. They are fixed on first use, which must come after the engine has started. Any thread.
class Config {
public:
    /// The absolute folder under which the client writes all its files.
    static const std::string& ExternalPath();
    /// A file below `ExternalPath`, named relative to the data folder, as writes into it take it.
    static std::string ExternalName(std::string_view name);
    /// The content that ships with the application, relative to the package.
    static const std::string& InternalPath();
    /// The folders of the package "main" under the two roots.
    static const std::string& ExternalMainPath();
    static const std::string& InternalMainPath();
};

} // namespace Quarlow

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Quarlow {

/// The data roots. They are fixed on first use, which must come after the engine has started. Any thread.
class Config {
public:
    /// The cache of notice images, below `ExternalPath`; one of the client's own folders.
    static constexpr std::string_view kNoticeFolder = "notice";

    /// The absolute folder under which the client writes all its files.
    static const std::string& ExternalPath();
    /// A file below `ExternalPath`, named relative to the data folder, as writes into it take it.
    static std::string ExternalName(std::string_view name);
    /// The content that ships with the application, relative to the package.
    static const std::string& InternalPath();
    /// The folders of the package "main" under the two roots.
    static const std::string& ExternalMainPath();
    static const std::string& InternalMainPath();

    /// Tells the full path of a folder that `MakeOwnFolders` made anew, and what stood in its place.
    using Replaced = std::function<void(const std::string& path, const std::string& what)>;
    /// Makes the folder `name` below `ExternalPath`, named as `ExternalName` gives it ("gamedata",
    /// "gamedata/main"), and each folder on the way there, all of them the client's own: whatever stands in
    /// the place of one and is no plain folder (a link, wherever it leads, a file, a pipe...) is removed, a
    /// link itself and never what it leads to, and `replaced` is told. The data folder itself is the user's,
    /// and stays. Raises `IoError` when one cannot be made.
    static void MakeOwnFolders(std::string_view name, const Replaced& replaced);
    /// Makes room for the client's own file `name` below `ExternalPath`, named as `ExternalName` gives it
    /// ("gamedata/engine.txt"): whatever stands in its place and is no plain file (a folder, a link wherever
    /// it leads, a pipe...) is moved whole into the trash of "main", which the next clean-up empties, and
    /// `replaced` is told. The folders on the way are made as `MakeOwnFolders` makes them. Raises `IoError`
    /// when that fails.
    static void MakeOwnFile(std::string_view name, const Replaced& replaced);
};

} // namespace Quarlow

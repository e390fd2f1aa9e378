#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// What can stand in the place of a file that the client reads back from its data folder.
enum class StandIn {
    File,
    LinkInside,   ///< To a file beside it.
    LinkOutside,  ///< To a file outside the data folder.
    LinkToDevice, ///< To /dev/zero, which never ends.
    NamedPipe,    ///< Which nobody writes.
    Device,       ///< A character device that never ends, made in place.
    Folder,
    HardLinkOutside, ///< A second name of a file outside.
    DanglingLink,
};

inline constexpr std::array kStandIns = {
    StandIn::File,   StandIn::LinkInside, StandIn::LinkOutside,     StandIn::LinkToDevice, StandIn::NamedPipe,
    StandIn::Device, StandIn::Folder,     StandIn::HardLinkOutside, StandIn::DanglingLink};

std::string_view NameOf(StandIn standIn);

/// Puts `standIn` at `path` in place of whatever stood there, and the folders above it. A file that it holds
/// or leads to holds `bytes`: the link inside leads to `path` + ".real", and the links outside and the hard
/// link to a file in `outsideFolder`. False when this process may not make a device: the test should pass
/// over it, and is reported as skipped however the rest of it ends, unless it fails.
bool Plant(StandIn standIn, const std::string& path, const std::string& outsideFolder,
           std::string_view bytes);

/// Plants each stand-in at `path` in turn, as `Plant` does, and calls `check` with it under a trace that
/// names it; a device that this process may not make is passed over, as `Plant` says.
void ForEachStandIn(const std::string& path, const std::string& outsideFolder, std::string_view bytes,
                    const std::function<void(StandIn)>& check);

/// What can stand in the place of a folder on a file's way from the data folder.
enum class FolderStandIn {
    LinkInside,   ///< To the folder, moved beside it.
    LinkOutside,  ///< To the folder, moved outside the data folder.
    LinkToParent, ///< "..", the folder above the one that holds it: out of the data folder at the top.
};

inline constexpr std::array kFolderStandIns = {FolderStandIn::LinkInside, FolderStandIn::LinkOutside,
                                               FolderStandIn::LinkToParent};

std::string_view NameOf(FolderStandIn standIn);

/// The folders on the way to the file `name`, from the top: "a/b/c" gives "a" and "a/b".
std::vector<std::string> FoldersOnTheWay(std::string_view name);

/// Puts `standIn` in place of the folder `path`, whose content moves to `path` + ".real" for a link inside
/// and into `outsideFolder` for a link outside, where the link leads. For a link to the parent it is removed.
void PlantFolder(FolderStandIn standIn, const std::string& path, const std::string& outsideFolder);

/// For each of the `folders`, paths below `root`, and each stand-in, calls `set` to make all as it should be,
/// plants the stand-in in the folder's place, and calls `check` with both under a trace that names them.
void ForEachFolderStandIn(const std::string& root, const std::vector<std::string>& folders,
                          const std::string& outsideFolder, const std::function<void()>& set,
                          const std::function<void(const std::string& folder, FolderStandIn)>& check);

/// Makes a folder that not even its owner can write to, for as long as it lives.
class ImmutableFolder {
public:
    explicit ImmutableFolder(std::string path);
    ~ImmutableFolder();
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;

    /// The system may not allow the flag; an owner who is not root is kept out by the permissions.
    bool Holds() const { return set_; }

private:
    bool SetFlag(bool on) const;

    std::string path_;
    bool set_ = false;
};

} // namespace Testing

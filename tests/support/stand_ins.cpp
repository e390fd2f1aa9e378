/*
 * Puts one kind of file, link or folder after another at a path, so that a caller's check meets
 * each in turn. ForEachStandIn has Plant clear and refill the place, and runs the check only when
 * Plant returns true. ForEachFolderStandIn first calls the caller's set, then PlantFolder swaps
 * the folder for a link. ImmutableFolder stands apart: it tries to bar changes to a folder's
 * entries for as long as it lives.
 */
#include "support/stand_ins.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace Testing {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

std::string_view NameOf(StandIn standIn) {
    constexpr std::array<std::string_view, kStandIns.size()> kNames = {
        "a file",         "a link inside", "a link outside", "a link to /dev/zero",
        "a named pipe",   "a device",      "a folder",       "a hard link to an outside file",
        "a dangling link"};
    // The value is the index, so the names must keep the order of the enumerators; a value past
    // the table throws.
    return kNames.at(static_cast<std::size_t>(standIn));
}

bool Plant(StandIn standIn, const std::string& path, const std::string& outsideFolder,
           std::string_view bytes) {
    const fs::path place(path);
    fs::create_directories(place.parent_path());
    const fs::path outside = fs::path(outsideFolder) / place.filename();
    fs::remove_all(place);
    fs::remove(path + ".real");
    switch (standIn) {
    case StandIn::File:
        WriteFile(place, bytes);
        break;
    case StandIn::LinkInside:
        WriteFile(path + ".real", bytes);
        // The target is a bare name because a link is resolved from its own folder: "a/b" points
        // to "b.real", which is "a/b.real".
        fs::create_symlink(place.filename().native() + ".real", place);
        break;
    case StandIn::LinkOutside:
    case StandIn::HardLinkOutside:
        WriteFile(outside, bytes);
        if (standIn == StandIn::LinkOutside) {
            fs::create_symlink(outside, place);
        } else {
            // Both paths must be on one file system, or this throws.
            fs::create_hard_link(outside, place);
        }
        break;
    case StandIn::LinkToDevice:
        fs::create_symlink("/dev/zero", place);
        break;
    case StandIn::NamedPipe:
        if (mkfifo(path.c_str(), 0666) != 0) {
            throw std::runtime_error("Cannot make a named pipe at " + path);
        }
        break;
    case StandIn::Device:
        if (mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0) { // As /dev/zero.
            // Marks the running test as skipped, which CTest then says, though it goes on with the rest: a
            // case passed over must not pass for one that was checked.
            [&] { GTEST_SKIP() << "This process may not make a device, so it checked none at " << path; }();
            // GTEST_SKIP returns only from the lambda around it, so this tells ForEachStandIn that
            // there is nothing to check.
            return false;
        }
        break;
    case StandIn::Folder:
        fs::create_directories(place / "inner");
        break;
    case StandIn::DanglingLink:
        fs::create_symlink(outside.native() + ".missing", place);
        break;
    }
    return true;
}

void ForEachStandIn(const std::string& path, const std::string& outsideFolder, std::string_view bytes,
                    const std::function<void(StandIn)>& check) {
    for (const StandIn standIn : kStandIns) {
        SCOPED_TRACE(NameOf(standIn));
        if (Plant(standIn, path, outsideFolder, bytes)) {
            check(standIn);
        }
    }
}

std::string_view NameOf(FolderStandIn standIn) {
    constexpr std::array<std::string_view, kFolderStandIns.size()> kNames = {
        "a folder's link inside", "a folder's link outside", "a folder's link to its parent"};
    return kNames.at(static_cast<std::size_t>(standIn));
}

std::vector<std::string> FoldersOnTheWay(std::string_view name) {
    std::vector<std::string> folders;
    // Cuts before each slash, outermost folder first: "a/b/c" gives "a" and "a/b", and a name
    // without a slash gives nothing.
    for (std::size_t end = name.find('/'); end != std::string_view::npos; end = name.find('/', end + 1)) {
        folders.emplace_back(name.substr(0, end));
    }
    return folders;
}

void PlantFolder(FolderStandIn standIn, const std::string& path, const std::string& outsideFolder) {
    const fs::path place(path);
    const fs::path real = standIn == FolderStandIn::LinkInside ? fs::path(path + ".real")
                                                               : fs::path(outsideFolder) / place.filename();
    // The rename below needs a folder to move, even when the caller made none.
    fs::create_directories(place);
    if (standIn == FolderStandIn::LinkToParent) {
        fs::remove_all(place);
        // The link is resolved from the folder that holds it, so one at "root/a/b" leads to
        // "root". The folder's content is gone in this case.
        fs::create_directory_symlink("..", place);
        return;
    }
    // Makes room for the rename, which cannot replace a folder that still has entries from an
    // earlier round.
    fs::remove_all(real);
    fs::create_directories(real.parent_path());
    // Moves the folder with its content, so the same files are still found through the link. It
    // throws across file systems.
    fs::rename(place, real);
    fs::create_directory_symlink(standIn == FolderStandIn::LinkInside ? real.filename() : real, place);
}

void ForEachFolderStandIn(const std::string& root, const std::vector<std::string>& folders,
                          const std::string& outsideFolder, const std::function<void()>& set,
                          const std::function<void(const std::string& folder, FolderStandIn)>& check) {
    for (const std::string& folder : folders) {
        for (const FolderStandIn standIn : kFolderStandIns) {
            // Runs in every round, as the last one left a link where the folder was; set has to
            // put a real folder back.
            SCOPED_TRACE(std::string(NameOf(standIn)) + " at " + folder);
            set();
            PlantFolder(standIn, (fs::path(root) / folder).native(), outsideFolder);
            check(folder, standIn);
        }
    }
}

ImmutableFolder::ImmutableFolder(std::string path) : path_(std::move(path)) {
    std::filesystem::create_directories(path_);
    set_ = SetFlag(true);
}

ImmutableFolder::~ImmutableFolder() {
    // Until this is undone the folder's entries cannot be removed, so this object must go before
    // whatever deletes the folder.
    if (set_) {
        SetFlag(false);
    }
}

bool ImmutableFolder::SetFlag(bool on) const {
    // Root is not held back by permission bits, so it needs the immutable flag; for others, losing
    // the write bit is enough. Turning it off gives the owner full access, whatever the mode was
    // before.
    if (geteuid() != 0) {
        std::filesystem::permissions(path_, on ? std::filesystem::perms::owner_read |
                                                     std::filesystem::perms::owner_exec
                                               : std::filesystem::perms::owner_all);
        return true;
    }
    const int folder = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    // Reads the flags first so that the others survive the change. A step that fails ends the
    // chain and gives false, as on a file system without such flags.
    const bool done = folder >= 0 && ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0 &&
                      (flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL,
                       ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0);
    if (folder >= 0) {
        close(folder);
    }
    return done;
}

} // namespace Testing

#include "core/data_folder_lock.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/format.h"
#include "base/immortal.h"
#include "core/config.h"
#include "core/path.h"
#include "engine/scene/system/application.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <optional>

namespace Quarlow {
namespace {

constexpr std::string_view kFileName = "client.lock";

/// Held for the rest of the process: closing it would let go of the lock.
struct HeldLock {
    std::mutex mutex;
    std::optional<Base::Descriptor> file;
};

/// The process id that the holder wrote, or empty when the file tells none yet.
std::string HolderOf(const Base::Descriptor& file) {
    char text[24] = {};
    const ssize_t count = pread(file.Number(), text, sizeof text - 1, 0);
    std::string_view id(text, count > 0 ? static_cast<std::size_t>(count) : 0);
    while (id.ends_with('\n')) {
        id.remove_suffix(1);
    }
    const bool isNumber = !id.empty() && std::ranges::all_of(id, [](char c) { return c >= '0' && c <= '9'; });
    return isNumber ? std::string(id) : std::string();
}

/// Opens the lock file, made when missing. Absent when what stands there is no plain file of one name.
std::optional<Base::Descriptor> OpenLockFile(const std::string& path) {
    const std::optional<Base::Descriptor> folder =
        Base::OpenFolder(Engine::Application::PersistentDataPath(), Config::InternalPath());
    if (!folder) {
        Base::ThrowFileError("open", path, ENOENT);
    }
    Base::Descriptor file(openat(folder->Number(), std::string(kFileName).c_str(),
                                 O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (!file) {
        // ENXIO: a socket.
        if (errno == ELOOP || errno == EISDIR || errno == ENXIO) {
            return std::nullopt;
        }
        Base::ThrowFileError("open", path);
    }
    struct stat status {};
    if (fstat(file.Number(), &status) != 0) {
        Base::ThrowFileError("open", path);
    }
    if (S_ISREG(status.st_mode) && status.st_nlink > 1) {
        // Another's file linked in, which the process id would overwrite: its other names keep it.
        unlinkat(folder->Number(), std::string(kFileName).c_str(), 0);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    return file;
}

} // namespace

void DataFolderLock::Take(
    const std::function<void(const std::string& path, const std::string& what)>& replaced) {
    HeldLock& held = Base::Immortal<HeldLock>();
    const std::scoped_lock lock(held.mutex);
    if (held.file) {
        return;
    }
    const std::string& data = Engine::Application::PersistentDataPath();
    const std::string name = Config::ExternalName(kFileName);
    const std::string path = Path::PathCombine(data, name);
    std::optional<Base::Descriptor> file;
    for (int round = 0; !file; ++round) {
        if (round == 8) {
            Base::ThrowFileError("open", path, EEXIST);
        }
        Config::MakeOwnFile(name, replaced);
        file = OpenLockFile(path);
    }
    if (flock(file->Number(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) {
            Base::ThrowFileError("lock", path);
        }
        const std::string holder = HolderOf(*file);
        throw Base::IoError(Base::Format("{0:q} is in use by another run of the game{1}", data,
                                         holder.empty() ? "" : Base::Format(" (process {0})", holder)));
    }
    const std::string id = Base::Format("{0}\n", getpid());
    if (ftruncate(file->Number(), 0) != 0 ||
        pwrite(file->Number(), id.data(), id.size(), 0) != static_cast<ssize_t>(id.size())) {
        Base::ThrowFileError("write", path);
    }
    held.file = std::move(file);
}

} // namespace Quarlow

#include "mirvfs/update/disk.h"

#include "base/descriptor.h"
#include "base/files.h"
#include "base/immortal.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace Mirvfs {
namespace {

using Base::Descriptor;
using Base::ThrowFileError;

class SystemOutput final : public Disk::Output {
public:
    explicit SystemOutput(std::string path)
        : path_(std::move(path)), file_(open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)) {
        if (!file_) {
            ThrowFileError("create", path_);
        }
    }

    void Write(std::string_view bytes) override {
        while (!bytes.empty()) {
            if (const ssize_t count = write(file_.Number(), bytes.data(), bytes.size()); count >= 0) {
                bytes.remove_prefix(static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                ThrowFileError("write", path_);
            }
        }
        // Only a hint: the device works while we unpack, and leaves `Sync` little to wait for.
        sync_file_range(file_.Number(), 0, 0, SYNC_FILE_RANGE_WRITE);
    }

    void Sync() override {
        if (fsync(file_.Number()) != 0) {
            ThrowFileError("sync", path_);
        }
    }

private:
    std::string path_;
    Descriptor file_;
};

class SystemDisk final : public Disk {
public:
    std::unique_ptr<Output> CreateFile(const std::string& path) override {
        return std::make_unique<SystemOutput>(path);
    }

    void MakeFolder(const std::string& path) override {
        if (mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) {
            ThrowFileError("create", path);
        }
    }

    void Rename(const std::string& from, const std::string& to) override {
        if (std::rename(from.c_str(), to.c_str()) != 0) {
            ThrowFileError("rename", from);
        }
    }

    void Remove(const std::string& path) override {
        std::error_code error;
        std::filesystem::remove_all(path, error);
        if (error) {
            ThrowFileError("remove", path, error.value());
        }
    }

    void SyncFolder(const std::string& path) override {
        const Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // EINVAL: this kind of file system has no such operation.
        if (!folder || (fsync(folder.Number()) != 0 && errno != EINVAL)) {
            ThrowFileError("sync", path);
        }
    }
};

} // namespace

Disk& Disk::System() {
    return Base::Immortal<SystemDisk>();
}

} // namespace Mirvfs

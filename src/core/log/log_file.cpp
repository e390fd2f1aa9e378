#include "core/log/log_file.h"

#include "base/format.h"
#include "base/immortal.h"
#include "core/config.h"
#include "core/path.h"
#include "core/vocabulary.h"

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <set>

namespace Quarlow::Logger {
namespace {

namespace fs = std::filesystem;

struct RotatedFiles {
    std::mutex mutex;
    std::set<std::string> paths;
};

void RotateOnce(const std::string& path, const std::string& historyPath) {
    RotatedFiles& rotated = Immortal<RotatedFiles>();
    const std::scoped_lock lock(rotated.mutex);
    try {
        fs::create_directories(fs::path(path).parent_path());
        if (!rotated.paths.contains(path) && fs::exists(path)) {
            fs::rename(path, historyPath);
        }
    } catch (const fs::filesystem_error& error) {
        throw IoError(error.what());
    }
    rotated.paths.insert(path);
}

} // namespace

LogFile::LogFile(const LogFileNames& names)
    : path_(Path::PathCombine(Config::ExternalPath(), names.current)) {
    RotateOnce(path_, Path::PathCombine(Config::ExternalPath(), names.history));
    file_.reset(std::fopen(path_.c_str(), "abe"));
    if (!file_ || std::setvbuf(file_.get(), nullptr, _IONBF, 0) != 0) {
        Fail("open");
    }
}

void LogFile::Append(std::string_view bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
        Fail("write");
    }
}

void LogFile::Fail(std::string_view action) const {
    const std::string cause = std::generic_category().message(errno);
    throw IoError(Format("Cannot {0} {1}: {2}", action, path_, cause));
}

} // namespace Quarlow::Logger

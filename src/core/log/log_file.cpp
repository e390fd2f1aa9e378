#include "core/log/log_file.h"

#include "base/files.h"
#include "base/format.h"
#include "base/immortal.h"
#include "core/config.h"
#include "core/path.h"
#include "core/vocabulary.h"
#include "engine/scene/system/application.h"

#include <cerrno>
#include <mutex>
#include <set>

namespace Quarlow::Logger {
namespace {

struct RotatedFiles {
    std::mutex mutex;
    std::set<std::string> paths;
};

void RotateOnce(const LogFileNames& names, const std::string& path) {
    RotatedFiles& rotated = Immortal<RotatedFiles>();
    const std::scoped_lock lock(rotated.mutex);
    if (!rotated.paths.contains(path)) {
        RenameFile(Engine::Application::PersistentDataPath(), Config::ExternalName(names.current),
                   Config::ExternalName(names.history));
    }
    if (rotated.paths.empty()) {
        // The run's first log opens at its start: the time to take away what writes cut short in an earlier
        // run left in the logs' folder, such as a mail archive's temporary file.
        RemoveLeftTemporaries(Engine::Application::PersistentDataPath(), Config::InternalPath());
    }
    rotated.paths.insert(path);
}

} // namespace

LogFile::LogFile(const LogFileNames& names)
    : path_(Path::PathCombine(Config::ExternalPath(), names.current)) {
    RotateOnce(names, path_);
    Descriptor file =
        OpenToAppend(Engine::Application::PersistentDataPath(), Config::ExternalName(names.current));
    file_.reset(fdopen(file.Number(), "ab"));
    if (!file_) {
        Fail("open");
    }
    file.Release(); // Closed with the stream.
    if (std::setvbuf(file_.get(), nullptr, _IONBF, 0) != 0) {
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

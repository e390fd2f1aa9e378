#include "engine/media/media_file.h"

#include "base/errors.h"
#include "base/files.h"
#include "engine/scene/content/content_document.h"
#include "engine/scene/content/resources.h"
#include "engine/scene/system/application.h"

namespace Engine {
namespace {

/// An absolute path stays as it is.
std::filesystem::path InPackage(const std::string& path) {
    return std::filesystem::path(Application::StreamingAssetsPath()) / path;
}

} // namespace

void ReadMediaFile(const std::string& path, const FieldSet& fields, void* record) {
    if (path.empty()) {
        throw IoError("the path is empty");
    }
    std::optional<std::string> bytes =
        ReadFileBelow(Application::PersistentDataPath(), InPackage(path), {.limit = kMediaFileLimit});
    if (!bytes) {
        ThrowFileError("read", path, ENOENT);
    }
    const ContentDocument document(path, std::move(*bytes), Resources::Resolver());
    fields.Read(record, document.Root());
    fields.RunAfterLoad(record);
}

bool MediaFileExists(const std::string& path) {
    try {
        return OpenToReadBelow(Application::PersistentDataPath(), InPackage(path), {.refusedAsAbsent = true})
            .has_value();
    } catch (const IoError&) {
        return false;
    }
}

} // namespace Engine

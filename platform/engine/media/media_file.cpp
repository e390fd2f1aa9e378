/*
 * Reads JSON media descriptions into records and tells whether a media file exists. A file that
 * arrives open is read through that handle; otherwise a relative path is taken from the streaming
 * assets folder, and the persistent data folder is passed as the bound for opening. Failures to
 * read are thrown, while MediaFileExists turns an IoError into false.
 */
#include "engine/media/media_file.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/format.h"
#include "engine/scene/content/content_document.h"
#include "engine/scene/content/resources.h"
#include "engine/scene/system/application.h"

namespace Engine {
namespace {

/// An absolute path stays as it is.
std::filesystem::path InPackage(const std::string& path) {
    return std::filesystem::path(Application::StreamingAssetsPath()) / path;
}

std::string ReadOpened(Base::SeekableInput& file, const std::string& path) {
    const std::uint64_t size = file.Size();
    // Tested before the buffer is allocated, so that a huge file costs no memory.
    if (size > kMediaFileLimit) {
        throw IoError(Format("Cannot read {0:q}: it is larger than {1} bytes.", path, kMediaFileLimit));
    }
    std::string bytes(size, '\0');
    // A read may return less than was asked: if 6 of 10 bytes arrive, the next round asks for 4 at
    // offset 6. A count of 0 has to end the loop, which would otherwise never finish.
    for (std::size_t done = 0; done < bytes.size();) {
        const std::size_t count = file.ReadAt(done, std::span(bytes).subspan(done));
        if (count == 0) {
            ThrowFileError("read", path, ENODATA); // It has shrunk since it was opened.
        }
        done += count;
    }
    return bytes;
}

std::string ReadByPath(const std::string& path) {
    std::optional<std::string> bytes =
        ReadFileBelow(Application::PersistentDataPath(), InPackage(path), {.limit = kMediaFileLimit});
    if (!bytes) {
        ThrowFileError("read", path, ENOENT);
    }
    return std::move(*bytes);
}

} // namespace

void ReadMediaFile(const MediaFile& file, const FieldSet& fields, void* record) {
    if (file.path.empty()) {
        throw IoError("the path is empty");
    }
    const ContentDocument document(file.path,
                                   file.opened ? ReadOpened(*file.opened, file.path) : ReadByPath(file.path),
                                   Resources::Resolver());
    fields.Read(record, document.Root());
    // Runs last, so that the record's fields are already filled in.
    fields.RunAfterLoad(record);
}

bool MediaFileExists(const MediaFile& file) {
    if (file.opened) {
        return true;
    }
    try {
        return OpenToReadBelow(Application::PersistentDataPath(), InPackage(file.path),
                               {.refusedAsAbsent = true})
            .has_value();
    } catch (const IoError&) {
        return false;
    }
}

} // namespace Engine

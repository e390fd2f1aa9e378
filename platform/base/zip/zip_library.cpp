/*
 * Opens archives through libzip and turns its failures into `ZipError`.
 */
#include "base/zip/zip_library.h"

#include "base/format.h"
#include "base/text.h"
#include "base/zip/zip_error.h"

namespace Base::Libzip {

void Fail(std::string_view label, std::string_view cause) {
    throw ZipError(Format("Archive {0:q}: {1}", label, cause));
}

void FailEntry(std::string_view label, std::string_view entry, std::string_view cause) {
    Fail(label, Format("entry {0:q}: {1}", entry, cause));
}

Archive Open(zip_source_t* source, int flags, std::string_view label, ErrorRecord& error) {
    Archive archive(source ? zip_open_from_source(source, flags, error.Get()) : nullptr);
    if (!archive) {
        // libzip takes over the source only when it opens the archive; after a failure it is still
        // ours to free.
        zip_source_free(source);
        Fail(label, zip_error_strerror(error.Get()));
    }
    return archive;
}

Archive Open(const std::filesystem::path& path, int flags) {
    // `c_str()` would end at the null character and name another file. The length 1 keeps the
    // literal from being empty.
    if (Contains(path.native(), {"\0", 1})) {
        Fail(path.native(), "the path holds a null character");
    }
    ErrorRecord error;
    return Open(zip_source_file_create(path.c_str(), 0, -1, error.Get()), flags, path.native(), error);
}

} // namespace Base::Libzip

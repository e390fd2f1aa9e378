/*
 * Collects named contents in a map and writes them out as one ZIP archive through libzip. Both
 * ways of adding meet in `Insert`, which checks the name. `Write` walks the map in name order, so
 * the order of adding leaves no trace, and gives each entry the same date and attributes.
 */
#include "base/zip/zip_writer.h"

#include "base/files.h"
#include "base/format.h"
#include "base/zip/zip_entry.h"
#include "base/zip/zip_library.h"

#include <sys/stat.h>

#include <tuple>

namespace Base {
namespace {

// Noon of 1 January 2000, in the format's own encoding.
constexpr zip_uint16_t kFixedTime = 12 << 11;
constexpr zip_uint16_t kFixedDate = (20 << 9) | (1 << 5) | 1;
// The Unix mode belongs in the upper 16 bits of the external attributes, hence the shift.
constexpr zip_uint32_t kFixedAttributes = zip_uint32_t{S_IFREG | 0644} << 16;

// The last argument leaves the bytes with the caller, and libzip reads them only in `zip_close`.
// The string must stay unchanged until then, which holds as it lies in `entries_`.
zip_source_t* SourceOf(zip_t* archive, const std::string& bytes) {
    return zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
}

zip_source_t* SourceOf(zip_t* archive, const std::filesystem::path& file) {
    return zip_source_file(archive, file.c_str(), 0, -1);
}

/// Takes over `source`, which is null when making it failed.
bool AddEntry(zip_t* archive, const std::string& name, zip_source_t* source) {
    const zip_int64_t added = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_GUESS) : -1;
    if (added < 0) {
        // Adding hands the source over to the archive only when it succeeds, so after a failure it
        // has to be freed here. Freeing null does nothing.
        zip_source_free(source);
        return false;
    }
    const auto index = static_cast<zip_uint64_t>(added);
    return zip_file_set_dostime(archive, index, kFixedTime, kFixedDate, 0) == 0 &&
           zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, kFixedAttributes) == 0;
}

/// Just the end record. The library would write no file at all.
std::string EmptyArchive() {
    // Four bytes of signature and 18 zeros make 22 bytes, the length of an end record with no
    // entries and no comment.
    return "PK\5\6" + std::string(18, '\0');
}

} // namespace

void ZipWriter::Add(std::string name, std::string bytes) {
    Insert(std::move(name), std::move(bytes));
}

void ZipWriter::AddFile(std::string name, std::filesystem::path file) {
    Insert(std::move(name), std::move(file));
}

void ZipWriter::Insert(std::string name, Content content) {
    // `name` is copied into the map, not moved, because the error message still needs it.
    if (!IsSafeEntryName(name) || !entries_.try_emplace(name, std::move(content)).second) {
        throw ZipError(Format("The entry name {0:q} is unsafe or already used", name));
    }
}

void ZipWriter::Write(const std::filesystem::path& path) const {
    if (entries_.empty()) {
        WriteFileAtomically(path, EmptyArchive());
        return;
    }
    std::error_code ignored; // Writing reports it.
    std::filesystem::create_directories(path.parent_path(), ignored);

    Libzip::Archive archive = Libzip::Open(path, ZIP_CREATE | ZIP_TRUNCATE);
    for (const auto& [name, content] : entries_) {
        const auto makeSource = [&archive](const auto& from) { return SourceOf(archive.get(), from); };
        if (!AddEntry(archive.get(), name, std::visit(makeSource, content))) {
            Libzip::FailEntry(path.native(), name, zip_strerror(archive.get()));
        }
    }
    // A failed close leaves the handle open, so it can still be asked for its error, and `archive`
    // still owns it.
    if (zip_close(archive.get()) != 0) {
        Libzip::Fail(path.native(), zip_strerror(archive.get()));
    }
    std::ignore = archive.release(); // Closing has freed it.
}

} // namespace Base

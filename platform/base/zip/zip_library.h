#pragma once

// What the reader and the writer share of libzip. Only their .cpp files include this.

#include <zip.h>

#include <filesystem>
#include <memory>
#include <string_view>

namespace Base::Libzip {

struct ArchiveDiscarder {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

using Archive = std::unique_ptr<zip_t, ArchiveDiscarder>;

class ErrorRecord {
public:
    ErrorRecord() { zip_error_init(&error_); }
    ~ErrorRecord() { zip_error_fini(&error_); }
    ErrorRecord(const ErrorRecord&) = delete;
    ErrorRecord& operator=(const ErrorRecord&) = delete;

    zip_error_t* Get() { return &error_; }

private:
    zip_error_t error_;
};

/// Raises `ZipError` about the archive that `label` names.
[[noreturn]] void Fail(std::string_view label, std::string_view cause);
[[noreturn]] void FailEntry(std::string_view label, std::string_view entry, std::string_view cause);

/// Takes over `source`, which may be null after a failure that `error` describes.
Archive Open(zip_source_t* source, int flags, std::string_view label, ErrorRecord& error);
Archive Open(const std::filesystem::path& path, int flags);

} // namespace Base::Libzip

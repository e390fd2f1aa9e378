#pragma once

#include "base/seekable_input.h"
#include "base/zip/zip_entry.h"
#include "base/zip/zip_error.h"

#include <functional>
#include <memory>
#include <vector>

namespace Base {

/// Reads a ZIP archive that need not be trusted. Every failure raises `ZipError`. One thread at a time.
///
/// Opening refuses the whole archive when an entry has an unsafe or repeated name, lies below another file,
/// is a link or device, is encrypted, or claims more bytes than the archive could hold.
class ZipReader {
public:
    static constexpr std::uint64_t kDefaultReadLimit = 1 << 30;

    /// `label` names the archive in errors.
    ZipReader(std::shared_ptr<SeekableInput> input, std::string label);
    ZipReader(ZipReader&&) noexcept;
    ~ZipReader();

    /// The files, without folders, sorted by name.
    const std::vector<ZipEntry>& Entries() const { return entries_; }
    /// Null when there is none.
    const ZipEntry* Find(std::string_view name) const;

    /// The whole entry, with its size and checksum verified. One larger than `limit` bytes is refused.
    std::string Read(const ZipEntry& entry, std::uint64_t limit = kDefaultReadLimit);
    std::string Read(std::string_view name, std::uint64_t limit = kDefaultReadLimit);
    /// Hands over the entry block by block. Damage may show only at the end, so the blocks are not to be
    /// trusted before this returns.
    void Stream(const ZipEntry& entry, const std::function<void(std::string_view block)>& take);

private:
    struct Archive;

    void ListEntries(std::uint64_t archiveSize);

    std::string label_;
    std::unique_ptr<Archive> archive_;
    std::vector<ZipEntry> entries_;
};

} // namespace Base

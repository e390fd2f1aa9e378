/*
 * Reads the plain files of a zip archive through libzip, which fetches its bytes from a
 * `SeekableInput` by way of `InputSource::Callback`. The constructor opens the archive and checks
 * its whole listing before anything can be read, so one bad entry refuses the archive. What passes
 * is kept sorted by name, which `Find` relies on. Both forms of `Read` end in `Stream`, which
 * unpacks block by block and holds the data to the size listed. Failures are raised as `ZipError`.
 */
#include "base/zip/zip_reader.h"

#include "base/scope_exit.h"
#include "base/zip/zip_library.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace Base {
namespace {

using Libzip::Fail;
using Libzip::FailEntry;

constexpr std::uint64_t kBlockSize = 256 * 1024;
/// No deflated byte unpacks to more.
constexpr std::uint64_t kGreatestRatio = 1032;

/// A `SeekableInput` as libzip wants to see it.
class InputSource {
public:
    explicit InputSource(std::shared_ptr<SeekableInput> input)
        : input_(std::move(input)), size_(input_->Size()) {}

    std::uint64_t Size() const { return size_; }

    static zip_int64_t Callback(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        auto& source = *static_cast<InputSource*>(self);
        try {
            return source.Serve(data, length, command);
        } catch (...) {
            // An exception must not unwind through the C library.
            zip_error_set(source.error_.Get(), ZIP_ER_READ, EIO);
            // libzip then asks for the cause with `ZIP_SOURCE_ERROR`, which `Serve` answers from
            // the same `error_`.
            return -1;
        }
    }

private:
    zip_int64_t Serve(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
        case ZIP_SOURCE_SUPPORTS:
            return ZIP_SOURCE_SUPPORTS_SEEKABLE;
        case ZIP_SOURCE_OPEN:
            position_ = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            const std::size_t count = input_->ReadAt(position_, {static_cast<char*>(data), length});
            position_ += count;
            return static_cast<zip_int64_t>(count);
        }
        case ZIP_SOURCE_SEEK: {
            // Works out the target from the offset and origin in `data`, and records an error for
            // one outside the input, so `position_` stays within 0 and `size_`.
            const zip_int64_t target =
                zip_source_seek_compute_offset(position_, size_, data, length, error_.Get());
            if (target < 0) {
                return -1;
            }
            position_ = static_cast<std::uint64_t>(target);
            return 0;
        }
        case ZIP_SOURCE_TELL:
            return static_cast<zip_int64_t>(position_);
        case ZIP_SOURCE_STAT: {
            auto& status = *static_cast<zip_stat_t*>(data);
            status.size = size_;
            // Tells libzip that `size` is filled in; the other fields are not claimed.
            status.valid |= ZIP_STAT_SIZE;
            return sizeof status;
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(error_.Get(), data, length);
        default:
            return 0; // Closing and freeing need nothing.
        }
    }

    // Must stand before `size_`, whose initializer calls through it.
    std::shared_ptr<SeekableInput> input_;
    std::uint64_t size_;
    std::uint64_t position_ = 0;
    Libzip::ErrorRecord error_;
};

bool IsPlainFile(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) {
        return false;
    }
    // Unix archives keep the file mode in the upper 16 bits: 0x81A40000 gives 0x8000, a regular
    // file, while 0xA1FF0000 gives 0xA000, a symbolic link, which is refused. A mode without a
    // type, or another system, counts as plain.
    const zip_uint32_t kind = system == ZIP_OPSYS_UNIX ? (attributes >> 16) & S_IFMT : 0;
    return kind == 0 || kind == S_IFREG;
}

} // namespace

// Allocated on its own, so that moving the reader does not move `source`, whose address libzip
// holds.
struct ZipReader::Archive {
    explicit Archive(std::shared_ptr<SeekableInput> input) : source(std::move(input)) {}

    InputSource source; ///< Outlives the handle.
    // Declared last and so destroyed first, since discarding the archive still calls back into
    // `source`.
    Libzip::Archive handle;
};

ZipReader::ZipReader(std::shared_ptr<SeekableInput> input, std::string label)
    : label_(std::move(label)), archive_(std::make_unique<Archive>(std::move(input))) {
    Libzip::ErrorRecord error;
    zip_source_t* source = zip_source_function_create(&InputSource::Callback, &archive_->source, error.Get());
    archive_->handle = Libzip::Open(source, ZIP_RDONLY, label_, error);
    ListEntries(archive_->source.Size());
}

ZipReader::ZipReader(ZipReader&&) noexcept = default;
ZipReader::~ZipReader() = default;

void ZipReader::ListEntries(std::uint64_t archiveSize) {
    if (archiveSize == 0) {
        Fail(label_, "the file is empty");
    }
    zip_t* archive = archive_->handle.get();
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive, 0));
    std::uint64_t unclaimed = archiveSize; // Entries that share their bytes would unpack without bound.
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t status;
        if (zip_stat_index(archive, index, ZIP_FL_ENC_RAW, &status) != 0) {
            Fail(label_, zip_strerror(archive));
        }
        const std::string_view name = status.name;
        const bool isFolder = name.ends_with('/');
        // The slash that marks a folder is dropped first (`isFolder` counts as 1), or it would
        // leave an empty last part and every folder would be refused.
        if (!IsSafeEntryName(name.substr(0, name.size() - isFolder))) {
            FailEntry(label_, name, "unsafe name");
        }
        if (isFolder) {
            continue;
        }
        if (!IsPlainFile(archive, index) || status.encryption_method != ZIP_EM_NONE) {
            FailEntry(label_, name, "not a plain file");
        }
        // In a 1000-byte archive, an entry of 600 packed bytes leaves 400, so a second of 600 is
        // refused; testing first also keeps `unclaimed` from wrapping. The ratio is tested by
        // division because a product could overflow: one packed byte may claim 2063 bytes (2063 /
        // 1032 = 1), but not 2064.
        if (status.comp_size > unclaimed || status.size / kGreatestRatio > status.comp_size) {
            FailEntry(label_, name, "false size");
        }
        unclaimed -= status.comp_size;
        entries_.push_back({std::string(name), status.size, index});
    }

    std::ranges::sort(entries_, {}, &ZipEntry::name);
    for (const ZipEntry& entry : entries_) {
        const std::string folder = entry.name + '/';
        const auto below = std::ranges::lower_bound(entries_, folder, {}, &ZipEntry::name);
        // `Find` gives the first of equal names, so a second one does not find itself. The search
        // for "a/" catches a file "a" beside "a/b", which would need "a" to be a folder; looking
        // at the next entry would not do, as "a-b" sorts between them.
        if (Find(entry.name) != &entry || (below != entries_.end() && below->name.starts_with(folder))) {
            FailEntry(label_, entry.name, "the name is used twice");
        }
    }
}

// The result points into `entries_`; null when the name is not there.
const ZipEntry* ZipReader::Find(std::string_view name) const {
    const auto found = std::ranges::lower_bound(entries_, name, std::less<>(), &ZipEntry::name);
    return found != entries_.end() && found->name == name ? &*found : nullptr;
}

std::string ZipReader::Read(const ZipEntry& entry, std::uint64_t limit) {
    // Bounds the result as well, since `Stream` delivers no byte beyond the stated size.
    if (entry.size > limit) {
        FailEntry(label_, entry.name, "too large");
    }
    std::string bytes; // Grows with what is really there, not with what the archive claims.
    Stream(entry, [&bytes](std::string_view block) { bytes += block; });
    return bytes;
}

std::string ZipReader::Read(std::string_view name, std::uint64_t limit) {
    const ZipEntry* entry = Find(name);
    if (!entry) {
        FailEntry(label_, name, "missing");
    }
    return Read(*entry, limit);
}

// `take` gets blocks before the size and checksum are settled, so what it received counts only
// once this returns. Each view lasts for its call, as the next read overwrites the block.
void ZipReader::Stream(const ZipEntry& entry, const std::function<void(std::string_view)>& take) {
    zip_file_t* file = zip_fopen_index(archive_->handle.get(), entry.index, 0);
    if (!file) {
        FailEntry(label_, entry.name, zip_strerror(archive_->handle.get()));
    }
    const ScopeExit close([file] { zip_fclose(file); });

    // The extra byte lets a read run past the stated size and expose a longer entry: for 10 bytes
    // the block holds 11. It also gives an empty entry a block to read into.
    const std::uint64_t blockSize = std::min(entry.size, kBlockSize) + 1;
    const auto block = std::make_unique_for_overwrite<char[]>(blockSize);
    std::uint64_t remaining = entry.size;
    // The library compares the checksum in the read that finds the end.
    while (const zip_int64_t count = zip_fread(file, block.get(), blockSize)) {
        if (count < 0) {
            FailEntry(label_, entry.name, zip_file_strerror(file));
        }
        // Tested before the subtraction, which would wrap, and before `take` sees the surplus.
        if (std::cmp_greater(count, remaining)) {
            FailEntry(label_, entry.name, "longer than its stated size");
        }
        remaining -= static_cast<std::uint64_t>(count);
        take({block.get(), static_cast<std::size_t>(count)});
    }
    if (remaining != 0) {
        FailEntry(label_, entry.name, "shorter than its stated size");
    }
}

} // namespace Base

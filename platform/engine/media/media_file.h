#pragma once

#include "base/seekable_input.h"
#include "engine/scene/type_info.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

/// A sound or movie file: its path, absolute, relative to the application package, or empty for none; and,
/// when whoever found it opened it to check it, the file itself, which is then read in place of whatever lies
/// at the path by that time.
struct MediaFile {
    std::string path;
    std::shared_ptr<Base::SeekableInput> opened;
};

/// Finds the sound or movie file of that name.
using MediaPathResolver = MediaFile (*)(const std::string& name);

/// The largest sound or movie description that is read: a larger file, which may take no room on the disk, is
/// refused unread. A real one takes some kilobytes.
inline constexpr std::uint64_t kMediaFileLimit = std::uint64_t{4} << 20;

/// Reads a JSON file into a record with these saved fields. Raises `IoError` or `ContentError`. One that is
/// not open yet is opened by its path; one in the data folder from there, as `Base::ReadFileBelow` opens it:
/// through no link that leads out of it.
void ReadMediaFile(const MediaFile& file, const FieldSet& fields, void* record);

template <class Record>
Record ReadMediaFile(const MediaFile& file) {
    Record record;
    ReadMediaFile(file, Record::Describe().info.fields, &record);
    return record;
}

/// Whether there is a plain file, reached as `ReadMediaFile` reaches it.
bool MediaFileExists(const MediaFile& file);

} // namespace Engine

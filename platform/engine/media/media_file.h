#pragma once

#include "engine/scene/type_info.h"

#include <cstdint>
#include <string>

namespace Engine {

/// Turns the name of a sound or movie file into its path: absolute, relative to the application package, or
/// empty when there is no such file.
using MediaPathResolver = std::string (*)(const std::string& name);

/// The largest sound or movie description that is read: a larger file, which may take no room on the disk, is
/// refused unread. A real one takes some kilobytes.
inline constexpr std::uint64_t kMediaFileLimit = std::uint64_t{4} << 20;

/// Reads a JSON file into a record with these saved fields. Raises `IoError` or `ContentError`. A path in the
/// data folder is opened from there, as `Base::ReadFileBelow` opens it: through no link that leads out of it.
void ReadMediaFile(const std::string& path, const FieldSet& fields, void* record);

template <class Record>
Record ReadMediaFile(const std::string& path) {
    Record record;
    ReadMediaFile(path, Record::Describe().info.fields, &record);
    return record;
}

/// Whether there is a plain file, reached as `ReadMediaFile` reaches it.
bool MediaFileExists(const std::string& path);

} // namespace Engine

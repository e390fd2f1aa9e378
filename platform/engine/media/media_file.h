#pragma once

#include "engine/scene/type_info.h"

#include <string>

namespace Engine {

/// Turns the name of a sound or movie file into its path: absolute, relative to the application package, or
/// empty when there is no such file.
using MediaPathResolver = std::string (*)(const std::string& name);

/// Reads a JSON file into a record with these saved fields. Raises `IoError` or `ContentError`.
void ReadMediaFile(const std::string& path, const FieldSet& fields, void* record);

template <class Record>
Record ReadMediaFile(const std::string& path) {
    Record record;
    ReadMediaFile(path, Record::Describe().info.fields, &record);
    return record;
}

bool MediaFileExists(const std::string& path);

} // namespace Engine

#pragma once

#include "engine/scene/system/package_settings.h"

#include <string>
#include <vector>

namespace Engine {

/// The contents of an application package's app.json.
struct PackageManifest {
    /// Raises `IoError`, or `FormatError` naming the file and the field.
    static PackageManifest Read(const std::string& path);

    std::string identifier;
    std::string version;
    std::string firstScene;
    std::vector<std::string> layers;        ///< By layer index.
    std::vector<std::string> sortingLayers; ///< From back to front.
    PackageSettings settings;
};

} // namespace Engine

/*
 * Copies the sample's tree into a scratch folder, then writes the version file over whatever the
 * copy put in its place.
 */
#include "support/sample/sample_app.h"

#include <filesystem>

namespace Testing {

void CopySampleApp(const ScratchFolder& package) {
    std::filesystem::copy(SAMPLE_APP, package.Path(), std::filesystem::copy_options::recursive);
    package.Write("gamedata/main/version.meta", R"({"name": "main", "version": 1000000, "fromversion": 0,
        "versionserver": [], "downloadserver": []})");
}

} // namespace Testing

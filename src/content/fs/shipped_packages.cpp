#include "content/fs/shipped_packages.h"

#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "content/fs/const_value.h"
#include "content/fs/meta/version_meta.h"
#include "core/config.h"
#include "core/vocabulary.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/package_file.h"
#include "mirvfs/paths.h"
#include "mirvfs/update/version_record.h"

#include <algorithm>
#include <filesystem>

namespace Quarlow::FileSystem {
namespace {

namespace fs = std::filesystem;

/// Reads the record as the library's update states and the client's readers take it.
void CheckRecord(const fs::path& path) {
    const std::string text = Engine::ReadPackageFile(path);
    try {
        Json record = ParseJson(text);
        if (!record.is_object()) {
            throw FormatError("expected an object");
        }
        Overlay::VersionMeta::LoadFromJson(record);
        Mirvfs::VersionRecord(std::move(record));
    } catch (const Error& error) {
        throw FormatError(Format("{0}: {1}", path.native(), error.Message()));
    }
}

/// The other packages that stand in folders of their own, by name.
std::vector<std::string> OtherPackages(const fs::path& content) {
    std::error_code error;
    fs::directory_iterator entries(content, error);
    if (error) {
        ThrowFileError("list", content.native(), error.value());
    }
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : entries) {
        const std::string name = entry.path().filename();
        if (name != ConstValue::kResName_Main && Mirvfs::IsPlainName(name) && entry.is_directory(error)) {
            names.push_back(name);
        }
    }
    std::ranges::sort(names);
    return names;
}

bool Exists(const fs::path& path) {
    std::error_code unreachable;
    return fs::exists(fs::symlink_status(path, unreachable));
}

} // namespace

void CheckShippedPackages() {
    const fs::path content = fs::path(Engine::Application::StreamingAssetsPath()) / Config::InternalPath();
    if (!Exists(content)) {
        return; // Scenes alone.
    }
    CheckRecord(content / ConstValue::kResName_Main / ConstValue::kVersionMeta);
    for (const std::string& name : OtherPackages(content)) {
        if (const fs::path record = content / name / ConstValue::kVersionMeta; Exists(record)) {
            CheckRecord(record);
        }
    }
}

} // namespace Quarlow::FileSystem

#include "content/fs/shipped_packages.h"

#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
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

/// Refuses what the readers take loosely or leave out, and what a later step could only retry: a list of
/// servers that holds anything but texts, which a server's answer may ("5" for 5) but a shipped record may
/// not, and an entry of "subresource" that is no object with both of its keys.
void CheckKinds(const Json& record) {
    if (record.contains("relocate") && !Mirvfs::IsServerList(record.at("relocate"))) {
        throw FormatError("\"relocate\" is no list of texts");
    }
    if (!record.contains("subresource") || record.at("subresource").is_null()) {
        return;
    }
    for (const auto& entry : record.at("subresource").items()) {
        const Json& info = entry.value();
        if (!info.is_object() || !info.contains("require") || !info.contains("versionserver")) {
            throw FormatError(Format("the entry {0} of \"subresource\" is no object with \"require\" and "
                                     "\"versionserver\"",
                                     Base::Quote(entry.key())));
        }
        if (!Mirvfs::IsServerList(info.at("versionserver"))) {
            throw FormatError(
                Format("the entry {0} of \"subresource\" has a \"versionserver\" that is no list of texts",
                       Base::Quote(entry.key())));
        }
    }
}

/// Reads the record as the library's update states and the client's readers take it.
void CheckRecord(const fs::path& path) {
    const std::string text = Engine::ReadPackageFile(path);
    try {
        Json record = ParseJson(text);
        if (!record.is_object()) {
            throw FormatError("expected an object");
        }
        Overlay::VersionMeta::LoadFromJson(record);
        CheckKinds(record);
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

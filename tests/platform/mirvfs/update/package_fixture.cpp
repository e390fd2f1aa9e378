/*
 * Builds versions of a package in a scratch folder, ships one as the application's content and
 * runs updates between them, so that a test can compare what a mount finds with what was defined.
 * A version has to be defined before it is shipped or patched, as both read its folder below
 * `versions`. `Update` starts a state and takes it through check, plan, merge and clean, in that
 * order. `MountedVersion` then looks up each path ever defined in a fresh overlay and compares the
 * result with the tree kept for the version that the overlay reports.
 */
#include "package_fixture.h"

#include "base/async/shutdown.h"
#include "base/files.h"
#include "base/format.h"
#include "mirvfs/update/patch_maker.h"
#include "support/patience.h"

#include <filesystem>

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Base::Format;
using Base::Json;
using Mirvfs::FileSystemHandle;

FileSystemHandle Mount(const std::string& persistent) {
    FileSystemHandle overlay(mirvfs_overlayfilesystem_create());
    for (const mirvfs_handle handle : {mirvfs_assetmanager2filesystem_create("main"),
                                       mirvfs_nativefilesystem_create((persistent + "/base").c_str()),
                                       mirvfs_nativefilesystem_create((persistent + "/res").c_str())}) {
        // A location that yields no handle is left out, so the same mount serves before an update
        // has made any layer. The two handles last for one pass only, while the overlay is used
        // long after.
        if (const FileSystemHandle folder(handle); folder) {
            const FileSystemHandle layer(mirvfs_basiclayerfilesystem_create(folder.Get()));
            mirvfs_overlayfilesystem_addlayer(overlay.Get(), layer.Get());
        }
    }
    mirvfs_overlayfilesystem_refreshFileList(overlay.Get());
    return overlay;
}

// Needs a file that was found, as its length sizes the buffer before the one read fills it.
std::string ReadAll(const Mirvfs::FileHandle& file) {
    const Mirvfs::StreamHandle stream(mirvfs_file_newstream(file.Get()));
    std::string bytes(mirvfs_filestream_getlength(stream.Get()), '\0');
    mirvfs_filestream_read(stream.Get(), bytes.data(), static_cast<std::int32_t>(bytes.size()));
    return bytes;
}

} // namespace

PackageTest::PackageTest() {
    mirvfs_setassetroot(scratch.Path("app").c_str());
    mirvfs_setdataroot(scratch.Path("data").c_str());
    fs::create_directories(persistent);
    // Version 0 has a folder but no record in it, so that a patch from 0 has an empty side to
    // compare with.
    fs::create_directories(scratch.Path("versions/0"));
    versions_[0] = {};
}

PackageTest::~PackageTest() {
    Base::ShutdownAsync();
}

Json PackageTest::Record(std::uint32_t version) {
    return {{"name", "main"},
            {"version", version},
            {"fromversion", 0},
            {"versionserver", Json::array({"http://versions"})},
            {"downloadserver", Json::array({Format("http://files{0}", version)})}};
}

std::string PackageTest::Hops(std::uint32_t version, const std::vector<Json>& patches) {
    return Json::array({Json{{"version", Record(version)}, {"patch", patches}}}).dump();
}

Tree PackageTest::Snapshot(const std::string& folder) {
    Tree files;
    // Throws when the folder is absent or an entry vanishes during the walk. Folders are not
    // listed, so a tree of empty folders gives an empty result.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) {
            files[entry.path().lexically_relative(folder)] = Base::ReadFile(entry.path());
        }
    }
    return files;
}

void PackageTest::Define(std::uint32_t version, Tree files) {
    scratch.Write(Format("versions/{0}/version.meta", version), Record(version).dump());
    for (const auto& [path, bytes] : files) {
        scratch.Write(Format("versions/{0}/{1}", version, path), bytes);
        // Paths are only ever added: a file that a later version drops is still looked for, and
        // found if an update failed to hide it.
        paths_.insert(path);
    }
    versions_[version] = std::move(files);
}

void PackageTest::Ship(std::uint32_t version) {
    fs::remove_all(scratch.Path("app"));
    // The copy makes `app/main` itself but not the folder above it, which the line before has
    // removed.
    fs::create_directory(scratch.Path("app"));
    fs::copy(scratch.Path(Format("versions/{0}", version)), scratch.Path("app/main"),
             fs::copy_options::recursive);
}

Json PackageTest::CachePatch(std::uint32_t from, std::uint32_t to) {
    return Mirvfs::MakePatch(scratch.Path(Format("versions/{0}", from)),
                             scratch.Path(Format("versions/{0}", to)),
                             Format("{0}/cache/{1}-{2}.zip", persistent, from, to));
}

Mirvfs::UpdateStateHandle PackageTest::Start() const {
    const FileSystemHandle shipped(mirvfs_assetmanager2filesystem_create("main"));
    const FileSystemHandle folder(mirvfs_nativefilesystem_create(persistent.c_str()));
    return Mirvfs::UpdateStateHandle(mirvfs_updatestate_create("main", shipped.Get(), folder.Get()));
}

// A failed assertion leaves this function only: the calling test goes on, with the failure
// recorded.
void PackageTest::Update(std::uint32_t from, std::uint32_t to) {
    const Mirvfs::UpdateStateHandle state = Start();
    mirvfs_updatestate_checkRes(state.Get());
    ASSERT_EQ(mirvfs_updatestate_checkNewVersion(state.Get(), Hops(to, {CachePatch(from, to)}).c_str(), 0),
              1);
    ASSERT_EQ(mirvfs_updatestate_merge(state.Get()), 1);
    ASSERT_EQ(mirvfs_updatestate_clean(state.Get()), 1);
    ASSERT_TRUE(TrashEmptied());
}

bool PackageTest::TrashEmptied() const {
    return WaitUntil([this] {
        std::error_code error;
        // On an error `is_empty` gives false, so the second half decides: a trash that was never
        // made counts as emptied, while any other error keeps the wait going.
        return fs::is_empty(persistent + "/trash", error) || error == std::errc::no_such_file_or_directory;
    });
}

std::int64_t PackageTest::MountedVersion() const {
    const FileSystemHandle overlay = Mount(persistent);
    Tree files;
    for (const std::string& path : paths_) {
        if (const Mirvfs::FileHandle file = Mirvfs::GetFile(overlay.Get(), path)) {
            files[path] = ReadAll(file);
        }
    }
    const auto record = Mirvfs::TakeText(mirvfs_overlayfilesystem_getVersionMeta, overlay.Get());
    // Without a record the files are compared with version 0, which has none: a mount that finds
    // files but no record fails here. A record of version 0 gives 0, no record gives -1.
    const std::uint32_t version = record ? Base::ParseJson(*record).at("version").get<std::uint32_t>() : 0;
    EXPECT_EQ(files, versions_.at(version)) << "in version " << version;
    return record ? std::int64_t{version} : -1;
}

} // namespace Testing

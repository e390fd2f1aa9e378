/*
 * Mounts content packages, each as an overlay of up to three folder layers, and answers file and
 * version queries against them. `CreateResOverLayFileSystem` enters an empty overlay in the shared
 * state, then a pool thread adds the layers, refreshes the file list and stores the version
 * record. `OverlayOf` gives a handle out only while both the overlay and the record are there, and
 * the queries by package go through it or through the records. The internal root stands beside the
 * packages with queries of its own. `Release` joins the mounts before it drops the handles that
 * they work on.
 */
#include "content/fs/mirv_fs.h"

#include "android/java/java_object.h"
#include "base/async/pool_tasks.h"
#include "base/clock.h"
#include "base/immortal.h"
#include "base/json.h"
#include "base/ordered_map.h"
#include "content/fs/const_value.h"
#include "content/fs/meta/version_meta.h"
#include "content/update/in_game/update_manager_game.h"
#include "content/update/update_manager.h"
#include "core/config.h"
#include "core/log/log.h"
#include "core/path.h"
#include "core/vocabulary.h"
#include "engine/scene/system/application.h"
#include "mirvfs/paths.h"

#include <mutex>

namespace Quarlow::FileSystem {
namespace {

using Mirvfs::FileSystemHandle;
using Overlay::VersionMeta;

constexpr std::string_view kTag = "MirvFS";

// `overlays` and `versions` are keyed by package name and filled at different moments of a mount,
// so an entry in the first says nothing yet about the second.
struct State {
    std::mutex mutex; ///< Never held across a call that reads the disk.
    FileSystemHandle internalRoot;
    OrderedMap<std::string, FileSystemHandle> overlays; ///< From the start of a mount.
    OrderedMap<std::string, std::shared_ptr<VersionMeta>> versions;
    PoolTasks mounts; ///< Main thread only, without the lock.
};

// One folder that may become a layer. `create` makes the file system for `folder`, which lets
// packaged and downloaded folders go through the same code.
struct LayerSource {
    std::string_view name; ///< For the log.
    mirvfs_handle (*create)(const char*);
    std::string folder;
};

// Has a lock of its own, apart from the one in `State`, so that keeping a failure never waits for
// the package tables.
struct FirstFailureState {
    std::mutex mutex;
    std::string text;
};

/// The library tells a failure as "CALL: TYPE: MESSAGE"; a player is told the message.
void KeepFirstFailure(std::string_view text) {
    // For "open(3): IoError: No space left" this cuts through "): " and leaves "IoError: No space
    // left"; the next step cuts the type and leaves "No space left".
    if (const std::size_t call = text.find("): "); call != std::string_view::npos) {
        text.remove_prefix(call + 3);
    }
    // A type is a single word. In "Cannot open x: denied" the part before the colon has spaces, so
    // it belongs to the message and stays.
    if (const std::size_t type = text.find(": ");
        type != std::string_view::npos && text.substr(0, type).find(' ') == std::string_view::npos) {
        text.remove_prefix(type + 2);
    }
    FirstFailureState& first = Immortal<FirstFailureState>();
    const std::scoped_lock lock(first.mutex);
    // Later failures are often consequences of the first, so they do not replace it until
    // `ForgetFailure` empties the text.
    if (first.text.empty()) {
        first.text = text;
    }
}

// Handed to the library as its log callback. Only errors are also kept for `FirstFailure`, and a
// level other than these three is dropped.
void ForwardLog(const char* text, std::int32_t level) {
    if (level == MIRVFS_LOG_ERROR) {
        KeepFirstFailure(text);
        Log::LogError(kTag, text);
    } else if (level == MIRVFS_LOG_WARNING) {
        Log::LogWarning(kTag, text);
    } else if (level == MIRVFS_LOG_INFO) {
        Log::LogInfo(kTag, text);
    }
}

/// 0 when there is none.
mirvfs_handle InternalRoot() {
    State& state = Immortal<State>();
    const std::scoped_lock lock(state.mutex);
    return state.internalRoot.Get();
}

/// 0 unless the package is mounted for reading.
mirvfs_handle OverlayOf(std::string_view package) {
    State& state = Immortal<State>();
    const std::scoped_lock lock(state.mutex);
    const FileSystemHandle* overlay = state.overlays.Find(package);
    // The overlay is registered before it has layers, so its presence alone does not show that it
    // can be read. `Mount` adds the record after the layers and the file list, which makes it the
    // second condition.
    return overlay && state.versions.Contains(package) ? overlay->Get() : 0;
}

/// False for a package that the updates know to be absent, or are still installing.
bool HasPassedUpdate(const std::string& package) {
    using namespace Update;
    // "main" is judged by its own check and not by the table of the other packages.
    if (package == ConstValue::kResName_Main) {
        return UpdateManager::GetMainUpdateStateCheck();
    }
    const bool* flag = UpdateManager::UpdateStateChecks().Find(package);
    UpdateManagerGameStep step{};
    const bool installing =
        UpdateManagerGame::TryGetUpdateManagerGameStep(package, step) && step != UpdateManagerGameStep::Clean;
    // A package with no entry in the table passes. One whose entry is true passes only if no
    // in-game step is found for it or that step is `Clean`.
    return !flag || (*flag && !installing);
}

/// Absent when the package has one already.
std::optional<mirvfs_handle> AddOverlay(const std::string& package) {
    State& state = Immortal<State>();
    const std::scoped_lock lock(state.mutex);
    // The look and the `Add` share one lock, so of two requests for a package only one gets a
    // handle to mount. The entry also stays after a failed mount, so the package is turned away
    // until `Release` clears the table.
    if (state.overlays.Contains(package)) {
        return std::nullopt;
    }
    return state.overlays.Add(package, FileSystemHandle(mirvfs_overlayfilesystem_create())).Get();
}

/// The lowest first.
std::vector<LayerSource> LayersOf(const std::string& package) {
    // The downloaded layers are two subfolders of one package folder, while the shipped layer is
    // the package folder itself under the internal path.
    const std::string persistent = Path::PathCombineSimple(Config::ExternalPath(), package);
    return {
        {"internalBFS", mirvfs_assetmanager2filesystem_create,
         Path::PathCombineSimple(Config::InternalPath(), package)},
        {"externalBaseBFS", mirvfs_nativefilesystem_create,
         Path::PathCombineSimple(persistent, ConstValue::kOverlay_base)},
        {"externalResBFS", mirvfs_nativefilesystem_create,
         Path::PathCombineSimple(persistent, ConstValue::kOverlay_res)},
    };
}

// A folder or layer that cannot be created is passed over without an error here, so a package may
// mount with any subset of its layers.
void AddLayerIfPresent(const std::string& package, mirvfs_handle overlay, const LayerSource& source) {
    const FileSystemHandle folder(source.create(source.folder.c_str()));
    if (const FileSystemHandle layer(folder ? mirvfs_basiclayerfilesystem_create(folder.Get()) : 0); layer) {
        Log::LogInfoFormat(kTag, "CreateResOverLayFileSystemAsync:{0} add {1}", package, source.name);
        mirvfs_overlayfilesystem_addlayer(overlay, layer.Get());
    }
}

// Returns false and stores nothing when the overlay yields no text or the text yields no record.
bool RecordVersion(const std::string& package, mirvfs_handle overlay) {
    const auto text = Mirvfs::TakeText(mirvfs_overlayfilesystem_getVersionMeta, overlay);
    std::shared_ptr<VersionMeta> record = text ? VersionMeta::LoadFromJson(ParseJson(*text)) : nullptr;
    if (!record) {
        return false;
    }
    // The lock is taken only now, after the text has been read through the library and parsed, to
    // keep the rule stated at `State::mutex`.
    State& state = Immortal<State>();
    const std::scoped_lock lock(state.mutex);
    state.versions.Add(package, std::move(record));
    return true;
}

/// On a pool thread.
bool Mount(const std::string& package, mirvfs_handle overlay, const std::vector<LayerSource>& layers,
           double startSeconds) {
    Log::LogInfoFormat(kTag, "CreateResOverLayFileSystemAsync:{0}", package);
    for (const LayerSource& layer : layers) {
        AddLayerIfPresent(package, overlay, layer);
    }
    // A failed refresh is logged but does not end the mount; the version record alone decides the
    // result.
    if (mirvfs_overlayfilesystem_refreshFileList(overlay) != 0) {
        Log::LogInfoFormat(kTag, "CreateResOverLayFileSystemAsync:{0} refreshFileList success", package);
    } else {
        Log::LogErrorFormat(kTag, "CreateResOverLayFileSystemAsync:{0} refreshFileList fail", package);
    }
    if (!RecordVersion(package, overlay)) {
        Log::LogErrorFormat(kTag, "CreateResOverLayFileSystemAsync:{0} read version.meta fail", package);
        return false;
    }
    Log::LogInfoFormat(kTag, "CreateResOverLayFileSystemAsync:{0} success, use {1} ms", package,
                       (MonotonicSeconds() - startSeconds) * 1000);
    return true;
}

// The overlay travels as a plain handle value whose owner is `State::overlays`. It must stay there
// until the work ends, which is why `Release` joins first.
Task<bool> MountAsync(std::string package, mirvfs_handle overlay) {
    // The lambda owns copies of all that the pool thread needs. Its folder paths and start time
    // are taken before the work is handed over, so the logged duration includes any wait for a
    // free thread: 12.0 s to 12.5 s is logged as 500 ms.
    const auto mounting = Immortal<State>().mounts.Run(
        [package, overlay, layers = LayersOf(package), start = MonotonicSeconds()] {
            return Mount(package, overlay, layers, start);
        });
    co_return co_await mounting;
}

// `package` is a view into the address that was split, or the constant for "main", so it must not
// outlive that address. `path` is a copy.
struct Address {
    std::string_view package;
    std::string path;
};

// "ui:a/b.png" gives "ui" and "a/b.png", and "ui:a:b" gives "ui" and "a:b", since only the first
// colon splits. "a/b.png" goes to "main", as does ":x", which keeps its colon in the path.
Address SplitAddress(std::string_view address) {
    const std::size_t colon = address.find(':');
    if (colon == 0 || colon == std::string_view::npos) {
        return {ConstValue::kResName_Main, std::string(address)};
    }
    return {address.substr(0, colon), std::string(address.substr(colon + 1))};
}

// Null stands for a missing file system only. A missing file still gives a stream, whose `CanRead`
// is false.
std::shared_ptr<MirvFileStream> OpenIn(mirvfs_handle fileSystem, std::string path) {
    return fileSystem > 0 ? std::make_shared<MirvFileStream>(fileSystem, std::move(path)) : nullptr;
}

/// The location's scheme prefix removed; empty for another scheme.
std::string NativePathOf(std::string_view uri) {
    for (const std::string_view scheme : {"Native:", "AndroidAssetManager:"}) {
        if (uri.starts_with(scheme)) {
            return std::string(uri.substr(scheme.size()));
        }
    }
    return {};
}

// The location and the stream come from one handle, so both speak of the same found file even if
// the folder changes in between. The handle is moved into the stream last, after its location has
// been read.
MirvFS::NativeFile NativeFileIn(mirvfs_handle fileSystem, const std::string& path) {
    Mirvfs::FileHandle file = Mirvfs::GetFile(fileSystem, path);
    const std::optional<std::string> uri =
        file ? Mirvfs::TakeText(mirvfs_file_geturi, file.Get()) : std::nullopt;
    std::string nativePath = NativePathOf(uri.value_or(""));
    // No file, no location and a location with another scheme all end here, so a result never has
    // a stream without a path.
    if (nativePath.empty()) {
        return {};
    }
    return {std::move(nativePath), std::make_shared<MirvFileStream>(std::move(file), path)};
}

} // namespace

void MirvFS::InitLogDelegate() {
    // Set before the calls below, so that what the library reports during them already reaches the
    // log.
    mirvfs_setlogdelegate(ForwardLog);
    mirvfs_setassetroot(Engine::Application::StreamingAssetsPath().c_str());
    mirvfs_setdataroot(Engine::Application::PersistentDataPath().c_str());
    Android::JavaClass("com.quarlow.FileSystem").CallStatic("InitAssetManager");
}

std::string MirvFS::FirstFailure() {
    FirstFailureState& first = Immortal<FirstFailureState>();
    // Log calls may come from mounting threads, so the text is copied out under the lock.
    const std::scoped_lock lock(first.mutex);
    return first.text;
}

void MirvFS::ForgetFailure() {
    FirstFailureState& first = Immortal<FirstFailureState>();
    const std::scoped_lock lock(first.mutex);
    first.text.clear();
}

void MirvFS::DestroyLogDelegate() {
    mirvfs_setlogdelegate(nullptr);
}

// A root that could not be opened is stored as an empty handle, and `HasInternalRoot` then gives
// false. It is opened before the lock is taken, because the lock must not be held across disk
// reads.
void MirvFS::Init() {
    FileSystemHandle root(mirvfs_assetmanager2filesystem_create(Config::InternalPath().c_str()));
    if (root) {
        Log::LogInfo(kTag, "Create Internal Root FS success");
    }
    State& state = Immortal<State>();
    const std::scoped_lock lock(state.mutex);
    state.internalRoot = std::move(root);
}

void MirvFS::Release() {
    State& state = Immortal<State>();
    // Joined before locking: a running mount needs the same mutex to store its record, so waiting
    // with it held would deadlock. The handles below may go only once no mount uses them.
    state.mounts.Join();
    const std::scoped_lock lock(state.mutex);
    state.internalRoot = {};
    state.overlays.Clear();
}

Task<bool> MirvFS::CreateResOverLayFileSystem(const std::string& package) {
    Log::LogInfoFormat(kTag, "CreateResOverLayFileSystem:{0}", package);
    // The name becomes part of folder paths in `LayersOf`, so it must be a plain one before
    // anything else is done with it.
    if (!Mirvfs::IsPlainName(package) || !HasPassedUpdate(package)) {
        Log::LogErrorFormat(kTag, "CreateResOverLayFileSystem:{0} Fail", package);
        return {};
    }
    // Registered here, before the pool work starts, so a second request is turned away while the
    // first still runs. It too gets an empty task, but with an info line instead of an error.
    const std::optional<mirvfs_handle> overlay = AddOverlay(package);
    if (!overlay) {
        Log::LogInfoFormat(kTag, "CreateResOverLayFileSystem:{0} already exist", package);
        return {};
    }
    return MountAsync(package, *overlay);
}

std::vector<std::string> MirvFS::GetValidResNames() {
    State& state = Immortal<State>();
    const std::scoped_lock lock(state.mutex);
    return state.versions.Keys();
}

std::string MirvFS::GetVersion(std::string_view package) {
    const std::shared_ptr<VersionMeta> record = GetVersionMeta(package);
    return record ? record->GetVersionString() : "0.0.0";
}

// The shared pointer is copied under the lock, so the caller's record stays alive whatever happens
// to the table afterwards.
std::shared_ptr<VersionMeta> MirvFS::GetVersionMeta(std::string_view package) {
    State& state = Immortal<State>();
    const std::scoped_lock lock(state.mutex);
    const std::shared_ptr<VersionMeta>* record = state.versions.Find(package);
    return record ? *record : nullptr;
}

std::shared_ptr<MirvFileStream> MirvFS::OpenFile(std::string_view address) {
    // `package` views the caller's address, which outlives this call, and `path` is an own string
    // that can be moved on.
    auto [package, path] = SplitAddress(address);
    return OpenFile(package, std::move(path));
}

std::shared_ptr<MirvFileStream> MirvFS::OpenFile(std::string_view package, std::string path) {
    return OpenIn(OverlayOf(package), std::move(path));
}

bool MirvFS::IsFileExist(std::string_view address) {
    const auto [package, path] = SplitAddress(address);
    return IsFileExist(package, path);
}

bool MirvFS::IsFileExist(std::string_view package, const std::string& path) {
    const Mirvfs::FileHandle file = Mirvfs::GetFile(OverlayOf(package), path);
    // Holding a handle is not taken as proof; the library is also asked whether the file exists.
    return file && mirvfs_file_exist(file.Get()) != 0;
}

std::string MirvFS::GetFileNativePath(std::string_view package, const std::string& path) {
    return OpenFileNative(package, path).path;
}

MirvFS::NativeFile MirvFS::OpenFileNative(std::string_view package, const std::string& path) {
    return NativeFileIn(OverlayOf(package), path);
}

bool MirvFS::HasInternalRoot() {
    return InternalRoot() > 0;
}

std::shared_ptr<MirvFileStream> MirvFS::OpenFileInInternalRoot(std::string path) {
    return OpenIn(InternalRoot(), std::move(path));
}

std::string MirvFS::GetFileNativePathInInternalRoot(const std::string& path) {
    return OpenFileNativeInInternalRoot(path).path;
}

MirvFS::NativeFile MirvFS::OpenFileNativeInInternalRoot(const std::string& path) {
    return NativeFileIn(InternalRoot(), path);
}

} // namespace Quarlow::FileSystem

/*
 * Exports the library as plain functions over integer handles. Objects live in one handle table
 * for each kind; a call looks its object up, holds it by a shared pointer and works on it outside
 * the table's lock. Calls that give a result run inside Guarded or Attempt, so an exception ends
 * as 0 or -1. The asset root must be set before shipped file systems are created. Handles go back
 * through the release call of their kind, text through mirvfs_free.
 */
#include "mirvfs/mirvfs.h"

#include "base/async/cancellation.h"
#include "base/confined_path.h"
#include "mirvfs/data_root.h"
#include "mirvfs/file_stream.h"
#include "mirvfs/handles.h"
#include "mirvfs/log.h"
#include "mirvfs/overlay.h"
#include "mirvfs/paths.h"
#include "mirvfs/update/update_state.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <source_location>

using namespace Mirvfs;

namespace {

using FileSystems = Handles<FileSystem>;
using Files = Handles<File>;
using Streams = Handles<FileStream>;
using UpdateStates = Handles<UpdateState>;

struct AssetRoot {
    std::mutex mutex;
    std::string directory;
};

/// The boundary of the library: an exception becomes an error line and the result `Failure`.
template <int Failure = 0, class Body>
auto Guarded(Body body, std::source_location caller = std::source_location::current()) -> decltype(body()) {
    try {
        return body();
    } catch (const Base::OperationCancelled&) {
        // A cancelled call gives Failure without an error line.
        return Failure;
    } catch (...) {
        Log(MIRVFS_LOG_ERROR,
            Base::Format("{0}: {1}", caller.function_name(), Base::DescribeCurrentException()));
        return Failure;
    }
}

/// `Guarded` for a call that gives 1 unless it raises.
template <class Body>
std::int32_t Attempt(Body body, std::source_location caller = std::source_location::current()) {
    // The comma drops the body's result and gives 1. Passing the caller on keeps the exported
    // function's name in the log; the default would name Attempt.
    return Guarded([&] { return body(), 1; }, caller);
}

std::string_view TextIn(const char* text) {
    return text != nullptr ? text : "";
}

// strdup takes its memory from malloc, which is why mirvfs_free calls std::free. The copy ends at
// the first zero byte, and false means that there was no memory.
bool TextOut(const std::string& text, char** cell) {
    *cell = strdup(text.c_str());
    return *cell != nullptr;
}

/// Absolute, with no trailing "/".
std::string FullPath(std::string_view directory) {
    const std::filesystem::path path = std::filesystem::absolute(directory);
    // "/a/b/" has an empty last name, so its parent "/a/b" is taken.
    return path.has_filename() ? path : path.parent_path();
}

mirvfs_handle AddIfPresent(Folder folder) {
    return folder.Exists() ? FileSystems::Add(std::make_shared<Folder>(std::move(folder))) : 0;
}

// A handle of 0 or below means no folder. One to an overlay raises, as Get casts to the kind asked
// for. The result is a copy, independent of the handle.
std::optional<Folder> FolderIfAny(mirvfs_handle folder) {
    return folder > 0 ? std::optional(*FileSystems::Get<Folder>(folder)) : std::nullopt;
}

} // namespace

void mirvfs_setlogdelegate(mirvfs_logdelegate delegate) {
    SetLogDelegate(delegate);
}

void mirvfs_setassetroot(const char* directory) {
    AssetRoot& root = Base::Immortal<AssetRoot>();
    const std::scoped_lock lock(root.mutex);
    // Folders created earlier keep the path they were built with.
    root.directory = TextIn(directory);
}

void mirvfs_setdataroot(const char* directory) {
    SetDataRoot(std::string(TextIn(directory)));
}

void mirvfs_free(void* text) {
    std::free(text);
}

mirvfs_handle mirvfs_assetmanager2filesystem_create(const char* assetFolder) {
    return Guarded([&] {
        AssetRoot& root = Base::Immortal<AssetRoot>();
        const std::scoped_lock lock(root.mutex);
        if (root.directory.empty()) {
            throw Base::InvalidOperation("The asset root is not set.");
        }
        const std::optional<std::string> folder = Base::ConfinePath(TextIn(assetFolder));
        // The length counts the root and one separator: for "/assets" it is 8, so Uri cuts
        // "/assets/x/y" to "x/y". Being above 0, it also marks the folder as shipped.
        return folder ? AddIfPresent(Folder(JoinPath(root.directory, *folder), root.directory.size() + 1))
                      : 0;
    });
}

mirvfs_handle mirvfs_nativefilesystem_create(const char* directory) {
    // Null, empty and absent directories give 0 without an error line.
    return Guarded([&] { return TextIn(directory).empty() ? 0 : AddIfPresent(Folder(FullPath(directory))); });
}

// The new handle shares the object of the old one; each needs its own release, in either order.
mirvfs_handle mirvfs_basiclayerfilesystem_create(mirvfs_handle fileSystem) {
    // A layer is no more than its folder until an overlay reads it.
    return Guarded([&] { return FileSystems::Add(FileSystems::Get<Folder>(fileSystem)); });
}

mirvfs_handle mirvfs_overlayfilesystem_create() {
    return Guarded([] { return FileSystems::Add(std::make_shared<Overlay>()); });
}

std::int32_t mirvfs_overlayfilesystem_addlayer(mirvfs_handle overlay, mirvfs_handle layer) {
    return Attempt([&] { FileSystems::Get<Overlay>(overlay)->AddLayer(*FileSystems::Get<Folder>(layer)); });
}

std::int32_t mirvfs_overlayfilesystem_refreshFileList(mirvfs_handle overlay) {
    return Attempt([&] { FileSystems::Get<Overlay>(overlay)->Refresh(); });
}

std::int32_t mirvfs_overlayfilesystem_getVersionMeta(mirvfs_handle overlay, char** text) {
    return Guarded([&] {
        const std::shared_ptr<File> file =
            FileSystems::Get<Overlay>(overlay)->Open(std::string(kVersionFile));
        // An absent version file gives 0 without an error line and leaves the cell as it was.
        return file && TextOut(file->ReadAll(), text);
    });
}

mirvfs_handle mirvfs_filesystem_getfile(mirvfs_handle fileSystem, const char* path) {
    return Guarded([&] {
        const std::optional<std::string> confined = Base::ConfinePath(TextIn(path));
        // A path that leaves the file system gives 0 before the handle is looked up; for an absent
        // file, Add turns null into 0.
        return confined ? Files::Add(FileSystems::Get(fileSystem)->Open(*confined)) : 0;
    });
}

void mirvfs_filesystem_release(mirvfs_handle fileSystem) {
    FileSystems::Release(fileSystem);
}

std::int32_t mirvfs_file_exist(mirvfs_handle file) {
    return Guarded([&] { return Files::Get(file) != nullptr; });
}

std::int32_t mirvfs_file_geturi(mirvfs_handle file, char** text) {
    return Guarded([&] { return TextOut(Files::Get(file)->Uri(), text); });
}

mirvfs_handle mirvfs_file_newstream(mirvfs_handle file) {
    // The stream shares the file, so the file's handle may be released first. Streams over one
    // file have positions of their own.
    return Guarded([&] { return Streams::Add(std::make_shared<FileStream>(Files::Get(file))); });
}

void mirvfs_file_release(mirvfs_handle file) {
    Files::Release(file);
}

std::int32_t mirvfs_filestream_read(mirvfs_handle stream, void* buffer, std::int32_t count) {
    // Failure is -1 because 0 is a valid answer, as at the end of the file.
    return Guarded<-1>([&] {
        if (buffer == nullptr || count < 0) {
            throw Base::ArgumentError("Bad buffer.");
        }
        const std::span bytes(static_cast<char*>(buffer), static_cast<std::size_t>(count));
        return static_cast<std::int32_t>(Streams::Get(stream)->Read(bytes));
    });
}

std::int64_t mirvfs_filestream_seek(mirvfs_handle stream, std::int64_t offset, std::int32_t origin) {
    // A refused seek gives -1 without an error line, a bad handle gives -1 with one.
    return Guarded<-1>([&] { return Streams::Get(stream)->Seek(offset, origin); });
}

std::int64_t mirvfs_filestream_getposition(mirvfs_handle stream) {
    return Guarded<-1>([&] { return Streams::Get(stream)->Position(); });
}

std::int64_t mirvfs_filestream_getlength(mirvfs_handle stream) {
    return Guarded<-1>([&] { return Streams::Get(stream)->Length(); });
}

void mirvfs_filestream_release(mirvfs_handle stream) {
    Streams::Release(stream);
}

mirvfs_handle mirvfs_updatestate_create(const char* package, mirvfs_handle shipped,
                                        mirvfs_handle persistent) {
    return Guarded([&] {
        return UpdateStates::Add(std::make_shared<UpdateState>(
            std::string(TextIn(package)), FolderIfAny(shipped), FolderIfAny(persistent)));
    });
}

std::int32_t mirvfs_updatestate_checkRes(mirvfs_handle state) {
    return Guarded<-1>([&] { return UpdateStates::Get(state)->CheckRes() ? 1 : 0; });
}

std::int32_t mirvfs_updatestate_getVersionMeta(mirvfs_handle state, char** text) {
    return Guarded([&] { return TextOut(UpdateStates::Get(state)->GetVersionMeta(), text); });
}

std::int32_t mirvfs_updatestate_addVersionUrl(mirvfs_handle state, const char* url) {
    return Attempt([&] { UpdateStates::Get(state)->AddVersionUrl(std::string(TextIn(url))); });
}

std::int32_t mirvfs_updatestate_writeInitalVersionMeta(mirvfs_handle state) {
    return Attempt([&] { UpdateStates::Get(state)->WriteInitialVersionMeta(); });
}

std::int32_t mirvfs_updatestate_checkNewVersion(mirvfs_handle state, const char* hops, std::int32_t) {
    return Guarded<-1>([&] { return UpdateStates::Get(state)->CheckNewVersion(TextIn(hops)) ? 1 : 0; });
}

std::int32_t mirvfs_updatestate_checkCachedRes(mirvfs_handle state, char** text) {
    return Guarded([&] { return TextOut(UpdateStates::Get(state)->CheckCachedRes(), text); });
}

std::int32_t mirvfs_updatestate_merge(mirvfs_handle state) {
    // The table's lock is let go once Get returns, so it does not hold up a cancel or progress
    // call from another thread while the merge runs.
    return Attempt([&] { UpdateStates::Get(state)->Merge(); });
}

void mirvfs_updatestate_getMergeProgress(mirvfs_handle state, std::int32_t* files, std::int32_t* total) {
    MergeProgress progress;
    // After a failure both cells still get the values of a fresh MergeProgress.
    Attempt([&] { progress = UpdateStates::Get(state)->Progress(); });
    *files = progress.done;
    *total = progress.total;
}

std::int32_t mirvfs_updatestate_clean(mirvfs_handle state) {
    return Attempt([&] { UpdateStates::Get(state)->Clean(); });
}

void mirvfs_updatestate_cancel(mirvfs_handle state) {
    Attempt([&] { UpdateStates::Get(state)->Cancel(); });
}

void mirvfs_updatestate_release(mirvfs_handle state) {
    // A call still running holds its own shared pointer, so the state lives on until that call
    // ends.
    UpdateStates::Release(state);
}

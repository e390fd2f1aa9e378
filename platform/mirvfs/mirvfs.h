#pragma once

#include <cstdint>

/// The layered file system; docs/content/packages.md describes its layers, patches and promises.
///
/// Any thread may call, though a stream has one reader at a time. A handle is valid above 0, and a call with
/// any other, or with a released one, fails. The objects behind handles are shared: releasing a handle never
/// takes an object from those that were built on it. Texts are UTF-8. One that comes back through `text` is
/// set only when the result is above 0, and is freed with `mirvfs_free`. Nothing here raises: a failure is
/// logged, and gives 0 unless a negative result is named.
extern "C" {

using mirvfs_handle = std::int32_t;

enum mirvfs_loglevel : std::int32_t { MIRVFS_LOG_ERROR = 1, MIRVFS_LOG_WARNING = 2, MIRVFS_LOG_INFO = 3 };
enum mirvfs_origin : std::int32_t { MIRVFS_FILE_BEGIN = 0, MIRVFS_FILE_CURRENT = 1, MIRVFS_FILE_END = 2 };

using mirvfs_logdelegate = void (*)(const char* text, std::int32_t level);

/// The delegate, which may be null, runs on the thread that has something to say.
void mirvfs_setlogdelegate(mirvfs_logdelegate delegate);
/// Names the application package's folder, below which the asset folders lie.
void mirvfs_setassetroot(const char* directory);
/// Names the data folder, below which the native folders lie. Every read there starts from it: a link
/// anywhere on a file's way that leads out of it is refused, and the call fails, naming the link.
void mirvfs_setdataroot(const char* directory);
void mirvfs_free(void* text);

// File systems. The first two give 0, silently, for a folder that does not exist.

mirvfs_handle mirvfs_assetmanager2filesystem_create(const char* assetFolder);
mirvfs_handle mirvfs_nativefilesystem_create(const char* directory);
/// Makes a layer of either of the above.
mirvfs_handle mirvfs_basiclayerfilesystem_create(mirvfs_handle fileSystem);
mirvfs_handle mirvfs_overlayfilesystem_create();
/// Puts the layer on top of the others. It counts from the next refresh.
std::int32_t mirvfs_overlayfilesystem_addlayer(mirvfs_handle overlay, mirvfs_handle layer);
/// Reads what each layer holds and hides. After a failure the overlay is empty.
std::int32_t mirvfs_overlayfilesystem_refreshFileList(mirvfs_handle overlay);
std::int32_t mirvfs_overlayfilesystem_getVersionMeta(mirvfs_handle overlay, char** text);
/// 0, silently, when there is no such file or the path leads out of the file system.
mirvfs_handle mirvfs_filesystem_getfile(mirvfs_handle fileSystem, const char* path);
void mirvfs_filesystem_release(mirvfs_handle fileSystem);

// Files.

std::int32_t mirvfs_file_exist(mirvfs_handle file);
/// "Native:" and an absolute path, or "AndroidAssetManager:" and a path below the asset root.
std::int32_t mirvfs_file_geturi(mirvfs_handle file, char** text);
mirvfs_handle mirvfs_file_newstream(mirvfs_handle file);
void mirvfs_file_release(mirvfs_handle file);

// Streams. A failure gives a negative result.

/// The count of bytes read, which is 0 at the end.
std::int32_t mirvfs_filestream_read(mirvfs_handle stream, void* buffer, std::int32_t count);
/// The new position, which may lie beyond the end.
std::int64_t mirvfs_filestream_seek(mirvfs_handle stream, std::int64_t offset, std::int32_t origin);
std::int64_t mirvfs_filestream_getposition(mirvfs_handle stream);
std::int64_t mirvfs_filestream_getlength(mirvfs_handle stream);
void mirvfs_filestream_release(mirvfs_handle stream);

// Updates. The calls on one state run one at a time, but the progress query never waits. A package is updated
// before it is mounted.

/// `shipped` and `persistent` are the package's own two folders. Either may be 0, but without the persistent
/// one nothing can be stored. Fails for a name that is not a plain folder name.
mirvfs_handle mirvfs_updatestate_create(const char* package, mirvfs_handle shipped, mirvfs_handle persistent);
/// Whether the package is installed and intact: 1 when it is, 0 when not. Finishes an interrupted update
/// first, and discards persistent layers that are damaged or older than the shipped one. -1, with the failure
/// logged, when the check could not be made, such as when one of the package's folders cannot be used: that
/// tells nothing of what is installed.
std::int32_t mirvfs_updatestate_checkRes(mirvfs_handle state);
/// For a package that is not installed, version 0 with only the servers that were added.
std::int32_t mirvfs_updatestate_getVersionMeta(mirvfs_handle state, char** text);
std::int32_t mirvfs_updatestate_addVersionUrl(mirvfs_handle state, const char* url);
/// Installs the package, empty, by storing that record. Leaves an installed one, and the plan, alone.
std::int32_t mirvfs_updatestate_writeInitalVersionMeta(mirvfs_handle state);
/// Plans the smallest download that leads to the last hop's version. 1 when there is a plan, 0 when the
/// package is up to date or the list empty, negative when the list is malformed or has no route.
std::int32_t mirvfs_updatestate_checkNewVersion(mirvfs_handle state, const char* hops, std::int32_t reserved);
/// Lists the plan's patch files. Deletes one that is damaged, and keeps one that is only short, for resuming.
std::int32_t mirvfs_updatestate_checkCachedRes(mirvfs_handle state, char** text);
/// Verifies and applies the plan's patches, if there are any. Blocks. May be tried again after a failure.
std::int32_t mirvfs_updatestate_merge(mirvfs_handle state);
void mirvfs_updatestate_getMergeProgress(mirvfs_handle state, std::int32_t* files, std::int32_t* total);
/// Moves the downloads, and whatever stopped updates left, into the package's trash folder, and returns: a
/// pool thread empties that, an entry at a time, until the shutdown stops it.
std::int32_t mirvfs_updatestate_clean(mirvfs_handle state);
/// Makes every call that checks or changes the layers or the downloads, the one running and all later ones,
/// fail soon and silently: before its next file, leaving the folders as a kill there would, so that the next
/// state's check finishes the work or its merge redoes it. Never waits.
void mirvfs_updatestate_cancel(mirvfs_handle state);
/// A call that is running goes on to its end.
void mirvfs_updatestate_release(mirvfs_handle state);
}

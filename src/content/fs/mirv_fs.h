#pragma once

#include "base/async/task.h"
#include "content/fs/mirv_file_stream.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quarlow::FileSystem {

namespace Overlay {
class VersionMeta;
}

/// The game's content, by package. An address is "package:path", or just a path in "main".
///
/// Starting, mounting and releasing belong to the main thread; the queries may come from any.
/// A mount that fails or is refused, like each complaint of the file library, is an error in the app log
/// under "MirvFS"; a query that finds nothing gives null or empty.
class MirvFS {
public:
    /// Connects the library to the log, to the application package and to the data folder. Comes before
    /// `Init`.
    static void InitLogDelegate();
    static void DestroyLogDelegate();
    /// The first complaint of the file library since the last `ForgetFailure`, without the call that it came
    /// from, such as `Cannot use "<data>/gamedata/main": Permission denied`; empty for none. The update's
    /// error panel names it. Any thread.
    static std::string FirstFailure();
    static void ForgetFailure();
    /// Opens the internal root, the application package's "gamedata".
    static void Init();
    /// Waits for running mounts, then closes the internal root and every package. Their version records stay,
    /// and so do open streams.
    static void Release();

    /// Mounts a package on a pool thread. The task gives false, and the package stays unreadable, when it has
    /// no version record. It is empty when the mount was asked for before, or is refused because the package
    /// has not passed its update check.
    static Base::Task<bool> CreateResOverLayFileSystem(const std::string& package);

    /// The packages that have a version record, in the order of their mounting.
    static std::vector<std::string> GetValidResNames();
    /// "0.0.0" without a record.
    static std::string GetVersion(std::string_view package);
    /// The stored record itself, or null.
    static std::shared_ptr<Overlay::VersionMeta> GetVersionMeta(std::string_view package);

    /// Null when the package is not mounted. A missing file gives a stream that cannot read.
    static std::shared_ptr<MirvFileStream> OpenFile(std::string_view address);
    static std::shared_ptr<MirvFileStream> OpenFile(std::string_view package, std::string path);
    static bool IsFileExist(std::string_view address);
    static bool IsFileExist(std::string_view package, const std::string& path);
    /// Absolute for a downloaded file, relative to the application package for a shipped one, and empty for
    /// none.
    static std::string GetFileNativePath(std::string_view package, const std::string& path);

    /// A file that another reads by its native path: that path, and a stream over the file that was found
    /// there and passed its layer's check, to be read in place of whatever lies at the path by then. Both are
    /// empty for none.
    struct NativeFile {
        std::string path;
        std::shared_ptr<MirvFileStream> stream;
    };
    static NativeFile OpenFileNative(std::string_view package, const std::string& path);

    static bool HasInternalRoot();
    /// Null without an internal root.
    static std::shared_ptr<MirvFileStream> OpenFileInInternalRoot(std::string path);
    static std::string GetFileNativePathInInternalRoot(const std::string& path);
    static NativeFile OpenFileNativeInInternalRoot(const std::string& path);
};

} // namespace Quarlow::FileSystem

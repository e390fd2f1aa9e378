#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The player's key-value settings, which outlive the run. A key holds one value of one kind; asking for
/// another kind gives the fallback. Main thread only.
///
/// Changes reach the disk on `Save`, when the application pauses, and at shutdown.
class StoredSettings {
public:
    /// The largest file that `Save` writes and `Open` reads.
    static constexpr std::uint64_t kFileLimit = std::uint64_t{64} << 20;

    /// Replaces the settings by those of the file, which need not exist. A damaged file is logged as a
    /// warning and counts as empty, so that it cannot keep the application from starting. Anything but a
    /// plain file in its place, such as a link, a pipe or a folder, raises `IoError`, as
    /// `Base::ReadStoredFile` does, and so does a file larger than `kFileLimit`, which is not read.
    static void Open(std::string path);
    /// Opens the same file again, as `Open` does, dropping what was not saved, if one was opened: for a
    /// process that has the data folder to itself only once the engine has started, and another run may
    /// have saved meanwhile.
    static void Reopen();
    /// Replaces the file atomically if anything changed. Raises `IoError`, also when the settings would pass
    /// `kFileLimit`; the file then stays as it was.
    static void Save();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    /// Keys and texts may hold any bytes.
    static void SetString(std::string_view key, std::string value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

} // namespace Engine

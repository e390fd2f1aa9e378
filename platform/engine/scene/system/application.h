#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class PackageSettings;

/// The engine's built-in usage reporting. Being headless, the engine only stores these.
struct AnalyticsSwitches {
    bool enabled = true;
    bool deviceStatistics = true;
    bool initializeOnStartup = true;
    bool limitUserTracking = false;
    bool performanceReporting = true;
};

/// The running application: its package, its data folder and its end.
///
/// What `Open` read never changes afterwards and may be asked for on any thread, as may `NextSeed` and the
/// members about quitting. The rest belongs to the main thread.
class Application {
public:
    /// Frames per second while the target frame rate is not positive.
    static constexpr int kDefaultFrameRate = 60;

    /// Reads the package's app.json and creates the data folder. Raises `IoError` or `FormatError`, naming
    /// the file. With a `seed`, `NextSeed` gives the same sequence in every run. A `Quit` asked for before,
    /// by a signal say, still holds.
    static void Open(const std::string& packagePath, const std::string& dataPath,
                     std::optional<uint64_t> seed = std::nullopt);

    static const std::string& Identifier();
    static const std::string& Version();
    /// The scene that start-up loads, relative to the package; empty for none.
    static const std::string& FirstScene();
    /// The layer names that the package declares, by layer index; an unnamed layer is empty.
    static const std::vector<std::string>& LayerNames();
    /// From back to front.
    static const std::vector<std::string>& SortingLayerNames();
    static const PackageSettings& Settings();

    /// The application package's folder: absolute, with no trailing "/", and never written to.
    static const std::string& StreamingAssetsPath();
    /// The writable folder that outlives the run: absolute, with no trailing "/".
    static const std::string& PersistentDataPath();

    static bool IsMobilePlatform() { return true; }
    static AnalyticsSwitches& Analytics();

    /// Frames per second; -1 at first.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Hands an address to the device's browser. Being headless, the engine only remembers the last one.
    static void OpenUrl(std::string url);
    static const std::string& LastOpenedUrl();

    /// A seed for a generator that is "seeded from the clock".
    static int32_t NextSeed();

    /// Asks for the ordinary shutdown once the current frame has ended. The first request's status holds,
    /// whatever comes after it. Any thread, and safe in a signal handler.
    static void Quit(std::int64_t status = 0);
    /// The status of the first `Quit`; empty while nobody has asked.
    static std::optional<std::int64_t> QuitStatus();
};

} // namespace Engine

/*
 * Keeps the state of the running application in variables of this namespace, which the static
 * members of Application read and write. Open fills in the package's manifest, both folders and
 * the optional seed generator, and must have finished before other threads use the getters, which
 * take no lock. Only the generator is under the mutex, and the quit status is a lock-free atomic
 * of its own.
 */
#include "engine/scene/system/application.h"

#include "base/errors.h"
#include "base/format.h"
#include "engine/scene/system/package_manifest.h"

#include <atomic>
#include <filesystem>
#include <limits>
#include <mutex>
#include <random>

namespace Engine {
namespace {

namespace fs = std::filesystem;

// The getters return references into these variables, not copies.
PackageManifest manifest;
std::string packageFolder;
std::string dataFolder;
AnalyticsSwitches analytics;
// Not positive, so kDefaultFrameRate applies until a target is set.
int targetFrameRate = -1;
std::string lastOpenedUrl;

std::mutex mutex;
std::optional<std::mt19937_64> repeatableSeeds; ///< Under `mutex`.

/// The status of the first `Quit`, or `kNoQuit`. Lock-free, since a signal handler may quit.
constexpr std::int64_t kNoQuit = std::numeric_limits<std::int64_t>::min();
std::atomic<std::int64_t> quitStatus = kNoQuit;
static_assert(std::atomic<std::int64_t>::is_always_lock_free);

/// The package's folder, absolute.
std::string FindPackageFolder(const std::string& path) {
    // Always throws, so the code after each check below runs only when that check has passed.
    const auto refuse = [&path](std::string_view cause) {
        throw Base::IoError(Base::Format("Cannot open the package {0:q}: {1}", path, cause));
    };
    if (path.empty()) {
        refuse("no folder is named"); // Rather than the working folder's app.json.
    }
    std::error_code error;
    // Makes the path absolute and resolves symbolic links. It fails for a path that does not
    // exist, so the folder test below is left to catch existing files. With an error code passed,
    // the failure is reported there and can be reworded as an IoError.
    std::string folder = fs::canonical(path, error);
    if (error) {
        refuse(error.message());
    }
    if (!fs::is_directory(folder, error)) {
        refuse("it is not a folder");
    }
    return folder;
}

std::string CreateDataFolder(const std::string& path) {
    try {
        // Creates missing parents too, and accepts a folder that is already there. It has to come
        // first, since canonical needs an existing path.
        fs::create_directories(path);
        return fs::canonical(path);
    } catch (const fs::filesystem_error& error) {
        throw Base::IoError(
            Base::Format("Cannot create the data folder {0:q}: {1}", path, error.code().message()));
    }
}

} // namespace

void Application::Open(const std::string& packagePath, const std::string& dataPath,
                       std::optional<uint64_t> seed) {
    // The package is checked and its manifest read before the data folder is made, so a bad
    // package raises without creating one.
    packageFolder = FindPackageFolder(packagePath);
    manifest = PackageManifest::Read(packageFolder + "/app.json");
    dataFolder = CreateDataFolder(dataPath);

    const std::scoped_lock lock(mutex);
    // Without a seed, this returns NextSeed to random values even after an earlier seeded Open.
    repeatableSeeds.reset();
    if (seed) {
        repeatableSeeds.emplace(*seed);
    }
}

const std::string& Application::Identifier() {
    return manifest.identifier;
}

const std::string& Application::Version() {
    return manifest.version;
}

const std::string& Application::FirstScene() {
    return manifest.firstScene;
}

const std::vector<std::string>& Application::LayerNames() {
    return manifest.layers;
}

const std::vector<std::string>& Application::SortingLayerNames() {
    return manifest.sortingLayers;
}

const PackageSettings& Application::Settings() {
    return manifest.settings;
}

const std::string& Application::StreamingAssetsPath() {
    return packageFolder;
}

const std::string& Application::PersistentDataPath() {
    return dataFolder;
}

// Gives out the stored switches themselves, so callers change them in place.
AnalyticsSwitches& Application::Analytics() {
    return analytics;
}

int Application::TargetFrameRate() {
    return targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

void Application::OpenUrl(std::string url) {
    lastOpenedUrl = std::move(url);
}

const std::string& Application::LastOpenedUrl() {
    return lastOpenedUrl;
}

int32_t Application::NextSeed() {
    // Each draw advances the generator, so threads must take turns. The sequence is repeatable,
    // but which thread gets which value depends on who locks first.
    const std::scoped_lock lock(mutex);
    // The cast keeps the low 32 bits, so seeds may be negative: a draw of 0x1FFFFFFFF becomes -1.
    return static_cast<int32_t>(repeatableSeeds ? (*repeatableSeeds)() : std::random_device()());
}

void Application::Quit(std::int64_t status) {
    // The exchange succeeds only while no status is stored. After Quit(3), a Quit(0) changes
    // nothing but this local variable.
    std::int64_t none = kNoQuit;
    // The one status that stands for none is as far out of range as its neighbour.
    quitStatus.compare_exchange_strong(none, status == kNoQuit ? status + 1 : status);
}

std::optional<std::int64_t> Application::QuitStatus() {
    // Loaded once, so that the test and the returned value agree even if another thread quits in
    // between. Quit(0) yields 0, not an empty result.
    const std::int64_t status = quitStatus;
    return status == kNoQuit ? std::nullopt : std::optional(status);
}

} // namespace Engine

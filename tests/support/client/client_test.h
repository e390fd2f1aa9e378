#pragma once

#include "core/vocabulary.h"
#include "engine/toolkit/input/touch.h"
#include "support/client/app_log_recorder.h"
#include "support/engine_test.h"

#include <filesystem>
#include <map>
#include <set>
#include <vector>

namespace Testing {

/// `EngineTest` with the whole client registered. This is the one place where tests start, step and stop the
/// client's managers.
class ClientTest : public EngineTest {
public:
    /// What goes through `Log`. As with `engineLog`, an error that the test does not take fails it.
    AppLogRecorder appLog;

    /// The Lua host's main environment, in which `RunLua` runs and the client looks for the scripts' globals.
    /// `require` finds what `WriteContent` ships under "luacode/", once "main" is mounted.
    Scripting::Environment& Lua() override;
    /// From now on the frames, focus, pause and the shutdown reach the scripts' delegates. Once in a test.
    static void StartLuaHooks();
    /// Ships that channel text and starts the platform manager, whose queue every frame then drains. Whatever
    /// built-in resources were loaded before are read again.
    void StartPlatform(std::string_view channel = "none");
    /// From now on every frame steps the in-game updates and their version check.
    static void StartInGameUpdates();

    /// Ships a file in a content package: "res:path", or a path in "main". That may also follow the mount.
    /// Returns the file's absolute path.
    std::string WriteContent(std::string_view address, std::string_view bytes);
    /// Starts the content file system, unless it runs already, and lets "main" mount without an update.
    static void StartFileSystem();
    /// Starts it too, gives the package a version record if it ships none, and steps until it is mounted.
    void MountContent(const std::string& name = "main");

    /// By bundle name, the bytes of each file by its path: `{{"props", {{"door.template.json", "{}"}}}}`.
    using Bundles = std::map<std::string, std::map<std::string, std::string>>;
    /// Ships the bundles, and a manifest of just these.
    void PackBundles(const Bundles& bundles);
    /// Ships them, mounts their packages, starts the resource loader and both caches on the surviving object
    /// "Loader", and steps until the manifest is read. Once in a test.
    void StartLoader(const Bundles& bundles);
    /// Steps, once at least, until the loader counts no bundle and none is open. A failure names those left.
    [[nodiscard]] testing::AssertionResult AllBundlesReleased() const;
    /// How many descriptors the process has on the shipped bundles.
    int OpenBundleFiles() const;

    /// Builds the UI's roots, camera and event system on the surviving object "UI", and starts the input
    /// layer and the UI manager, which every frame then steps. Returns the window panel. Once in a test.
    static Engine::Ref<Engine::SceneObject> StartUI();
    /// Gives every window type a class whose tables are `{object = ..., type = "Image"}`. Once Lua runs, a
    /// component with listeners logs an error without this, or classes of the test's own.
    void RegisterWindowTypes();
    /// One sample and one frame. Positions are screen pixels.
    static void Touch(int finger, Base::Vector2 position, Engine::TouchPhase phase);
    /// Two frames. An object is tapped at its centre, whatever is in front there.
    static void Tap(Base::Vector2 position);
    static void Tap(Engine::Ref<Engine::SceneObject> object);

    struct Sound {
        int audioId = 0;
        std::string cue;
        int milliseconds = 100;
        float volume = 1;
    };
    /// Ships the sounds as the sheet "main:test", mounts "main", gives the audio manager their ids, and
    /// starts it on the surviving object "BGM"; every frame then updates it. Once in a test.
    void StartAudio(const std::vector<Sound>& sounds = {{232, "press", 100, 1}});
    /// The cues that prepare or play on that object, oldest source first.
    static std::vector<std::string> SoundingCues();

protected:
    void SetUp() override;

private:
    std::set<std::filesystem::path> bundleFiles_;
};

} // namespace Testing

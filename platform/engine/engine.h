#pragma once

#include "engine/scene/system/screen.h"

#include <cstdint>
#include <optional>
#include <string>

// The engine as a whole, for the program that hosts it. A process runs it once, on one thread:
// `RegisterEngine`, `Start`, `LoadFirstScene`, any number of `FrameLoop::RunFrame`, `Shutdown`.

namespace Engine {

struct StartOptions {
    std::string packagePath;
    std::string dataPath;
    int screenWidth = Screen::kDefaultWidth;
    int screenHeight = Screen::kDefaultHeight;
    std::optional<std::uint64_t> seed; ///< Makes `Application::NextSeed` repeat from run to run.
};

/// Registers the types, Lua bindings and frame steps of every engine folder. A second call does nothing.
void RegisterEngine();

/// Makes the calling thread the main one, and opens the package and the data folder. Raises when either
/// is unusable, and then needs no `Shutdown`.
void Start(const StartOptions& options);

/// Loads the package's first scene, if it names one; its components wake inside the call. Raises for a
/// missing or broken file.
void LoadFirstScene();

/// The device has sent the application to the background, or brought it back. Tells every component, and
/// on a pause saves the stored settings, since a paused application may be killed without notice.
void SetPaused(bool paused);

/// Destroys every object, ends all requests and tasks, and saves the stored settings. Not inside a frame.
/// Errors go to the engine log.
void Shutdown();

} // namespace Engine

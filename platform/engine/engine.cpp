/*
 * Brings the engine up for its host, passes on pauses, and takes it down again. The module table
 * supplies the types, Lua bindings, frame steps and shutdown work of each engine folder. Starting
 * opens the application's package first, since the limits, paths and layer names used after it are
 * read from there. Shutting down runs in named stages whose order matters, because each relies on
 * what earlier ones have ended.
 */
#include "engine/engine.h"

#include "android/account_sdk/account_sdk.h"
#include "base/async/main_thread.h"
#include "base/async/shutdown.h"
#include "base/async/unhandled_error.h"
#include "base/errors.h"
#include "base/format.h"
#include "engine/animation/registration.h"
#include "engine/bundles/registration.h"
#include "engine/figures/registration.h"
#include "engine/graphics/registration.h"
#include "engine/media/registration.h"
#include "engine/module.h"
#include "engine/navigation/registration.h"
#include "engine/physics/registration.h"
#include "engine/scene/content/resources.h"
#include "engine/scene/content/scene_loader.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/guarded.h"
#include "engine/scene/layers.h"
#include "engine/scene/registration.h"
#include "engine/scene/system/application.h"
#include "engine/scene/system/package_settings.h"
#include "engine/scene/system/stored_settings.h"
#include "engine/scene/world.h"
#include "engine/timeline/registration.h"
#include "engine/toolkit/registration.h"
#include "lua/modules/registration.h"
#include "web/answer_limit.h"
#include "web/http_client.h"
#include "web/shutdown.h"

#include <string_view>
#include <utility>

namespace Engine {
namespace {

/// One row for each folder, after those that it builds on.
constexpr Module kModules[] = {
    {Android::AccountSdk::Install},
    {nullptr, Scripting::BindBuiltInModules},
    {RegisterSceneTypes, BindScene},
    {RegisterGraphicsTypes, BindGraphics, AddGraphicsSteps},
    {RegisterToolkitTypes, BindToolkit, AddToolkitSteps, ShutDownToolkit},
    {RegisterPhysicsTypes, BindPhysics, AddPhysicsSteps},
    {RegisterNavigationTypes, nullptr, AddNavigationSteps},
    {RegisterAnimationTypes, BindAnimation, AddAnimationSteps},
    {RegisterTimelineTypes, BindTimeline, AddTimelineSteps},
    {RegisterMediaTypes, nullptr, AddMediaSteps},
    {RegisterFigureTypes},
    {RegisterBundleTypes},
};

// The position in the list is the layer's number, so an empty name is skipped but still counted:
// "Default", "", "UI" names the layers 0 and 2.
void NameLayers() {
    int layer = 0;
    for (const std::string& name : Application::LayerNames()) {
        if (!name.empty()) {
            Layers::SetName(layer, name);
        }
        ++layer;
    }
}

// Zero and negative values raise instead of falling back; the fallback serves only a setting that
// is absent, and passes the same check.
std::int64_t PositiveSetting(std::string_view key, std::int64_t fallback) {
    const std::int64_t value = Application::Settings().Integer(key, fallback);
    if (value < 1) {
        throw Base::FormatError(Base::Format("app.json: the setting {0:q} must be a positive integer", key));
    }
    return value;
}

void LimitHttp() {
    Web::SetAnswerLimit(PositiveSetting("http.maxAnswerBytes", Web::kDefaultAnswerLimit));
    Web::SetMaxRequestsInFlight(
        PositiveSetting("http.maxRequestsInFlight", Web::kDefaultMaxRequestsInFlight));
}

template <class Step>
void Stage(std::string what, Step step) {
    // Lives until the step has returned, so the name covers this step and nothing after it.
    const Base::ShutdownStage stage(std::move(what));
    step();
}

} // namespace

void RegisterEngine() {
    static bool registered = false;
    // The flag is set before the modules register, so any later call finds it set and returns.
    if (!std::exchange(registered, true)) {
        RegisterModules(kModules);
    }
}

void Start(const StartOptions& options) {
    MainThread::Claim();
    // Set before anything is opened, so that unhandled errors reach the engine log from here on.
    SetUnhandledErrorHook(&EngineLog::Exception);
    Screen::SetDisplay(options.screenWidth, options.screenHeight, options.screenWidth);
    Application::Open(options.packagePath, options.dataPath, options.seed);
    // Reads the application's settings, so it must follow `Application::Open`; a bad limit makes
    // the whole start raise.
    LimitHttp();
    StoredSettings::Open(Application::PersistentDataPath() + "/stored_settings.txt");
    NameLayers();
    Resources::Open(Application::StreamingAssetsPath() + "/resources");
}

void LoadFirstScene() {
    if (!Application::FirstScene().empty()) {
        SceneLoader::LoadFile(Application::StreamingAssetsPath() + '/' + Application::FirstScene());
    }
}

void SetPaused(bool paused) {
    // Components hear of the pause before the save, so what they store in answer to it is written
    // too.
    FrameLoop::AnnouncePause(paused);
    if (paused) {
        // An error while saving goes to the log and does not reach the host.
        Guarded(StoredSettings::Save);
    }
}

void Shutdown() {
    // Objects go first: their last callbacks stop the application's threads, which may need the pool to end.
    Stage("destroying the objects", DestroyWorld);
    // Transfers block pool threads, so they are aborted before the pool is joined.
    Stage("ending the HTTP transfers", [] { Guarded(Web::Shutdown); });
    Stage("joining the task pool", [] { Guarded(ShutdownAsync); });
    // The pool has been joined by now, so none of its tasks can still be using a module.
    Stage("shutting down the modules", ShutDownModules);
    // Saved last, so that changes made by callbacks in the earlier stages are kept.
    Stage("saving the stored settings", [] { Guarded(StoredSettings::Save); });
}

} // namespace Engine

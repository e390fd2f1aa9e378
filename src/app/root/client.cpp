/*
 * Puts the client together for the engine from one table, whose rows name the functions that
 * register a folder's types, bind its Lua names and shut it down. `RegisterClient` registers the
 * engine itself and then hands over the table. The order of the rows carries meaning: a folder
 * stands below those it builds on, and because shutdown runs backwards, these are still up when
 * its own shutdown is called. A new folder needs a row in the paragraph of its level.
 */
#include "app/root/client.h"

#include "app/cameras/registration.h"
#include "app/channel/registration.h"
#include "app/extras/registration.h"
#include "app/lua/registration.h"
#include "app/root/check_effect_audio.h"
#include "app/root/fps60.h"
#include "app/root/game_app.h"
#include "assets/audio/registration.h"
#include "assets/loader/registration.h"
#include "assets/video/registration.h"
#include "content/dialog/registration.h"
#include "content/fs/registration.h"
#include "content/update/registration.h"
#include "core/registration.h"
#include "core/vocabulary.h"
#include "dungeon/actor/registration.h"
#include "dungeon/drivers/registration.h"
#include "dungeon/minimap/registration.h"
#include "engine/engine.h"
#include "engine/module.h"
#include "net/registration.h"
#include "render/post/registration.h"
#include "render/scene/registration.h"
#include "scene/cameras/registration.h"
#include "scene/maps/registration.h"
#include "scene/objects/registration.h"
#include "scene/traps/registration.h"
#include "scene/walking/registration.h"
#include "script/engine/registration.h"
#include "script/ui/registration.h"
#include "script/utility/registration.h"
#include "timeline/animation/registration.h"
#include "timeline/clips/registration.h"
#include "timeline/contacts/registration.h"
#include "timeline/director/registration.h"
#include "timeline/story/registration.h"
#include "ui/content/registration.h"
#include "ui/events/registration.h"
#include "ui/figures/registration.h"
#include "ui/input/registration.h"
#include "ui/language/registration.h"
#include "ui/manager/registration.h"
#include "ui/widgets/registration.h"

#include <utility>
#include <vector>

namespace Quarlow {
namespace {

// This row closes the table because these components, `GameApp` above all, drive the folders of
// the rows before it.
void RegisterRootTypes() {
    Engine::RegisterType<GameApp, FPS60, QuarlowEditor::Audio::CheckEffectAudio>();
}

/// A row for each folder that registers something and a paragraph for each level, the lowest first. They shut
/// down in the opposite order.
std::vector<Engine::Module> ClientModules() {
    // A row holds the types, the bindings, a third entry that no row here uses, and the shutdown.
    // Entries at the end may be left out, but a row with a shutdown has to write the third as
    // null, and a folder without types starts with null. Of the rows with a shutdown, that of the
    // animation helpers runs first, then scene cameras, scene objects, widgets, network, loader,
    // updates, the Lua host and last the core. Moving a row therefore also moves its shutdown.
    return {
        {RegisterCoreTypes, BindCore, nullptr, ShutDownCore},

        {nullptr, FileSystem::BindFileSystem},

        {RegisterNamedCameraTypes, BindNamedCameras},
        {nullptr, Lua::BindLuaHost, nullptr, Lua::ShutDownLuaHost},
        {RegisterPlatformTypes, BindPlatform},

        {nullptr, FileSystem::Update::BindUpdates, nullptr, FileSystem::Update::ShutDownUpdates},
        {RegisterLoaderTypes, BindLoader, nullptr, ShutDownLoader},
        {RegisterAudioTypes, BindAudio},
        {RegisterVideoTypes, BindVideo},
        {nullptr, Net::BindNet, nullptr, Net::ShutDownNet},
        {RegisterPostProcessingTypes},
        {RegisterSceneEffectTypes, BindSceneEffects},

        {RegisterLanguageTypes, BindLanguage},
        {UI::RegisterManagerTypes, UI::BindManager},
        {UI::RegisterInputTypes, UI::BindInput},
        {UI::RegisterEventTypes, UI::BindEvents},
        {UI::RegisterContentTypes, UI::BindContent},
        {UI::RegisterFigureTypes, UI::BindFigures},
        {UI::RegisterWidgetTypes, UI::BindWidgets, nullptr, UI::ShutDownWidgets},

        {RegisterMapTypes, BindMaps},
        {RegisterWalkingTypes, BindWalking},
        {RegisterSceneObjectTypes, BindSceneObjects, nullptr, ShutDownSceneObjects},
        {RegisterTrapTypes, BindTraps},
        {RegisterSceneCameraTypes, BindSceneCameras, nullptr, ShutDownSceneCameras},
        {RegisterDungeonActorTypes, BindDungeonActor},
        {RegisterDungeonDriverTypes, BindDungeonDrivers},
        {RegisterMiniMapTypes, BindMiniMap},
        {RegisterAnimationHelperTypes, BindAnimationHelpers, nullptr, ShutDownAnimationHelpers},
        {G7::TimeLine::RegisterDirectorTypes, G7::TimeLine::BindDirector},
        {G7::TimeLine::RegisterClipTypes},
        {RegisterContactTypes, BindContacts},
        {RegisterStorySceneTypes, BindStoryScenes},

        {nullptr, Lua::BindEngineFamilies},
        {nullptr, Lua::BindUIFamilies},
        {nullptr, Lua::BindUtilityFamilies},
        {RegisterToolTypes, BindTools},
        {G7::Update::RegisterDialogTypes},

        {RegisterRootTypes},
    };
}

} // namespace

void RegisterClient() {
    static bool registered = false;
    // `exchange` sets the flag and returns its old value: false on the first call, which goes on,
    // and true on the second, which does nothing. The flag is set before the work, so a
    // registration that raises is not tried again. It is a plain bool, so the calls must not come
    // from two threads at once.
    if (!std::exchange(registered, true)) {
        // The client's types derive from engine types such as `Component`, so the engine's come
        // first.
        Engine::RegisterEngine();
        Engine::RegisterModules(ClientModules());
    }
}

} // namespace Quarlow

/*
 * Makes the content updates reachable from Lua scripts. `BindUpdates` registers the start-up half
 * and then the in-game half, each pairing C++ members with the names that scripts use. Those names
 * are separate strings, so renaming a C++ member leaves scripts working as long as its string
 * stays.
 */
#include "content/update/in_game/update_manager_game.h"
#include "content/update/registration.h"
#include "content/update/update_manager.h"
#include "lua/registry.h"

namespace Quarlow::FileSystem::Update {
namespace {

using Scripting::Borrow;
using Scripting::Registry;
using Scripting::Select;

// `StaticProperty` takes its getter as a template argument, which leaves no room for passing a
// step at run time. Each step therefore makes its own function: `StepEvent<Merge>` is a getter
// that asks for `EventOf(Merge)`.
template <UpdateManagerGameStep Step>
std::shared_ptr<UpdateManagerGameEvent> StepEvent() {
    return Borrow(UpdateManagerGame::EventOf(Step));
}

void BindStartUp(Registry& registry) {
    registry.Enum<UpdateManagerStep>("Quarlow.FileSystem.Update.UpdateManagerStep");

    // Registered with its C++ type because scripts call members on state objects, for example
    // those they reach through `SubUpdateStates`.
    registry.Class<UpdateState>("Quarlow.FileSystem.Update.UpdateState")
        .Property<&UpdateState::ResName>("ResName")
        .Method<&UpdateState::GetCurrentVersionString>("GetCurrentVersionString")
        .Method<&UpdateState::GetServerVersionMeta>("GetServerVersionMeta")
        .Method<&UpdateState::HasNewVersion>("HasNewVersion");

    // Without a type argument, the name only groups static functions and properties, and there is
    // no object behind it.
    registry.Class("Quarlow.FileSystem.Update.UpdateManager")
        .Static<&UpdateManager::GetMainUpdateStateCheck>("GetMainUpdateStateCheck")
        .Static<&UpdateManager::HasLatestAppVersion>("HasLatestAppVersion")
        .Static<&UpdateManager::ExecuteAppUpdate>("ExecuteAppUpdate")
        .StaticProperty<&UpdateManager::Step>("Step")
        .StaticProperty<&UpdateManager::UpdateStateChecks>("UpdateStateChecks")
        .StaticProperty<&UpdateManager::SubUpdateStates>("SubUpdateStates");
}

void BindInGame(Registry& registry) {
    using enum UpdateManagerGameStep;
    using Event = UpdateManagerGameEvent;
    using Game = UpdateManagerGame;

    registry.Enum<UpdateManagerGameStep>("Quarlow.FileSystem.Update.UpdateManagerGameStep");
    registry.Enum<CheckLocalResStatus>("Quarlow.FileSystem.Update.CheckLocalResStatus");

    // `Subscribe` is overloaded, so `Select` names the signature that scripts get: a table and a
    // function in, an int out. A bare `&Event::Subscribe` would be ambiguous as a template
    // argument.
    registry.Class<Event>("Quarlow.FileSystem.Update.UpdateManagerGameEvent")
        .Method<Select<int(LuaTable, LuaFunction)>(&Event::Subscribe)>("Subscribe")
        .Method<&Event::Unsubscribe>("Unsubscribe")
        .Method<&Event::IsEmpty>("IsEmpty");

    registry.Class<UpdateFSMGame>("Quarlow.FileSystem.Update.UpdateFSMGame")
        .Property<&UpdateFSMGame::ResName>("ResName");

    // The event properties are named after their steps, except that
    // `EventCheckDownloadPatchesFail` belongs to the step `CheckDownloadPatchesError`.
    // `EventUpdateManagerGameTerminated` belongs to no step, so it has a getter of its own in
    // place of `StepEvent`.
    registry.Class("Quarlow.FileSystem.Update.UpdateManagerGame")
        .Static<&Game::CreateUpdateFSMGame>("CreateUpdateFSMGame")
        .Static<&Game::NextStep>("NextStep")
        .Static<&Game::TryGetUpdateManagerGameStep>("TryGetUpdateManagerGameStep")
        .Static<&Game::GetDownloadPatchesProgress>("GetDownloadPatchesProgress")
        .Static<&Game::GetMergeProgress>("GetMergeProgress")
        .Static<&Game::GetCheckLocalResStatus>("GetCheckLocalResStatus")
        .Static<&Game::LocalResHasNewVersion>("LocalResHasNewVersion")
        .Static<&Game::CheckLocalRes>("CheckLocalRes")
        .Static<&Game::SetCheckLocalResPeriod>("SetCheckLocalResPeriod")
        .StaticProperty<&Game::UpdateFSMsGame>("UpdateFSMsGame")
        .StaticProperty<&StepEvent<DownloadPatches>>("EventDownloadPatches")
        .StaticProperty<&StepEvent<DownloadPatchesFail>>("EventDownloadPatchesFail")
        .StaticProperty<&StepEvent<CheckDownloadPatches>>("EventCheckDownloadPatches")
        .StaticProperty<&StepEvent<CheckDownloadPatchesError>>("EventCheckDownloadPatchesFail")
        .StaticProperty<&StepEvent<Merge>>("EventMerge")
        .StaticProperty<&StepEvent<MergeFail>>("EventMergeFail")
        .StaticProperty<&StepEvent<Clean>>("EventClean")
        .StaticProperty("EventUpdateManagerGameTerminated",
                        [] { return Borrow(Game::EventUpdateManagerGameTerminated()); });
}

} // namespace

void BindUpdates(Registry& registry) {
    BindStartUp(registry);
    BindInGame(registry);
}

} // namespace Quarlow::FileSystem::Update

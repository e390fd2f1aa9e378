/*
 * Registers five story components with the script registry, each under its full dotted class name,
 * so that Lua can reach them. The two walkers and the tunnel controller come with a static getter.
 * The other two offer a static setter for a callback and nothing else.
 */
#include "core/events/listener_front_end.h"
#include "engine/scene/transform.h"
#include "lua/registry.h"
#include "timeline/story/magicforest_scene_player_move.h"
#include "timeline/story/memory_scene_behaviour.h"
#include "timeline/story/opening/player_move.h"
#include "timeline/story/opening/wake_up.h"
#include "timeline/story/registration.h"
#include "timeline/story/tunnel_scene_time_controller.h"

namespace Quarlow {

void BindStoryScenes(Scripting::Registry& registry) {
    using Opening = G7::FirstScene::FirstScenePlayerMove;
    // `IsAuto` is registered through its const getter, so scripts see the flag that
    // `StartLastStretch` sets. A script that calls `StopTimeLine` holds the timeline until that
    // same last key resumes it.
    registry.Class<Opening>("Quarlow.G7.FirstScene.FirstScenePlayerMove")
        .Static<&Common::GetOwner<Opening>>("GetFirstScenePlayerMove")
        .Field<&Opening::dir>("Dir")
        .Property<&Opening::IsAuto>("IsAuto")
        .Method<&Opening::StopMove>("StopMove")
        .Method<&Opening::DisableMove>("DisableMove")
        .Method<&Opening::EnableMove>("EnableMove")
        .Method<&Opening::StopTimeLine>("StopTimeLine");

    using WakeUp = G7::FirstScene::FirstSceneWakeUp;
    registry.Class<WakeUp>("Quarlow.G7.FirstScene.FirstSceneWakeUp")
        .Static<&WakeUp::SetLuaWakeUpCallback>("SetLuaWakeUpCallback");

    using Forest = G7::MagicForestScene::MagicforestScenePlayerMove;
    // `dir` is inherited, so the type of `&Forest::dir` names a base class; the class itself comes
    // from the template argument.
    registry.Class<Forest>("Quarlow.G7.MagicForestScene.MagicforestScenePlayerMove")
        .Static<&Common::GetOwner<Forest>>("GetMagicforestScenePlayerMove")
        .Field<&Forest::dir>("Dir");

    using Memory = G7::MemoryScene::MemorySceneBehaviour;
    // The setter takes the scene object itself, which is why no getter is needed here.
    registry.Class<Memory>("Quarlow.G7.MemoryScene.MemorySceneBehaviour")
        .Static<&Memory::SetOnCollisionCallback>("SetOnCollisionCallback");

    using Tunnel = G7::TunnelScene::TunnelSceneTimeController;
    registry.Class<Tunnel>("Quarlow.G7.TunnelScene.TunnelSceneTimeController")
        .Static<&Tunnel::GetTunnelSceneTimeController>("GetTunnelSceneTimeController")
        .Method<&Tunnel::AddNeedPause>("AddNeedPause")
        .Method<&Tunnel::Pause>("Pause")
        .Method<&Tunnel::Resume>("Resume");
}

} // namespace Quarlow

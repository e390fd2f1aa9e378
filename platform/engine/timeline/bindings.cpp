/*
 * Exposes the timeline's node clocks and its director to Lua scripts under dotted names, with a
 * setter only where a second accessor is given.
 */
#include "engine/timeline/playable.h"
#include "engine/timeline/playable_director.h"
#include "engine/timeline/registration.h"
#include "engine/timeline/timeline_asset.h"
#include "lua/registry.h"

namespace Engine {

void BindTimeline(Scripting::Registry& registry) {
    // Scripts can read a node's time but not set it; they pace it through `speed`, which raises
    // outside 0 to 100.
    registry.Class<Playable>("Engine.Playable")
        .Property<&Playable::Time>("time")
        .Property<&Playable::Duration>("duration")
        .Property<&Playable::Speed, &Playable::SetSpeed>("speed");

    // Unlike a node's, the director's time can be set. Scripts write `loop`, though the accessors
    // say `Loops`.
    registry.Class<PlayableDirector>("Engine.PlayableDirector")
        .Property<&PlayableDirector::Timeline, &PlayableDirector::SetTimeline>("timeline")
        .Property<&PlayableDirector::Loops, &PlayableDirector::SetLoops>("loop")
        .Property<&PlayableDirector::Time, &PlayableDirector::SetTime>("time")
        .Property<&PlayableDirector::Duration>("duration")
        .Property<&PlayableDirector::IsPlaying>("isPlaying")
        .Property<&PlayableDirector::RootPlayable>("rootPlayable")
        .Method<&PlayableDirector::Bind>("Bind")
        .Method<&PlayableDirector::RebuildGraph>("RebuildGraph")
        .Method<&PlayableDirector::Play>("Play")
        .Method<&PlayableDirector::Stop>("Stop");
}

} // namespace Engine

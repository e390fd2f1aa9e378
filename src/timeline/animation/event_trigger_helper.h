#pragma once

#include "core/events/listener_front_end.h"
#include "timeline/animation/animation_event_behaviour.h"
#include "timeline/animation/state_event_trigger.h"

namespace Quarlow::Animation {

/// Subscribes to an object's clip events and animator states. Adding and removing both give the object the
/// hub that it lacks. For a null object an add gives 0 and a remove does nothing.
class EventTriggerHelper {
public:
    using StateEnter = Common::ListenerFrontEnd<&StateEventTrigger::StateEnterEvent>;
    using StateUpdate = Common::ListenerFrontEnd<&StateEventTrigger::StateUpdateEvent>;
    using StateExit = Common::ListenerFrontEnd<&StateEventTrigger::StateExitEvent>;
    using AllAnimationEvent = Common::ListenerFrontEnd<&AnimationEventBehaviour::AllEvent>;

    static constexpr auto AddStateEnterListener = &StateEnter::Add;
    static constexpr auto RemoveStateEnterListener = &StateEnter::Remove;
    static constexpr auto AddStateUpdateListener = &StateUpdate::Add;
    static constexpr auto RemoveStateUpdateListener = &StateUpdate::Remove;
    static constexpr auto AddStateExitListener = &StateExit::Add;
    static constexpr auto RemoveStateExitListener = &StateExit::Remove;
    static constexpr auto AddAllAnimationEventListener = &AllAnimationEvent::Add;
    static constexpr auto RemoveAllAnimationEventListener = &AllAnimationEvent::Remove;

    /// For the events of one clip.
    static int AddAnimationEventListener(Ref<SceneObject> object, const std::string& clipName,
                                         Event::AnimationEvent::EventDelegate callBack);
    static int AddAnimationEventListener(Ref<SceneObject> object, const std::string& clipName,
                                         LuaFunction luaCallBack, LuaTable luaTable);
    static void RemoveAnimationEventListener(Ref<SceneObject> object, int handle);
};

} // namespace Quarlow::Animation

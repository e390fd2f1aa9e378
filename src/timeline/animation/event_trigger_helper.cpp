/*
 * Routes requests about one clip's events to the hub component on the object, which each function
 * first gets through GetAnimationEventBehaviour.
 */
#include "timeline/animation/event_trigger_helper.h"

namespace Quarlow::Animation {
namespace {

Ref<AnimationEventBehaviour> GetAnimationEventBehaviour(Ref<SceneObject> object) {
    return object ? Common::GetOrAddOwner<AnimationEventBehaviour>(*object) : nullptr;
}

} // namespace

int EventTriggerHelper::AddAnimationEventListener(Ref<SceneObject> object, const std::string& clipName,
                                                  Event::AnimationEvent::EventDelegate callBack) {
    const auto hub = GetAnimationEventBehaviour(object);
    // The callback is moved, so it is handed over and not copied; 0 means that there was no hub to
    // subscribe to.
    return hub ? hub->SubscribeAnimationEvent(clipName, std::move(callBack)) : 0;
}

int EventTriggerHelper::AddAnimationEventListener(Ref<SceneObject> object, const std::string& clipName,
                                                  LuaFunction luaCallBack, LuaTable luaTable) {
    const auto hub = GetAnimationEventBehaviour(object);
    // The hub takes the table first, ahead of the clip name, unlike this function.
    return hub ? hub->SubscribeAnimationEvent(std::move(luaTable), clipName, std::move(luaCallBack)) : 0;
}

void EventTriggerHelper::RemoveAnimationEventListener(Ref<SceneObject> object, int handle) {
    if (const auto hub = GetAnimationEventBehaviour(object)) {
        hub->UnsubscribeAnimationEvent(handle);
    }
}

} // namespace Quarlow::Animation

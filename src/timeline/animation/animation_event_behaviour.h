#pragma once

#include "base/keyed_hash.h"
#include "core/events/base_event_component.h"
#include "core/events/listener_registry.h"
#include "engine/animation/animation_listeners.h"

#include <string>
#include <unordered_map>

namespace Quarlow {

namespace Animation::Event {

/// The float, integer, text and object of a clip's event, and then the clip's name.
struct AnimationEvent
    : Common::ListenerRegistry<AnimationEvent, float, int, std::string, Ref<Object>, std::string> {
    static constexpr Common::FailureLog kFailureLog{"AnimationEvent", "Exception {0}"};
};

} // namespace Animation::Event

/// Passes the clip events of its object's animator on: first to the listeners of that clip, then to those of
/// all clips.
class AnimationEventBehaviour : public Common::BaseEventComponent, public Engine::ClipEventListener {
public:
    using AnimationEvent = Animation::Event::AnimationEvent;

    static Description<AnimationEventBehaviour> Describe();

    AnimationEvent& AllEvent() { return allEvent_; }

    int SubscribeAnimationEvent(const std::string& clipName, AnimationEvent::EventDelegate eventDelegate);
    int SubscribeAnimationEvent(LuaTable luaTable, const std::string& clipName, LuaFunction eventDelegate);
    /// Ignores a handle that is not one of its own per-clip subscriptions.
    void UnsubscribeAnimationEvent(int handler);

    /// Clips call it by this spelling.
    void OnMirvAnimaitonEvent(const Engine::ClipEvent& event, std::string clipName);
    void ClearAllEvents() override;

private:
    void OnClipEvent(const Engine::ClipEvent& event, const Engine::AnimationClip& clip) override;
    int Record(int handle, const std::string& clipName);

    /// The clip of each per-clip subscription.
    std::unordered_map<int, std::string> eventHandles_;
    std::unordered_map<std::string, AnimationEvent, Base::KeyHash<std::string>, std::equal_to<>> events_;
    AnimationEvent allEvent_;
};

} // namespace Quarlow

/*
 * Keeps listeners for animation clip events and fires them. A subscription lands in the list of
 * its clip, and Record notes which clip the handle belongs to, so that unsubscribing needs the
 * handle alone. An event from the engine enters through OnClipEvent, is filtered by its function
 * name and then goes to the listeners.
 */
#include "timeline/animation/animation_event_behaviour.h"

#include "engine/animation/animation_clip.h"
#include "engine/scene/declaration.h"

namespace Quarlow {

Description<AnimationEventBehaviour> AnimationEventBehaviour::Describe() {
    return Engine::Declare<AnimationEventBehaviour, BaseEventComponent>("Quarlow.AnimationEventBehaviour")
        .OnePerObject();
}

int AnimationEventBehaviour::SubscribeAnimationEvent(const std::string& clipName,
                                                     AnimationEvent::EventDelegate eventDelegate) {
    // The index operator creates the clip's list on its first subscription.
    return Record(events_[clipName].Subscribe(std::move(eventDelegate)), clipName);
}

int AnimationEventBehaviour::SubscribeAnimationEvent(LuaTable luaTable, const std::string& clipName,
                                                     LuaFunction eventDelegate) {
    return Record(events_[clipName].Subscribe(std::move(luaTable), std::move(eventDelegate)), clipName);
}

int AnimationEventBehaviour::Record(int handle, const std::string& clipName) {
    // emplace keeps an existing entry, so the map relies on handles being distinct across clips.
    eventHandles_.emplace(handle, clipName);
    return handle;
}

void AnimationEventBehaviour::UnsubscribeAnimationEvent(int handler) {
    // extract finds and removes the record in one step, so a second call with the same handle does
    // nothing. The clip's list stays, even when it is now empty.
    if (const auto record = eventHandles_.extract(handler)) {
        events_[record.mapped()].Unsubscribe(handler);
    }
}

void AnimationEventBehaviour::OnClipEvent(const Engine::ClipEvent& event, const Engine::AnimationClip& clip) {
    if (event.function == "OnMirvAnimaitonEvent") {
        OnMirvAnimaitonEvent(event, clip.Name());
    }
}

void AnimationEventBehaviour::OnMirvAnimaitonEvent(const Engine::ClipEvent& event, std::string clipName) {
    const auto fire = [&](const AnimationEvent& listeners) {
        listeners.FireEvent(event.floatParameter, event.intParameter, event.stringParameter,
                            event.objectParameter, clipName);
    };
    // find is used so that an event of a clip without listeners does not add an empty list.
    if (const auto ofClip = events_.find(clipName); ofClip != events_.end()) {
        fire(ofClip->second);
    }
    fire(allEvent_);
}

// The records go together with the lists, so unsubscribing an old handle afterwards finds no
// record and does nothing.
void AnimationEventBehaviour::ClearAllEvents() {
    allEvent_.Clear();
    events_.clear();
    eventHandles_.clear();
}

} // namespace Quarlow

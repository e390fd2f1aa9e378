/*
 * Exposes the timeline manager and the hub's events to scripts. The manager's static methods are
 * bound directly, apart from the two that take a playable, which pass through a null check first.
 * The event front ends go through the shared binder, and one public function runs both parts.
 */
#include "engine/timeline/playable.h"
#include "lua/registry.h"
#include "timeline/director/event_trigger_helper.h"
#include "timeline/director/registration.h"
#include "timeline/director/timeline_manager.h"

namespace Quarlow::G7::TimeLine {
namespace {

using Scripting::Registry;
using Scripting::Select;

// The action is a template argument, so each instantiation is a plain function that can be bound
// like the manager's own. A null playable throws before it is dereferenced, since the action takes
// a reference.
template <void (*Action)(Engine::Playable&)>
void OnPlayable(Engine::Playable* playable) {
    if (!playable) {
        throw NullReference("the playable is null");
    }
    Action(*playable);
}

// Both overloads of PlayTimelineBindObjectDynamically are registered under one name. The function
// types name their exact signatures, because the address of an overloaded function is ambiguous
// without one. A change to either signature must be repeated here.
void BindManager(Registry& registry) {
    using Manager = TimelineManager;
    using PlayObject = void(Ref<SceneObject>, const Manager::Bindings&);
    using PlayChild = void(Ref<SceneObject>, const std::string&, const Manager::Bindings&);

    registry.Enum<TimelineEventEnum>("Quarlow.G7.TimeLine.TimelineEventEnum");
    registry.Class("Quarlow.G7.TimeLine.TimelineManager")
        .Static<&Manager::SetTimelineStartCallback>("SetTimelineStartCallback")
        .Static<&Manager::SetTimelineStopCallback>("SetTimelineStopCallback")
        .Static<&Manager::SetTimelineEventCallback>("SetTimelineEventCallback")
        .Static<&Manager::OnTimelineStart>("OnTimelineStart")
        .Static<&Manager::OnTimelineStop>("OnTimelineStop")
        .Static<&Manager::OnTimelineEvent>("OnTimelineEvent")
        .Static<&Manager::PlayDynamicTimeline>(
            "PlayDynamicTimeline") // Scripts add a table, which has no effect.
        .Static<&Manager::ReleaseTimeline>("ReleaseTimeline")
        .Static<&Manager::CreateTimeLineSync>("CreateTimeLineSync")
        .Static<Select<PlayObject>(&Manager::PlayTimelineBindObjectDynamically)>(
            "PlayTimelineBindObjectDynamically")
        .Static<Select<PlayChild>(&Manager::PlayTimelineBindObjectDynamically)>(
            "PlayTimelineBindObjectDynamically")
        .Static<&Manager::BindTimeline>("BindTimeline")
        .Static<&Manager::GetPlayableDirector>("GetPlayableDirector")
        .Static<&Manager::Play>("Play")
        .Static<&Manager::Stop>("Stop")
        .Static<&Manager::Pause>("Pause")
        .Static<&Manager::Resume>("Resume")
        .Static<&OnPlayable<&Manager::PausePlayable>>("PausePlayable")
        .Static<&OnPlayable<&Manager::ResumePlayable>>("ResumePlayable");
}

// Each script name repeats the alias of its front end. TriggerBehaviourPlay and GraphStart carry
// the same four values, so a mix-up between such pairs would still compile.
void BindEventTriggerHelper(Registry& registry) {
    using Helper = EventTriggerHelper;
    auto helper = registry.Class("Quarlow.G7.TimeLine.EventTriggerHelper");
    Common::BindBothListenerForms<Helper::TriggerBehaviourPlay>(helper, "TriggerBehaviourPlay");
    Common::BindBothListenerForms<Helper::TriggerBehaviourPause>(helper, "TriggerBehaviourPause");
    Common::BindBothListenerForms<Helper::GuideBaseMove>(helper, "GuideBaseMove");
    Common::BindBothListenerForms<Helper::GraphStart>(helper, "GraphStart");
    Common::BindBothListenerForms<Helper::GraphStop>(helper, "GraphStop");
}

} // namespace

void BindDirector(Registry& registry) {
    BindManager(registry);
    BindEventTriggerHelper(registry);
}

} // namespace Quarlow::G7::TimeLine

/*
 * Forwards what value clips report to the listeners of the matching event. The four trigger events
 * share one helper that unpacks the values, while guide moves have their own signature.
 */
#include "timeline/director/time_line_event_behaviour.h"

#include "core/log/log.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/engine_log.h"

namespace Quarlow::G7::TimeLine {

void Event::TriggerEvent::BeforeListener(double, std::int64_t, const std::string& stringValue, Ref<Object>) {
    Log::LogInfoFormat("TriggerEvent", "FireEvent stringValue {0}", stringValue);
}

// The base is called by its qualified name, since a plain call would come back here without end. A
// failed removal is logged as well.
bool Event::GuideBaseMoveEvent::Unsubscribe(int handle) {
    const bool removed = BasicListenerRegistry::Unsubscribe(handle);
    Engine::EngineLog::Log(ToText(removed));
    return removed;
}

Description<TimeLineEventBehaviour> TimeLineEventBehaviour::Describe() {
    return Engine::Declare<TimeLineEventBehaviour, BaseEventComponent>(
               "Quarlow.G7.TimeLine.TimeLineEventBehaviour")
        .OnePerObject();
}

// The order of the arguments must match the type list of TriggerEvent: double, integer, string,
// object.
void TimeLineEventBehaviour::Fire(const Event::TriggerEvent& event, const TriggerValues& values) {
    event.FireEvent(values.doubleValue, values.longValue, values.stringValue, values.objectValue);
}

void TimeLineEventBehaviour::OnGuideMove(float beginValue, float endValue, double normalizedTime) {
    guideBaseMoveEvent_.FireEvent(beginValue, endValue, normalizedTime);
}

void TimeLineEventBehaviour::ClearAllEvents() {
    triggerBehaviourPlayEvent_.Clear();
    triggerBehaviourPauseEvent_.Clear();
    guideBaseMoveEvent_.Clear();
    graphStartEvent_.Clear();
    graphStopEvent_.Clear();
}

} // namespace Quarlow::G7::TimeLine

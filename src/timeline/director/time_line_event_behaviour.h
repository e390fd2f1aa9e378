#pragma once

#include "core/events/base_event_component.h"
#include "core/events/listener_registry.h"

#include <cstdint>
#include <string>

namespace Quarlow::G7::TimeLine {

namespace Event {

/// The four values of a trigger clip.
struct TriggerEvent : Common::ListenerRegistry<TriggerEvent, double, std::int64_t, std::string, Ref<Object>> {
    static constexpr Common::FailureLog kFailureLog{"TriggerEvent", "Exception {0}"};

    static void BeforeListener(double, std::int64_t, const std::string& stringValue, Ref<Object>);
};

/// A guide-move clip's start and end values, and the fraction of it that has passed.
struct GuideBaseMoveEvent : Common::ListenerRegistry<GuideBaseMoveEvent, float, float, double> {
    static constexpr Common::FailureLog kFailureLog{"GuideBaseMoveEvent", "Exception {0}"};

    /// Writes its result to the engine log too.
    bool Unsubscribe(int handle);
};

} // namespace Event

struct TriggerValues {
    double doubleValue = 0;
    std::int64_t longValue = 0;
    std::string stringValue;
    AssetRef<Object> objectValue;
};

/// Passes on what the value clips of its object's director report. They look for it as the graph is built, so
/// one that is added later hears nothing until the next build.
class TimeLineEventBehaviour : public Common::BaseEventComponent {
public:
    static Description<TimeLineEventBehaviour> Describe();

    Event::TriggerEvent& TriggerBehaviourPlayEvent() { return triggerBehaviourPlayEvent_; }
    Event::TriggerEvent& TriggerBehaviourPauseEvent() { return triggerBehaviourPauseEvent_; }
    Event::GuideBaseMoveEvent& GuideBaseMoveEvent() { return guideBaseMoveEvent_; }
    Event::TriggerEvent& GraphStartEvent() { return graphStartEvent_; }
    Event::TriggerEvent& GraphStopEvent() { return graphStopEvent_; }

    void TriggerOnBehaviourPlay(const TriggerValues& values) { Fire(triggerBehaviourPlayEvent_, values); }
    void TriggerOnBehaviourPause(const TriggerValues& values) { Fire(triggerBehaviourPauseEvent_, values); }
    void OnGuideMove(float beginValue, float endValue, double normalizedTime);
    void TriggerGraphStart(const TriggerValues& values) { Fire(graphStartEvent_, values); }
    void TriggerGraphStop(const TriggerValues& values) { Fire(graphStopEvent_, values); }

    void ClearAllEvents() override;

private:
    static void Fire(const Event::TriggerEvent& event, const TriggerValues& values);

    Event::TriggerEvent triggerBehaviourPlayEvent_;
    Event::TriggerEvent triggerBehaviourPauseEvent_;
    Event::GuideBaseMoveEvent guideBaseMoveEvent_;
    Event::TriggerEvent graphStartEvent_;
    Event::TriggerEvent graphStopEvent_;
};

} // namespace Quarlow::G7::TimeLine

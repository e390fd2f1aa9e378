/*
 * Sends an event clip's texts, unparsed, to the `TimelineManager`. Each `Entry` ties one event
 * kind and one way of delivery to its own instance of `Forward`, so the operations need no state.
 * The method name comes from the enumerator, so renaming one changes which clips find it.
 */
#include "timeline/clips/ui_event.h"

#include "engine/scene/declaration.h"
#include "timeline/director/timeline_manager.h"

namespace Quarlow::G7::TimeLine {
namespace {

// `Always` sends even when the graph's director is null. The other two then send nothing, and
// `Halting` does not pause either.
enum class Delivery { Always, WithDirector, Halting };

template <TimelineEventEnum Kind, Delivery How>
void Forward(const EventCall& call) {
    Engine::PlayableGraph& graph = call.playable.Graph();
    if (How != Delivery::Always && !graph.Director()) {
        return;
    }
    // Pausing comes first, so a receiver that resumes the timeline during the event is not
    // overruled by a pause after it.
    if (How == Delivery::Halting) {
        TimelineManager::PausePlayable(graph.Root());
    }
    TimelineManager::OnTimelineEvent(graph.Director(), Kind, call.arguments.texts);
}

template <TimelineEventEnum Kind, Delivery How = Delivery::Always>
OperationTable::value_type Entry(std::vector<std::string_view> args) {
    // The key is a view, so the text behind the enumerator's name must last as long as the table.
    return {EnumName(Kind), {std::move(args), &AtOnce<Forward<Kind, How>>}};
}

} // namespace

Description<EventClip> EventClip::Describe() {
    return Engine::Declare<EventClip, BaseEventClip>("Quarlow.G7.TimeLine.EventClip");
}

const EventHandler& EventClip::Handler() const {
    using enum TimelineEventEnum;
    using enum Delivery;
    // "No-op" has a null operation. Its clip still counts for the start and stop reports.
    static const EventHandler kUIEvent{{
        {"No-op", {}},
        Entry<StartNPCChat>({"id"}),
        Entry<StartBattle>({"id"}),
        Entry<Freeze>({"animated"}),
        Entry<Thaw>({"animated"}),
        Entry<JumpToScene>({"mapid", "jumppointid"}),
        Entry<BackToMainCity>({"type"}),
        Entry<CreateDialog>({"type", "param"}),
        Entry<CreateSkillUnlockDialog>({"skillId", "skillItemId", "roleId"}),
        Entry<PausePlayable, Halting>({}),
        Entry<JumpToAnyScene, Halting>({"target"}),
        Entry<StartHint, WithDirector>({"type", "id"}),
        Entry<SendMessage, WithDirector>({"id"}),
        Entry<UploadEvent_TA, WithDirector>({"eventName"}),
        Entry<SetUserPropertiesOnce_TA, WithDirector>({"eventName"}),
    }};
    return kUIEvent;
}

} // namespace Quarlow::G7::TimeLine

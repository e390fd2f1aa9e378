/*
 * Runs the operation that an event clip names and reports when its timeline starts and stops. A
 * new behaviour looks the method up in its family's table and copies the clip's texts and binding.
 * At play the operation runs and may hand back a continuation, which `ProcessFrame` calls until it
 * returns true. One set of running directors is shared by these behaviours across graphs, and
 * through it many clips give a single report.
 */
#include "timeline/clips/base_event_clip.h"

#include "base/immortal.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"
#include "timeline/director/timeline_manager.h"

#include <unordered_set>

namespace Quarlow::G7::TimeLine {
namespace {

using Engine::FrameData;
using Engine::Playable;

/// Those whose start was reported, and whose stop was not yet.
struct RunningDirectors : std::unordered_set<TimelineManager::Director> {};

class EventBehaviour final : public Engine::PlayableBehaviour {
public:
    EventBehaviour(const EventHandler& handler, const EventTemplate& source, Ref<SceneObject> binding)
        : binding_(binding), arguments_{source.args}, startDue_(handler.appendsStart) {
        // An unknown method leaves `op_` null. The behaviour then still takes part in the start
        // and stop reports.
        if (const auto found = handler.ops.find(source.method); found != handler.ops.end()) {
            op_ = found->second.op;
        }
    }

    void OnGraphStart(Playable& playable) override {
        const TimelineManager::Director director = playable.Graph().Director();
        // Of three event clips under one director, the first inserts it and reports, and the other
        // two find it there.
        if (Immortal<RunningDirectors>().insert(director).second) {
            TimelineManager::OnTimelineStart(director);
        }
    }

    void OnBehaviourPlay(Playable& playable, FrameData) override {
        if (!op_) {
            return;
        }
        // The flag is cleared even when there is no object. Appending once keeps the start at a
        // fixed place right behind the clip's own texts, where the operations look for it.
        if (std::exchange(startDue_, false) && binding_) {
            arguments_.Append(binding_->GetTransform().Position());
        }
        // A replay sets the continuation anew, so an operation that had finished runs again.
        continuation_ = op_({playable, binding_, arguments_});
    }

    void ProcessFrame(Playable& playable, FrameData frame) override {
        if (continuation_ && continuation_({playable, binding_, arguments_}, frame)) {
            continuation_ = nullptr;
        }
    }

    void OnGraphStop(Playable& playable) override {
        continuation_ = nullptr;
        const TimelineManager::Director director = playable.Graph().Director();
        // The first behaviour to stop removes the director and reports. With the entry gone, the
        // director's next start is reported again.
        if (Immortal<RunningDirectors>().erase(director) > 0) {
            TimelineManager::OnTimelineStop(director);
        }
    }

private:
    Ref<SceneObject> binding_;
    EventArguments arguments_;
    /// Whether the start position has yet to be appended. Later plays use the same one.
    bool startDue_;
    MethodInfo::OnPlay op_ = nullptr;
    MethodInfo::OnProcessFrame continuation_ = nullptr;
};

} // namespace

Description<EventTemplate> EventTemplate::Describe() {
    return Engine::DeclareRecord<EventTemplate>()
        .Field("method", &EventTemplate::method)
        .Field("args", &EventTemplate::args);
}

Description<BaseEventClip> BaseEventClip::Describe() {
    return Engine::Declare<BaseEventClip, BoundClip>("Quarlow.G7.TimeLine.BaseEventClip")
        .Field("template", &BaseEventClip::template_);
}

void BaseEventClip::InitBinding(Ref<SceneObject> object, const Engine::PlayableGraph&) {
    if (object) {
        binding = object;
    }
}

std::unique_ptr<Engine::PlayableBehaviour> BaseEventClip::CreateBehaviour(Engine::PlayableGraph&,
                                                                          SceneObject&) {
    return std::make_unique<EventBehaviour>(Handler(), template_, binding);
}

} // namespace Quarlow::G7::TimeLine

#pragma once

#include "timeline/clips/bound_track.h"
#include "timeline/clips/event_arguments.h"

#include <map>

namespace Quarlow::G7::TimeLine {

/// What an operation works with. It is good for the one call.
struct EventCall {
    Engine::Playable& playable;
    /// May be null.
    Ref<SceneObject> target;
    const EventArguments& arguments;
};

/// One operation of a family of event clips.
struct MethodInfo {
    /// Runs in every frame of the clip, until it returns true.
    using OnProcessFrame = bool (*)(const EventCall& call, Engine::FrameData frame);
    /// Runs as the clip starts. The result may be null.
    using OnPlay = OnProcessFrame (*)(const EventCall& call);

    /// The names of its arguments, for the timeline's authors.
    std::vector<std::string_view> args;
    /// Null does nothing.
    OnPlay op = nullptr;
};

using OperationTable = std::map<std::string_view, MethodInfo>;

/// The play step of an operation that is done at once.
template <void (*Action)(const EventCall&)>
MethodInfo::OnProcessFrame AtOnce(const EventCall& call) {
    Action(call);
    return nullptr;
}

/// The play step of one that does all its work in the frames.
template <MethodInfo::OnProcessFrame Continuation>
MethodInfo::OnProcessFrame EveryFrame(const EventCall&) {
    return Continuation;
}

/// What the clips of one family can do.
struct EventHandler {
    OperationTable ops;
    /// Whether the target's world position at a behaviour's first play follows the clip's own arguments.
    bool appendsStart = false;
};

/// The operation that a clip names, and the texts for it.
struct EventTemplate {
    static Description<EventTemplate> Describe();

    std::string method;
    std::vector<std::string> args;
};

/// A clip that runs an operation of its family as it starts; an unknown one does nothing. A timeline with any
/// of these reports each start and each stop to the `TimelineManager` once.
class BaseEventClip : public BoundClip {
public:
    static Description<BaseEventClip> Describe();

    /// On a track without an object the clip keeps the one that it had.
    void InitBinding(Ref<SceneObject> object, const Engine::PlayableGraph& graph) final;
    std::unique_ptr<Engine::PlayableBehaviour> CreateBehaviour(Engine::PlayableGraph& graph,
                                                               SceneObject& owner) final;

private:
    /// It lasts for the whole run.
    virtual const EventHandler& Handler() const = 0;

    EventTemplate template_;
};

} // namespace Quarlow::G7::TimeLine

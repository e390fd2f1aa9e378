#pragma once

#include "engine/scene/ref.h"
#include "engine/timeline/playable.h"
#include "engine/timeline/playable_behaviour.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

class Object;
class PlayableDirector;
class SceneObject;
class TimelineAsset;
class TrackAsset;

/// The behaviours made from one timeline, and the clock that drives them. It needs the timeline only while it
/// is built, and keeps its behaviours from one run to the next.
///
/// A callback may stop the graph or set its time, which ends the evaluation under way. Whoever calls `Play`,
/// `Stop` or `Evaluate` keeps the graph alive meanwhile.
class PlayableGraph {
public:
    /// Builds track by track, the mixer before the clips, and starts nothing. What fails to build is logged
    /// and left out.
    PlayableGraph(const TimelineAsset& timeline, SceneObject& owner, Ref<PlayableDirector> director = {});
    PlayableGraph(const PlayableGraph&) = delete;
    PlayableGraph& operator=(const PlayableGraph&) = delete;

    /// Empty for a graph that no director plays.
    Ref<PlayableDirector> Director() const { return director_; }
    /// The director's object for a track, or for the name of an exposed reference. Null without one.
    Ref<Object> Binding(TrackAsset& track) const;
    Ref<Object> Resolve(std::string_view exposedName) const;

    /// Carries the timeline's time, duration and speed.
    Playable& Root() { return root_; }
    bool IsRunning() const { return state_ == State::Running; }

    /// Does nothing while it runs or is still stopping.
    void Play();
    /// Pauses the active behaviours and then stops all. The root goes back to time 0 and speed 1.
    void Stop();
    /// Clamps the time to the timeline. The next evaluation goes on from there; clips in between do not play.
    void SetTime(double seconds);
    /// Moves a running graph on, through every start and end of a clip in the order of time. At the
    /// timeline's end it stops, or starts over.
    void Evaluate(float deltaTime, bool loop = false);

private:
    enum class State { Stopped, Running, Stopping };

    struct Node {
        Node(PlayableGraph& graph, std::unique_ptr<PlayableBehaviour> behaviour, double start,
             double duration);

        Playable playable;
        std::unique_ptr<PlayableBehaviour> behaviour;
        double start;
        bool isMixer = false;
        bool started = false;
        bool active = false;
        /// Its place in `active_` while it is active.
        std::size_t activePlace = 0;
        /// Whether it has had a frame since it became active.
        bool processed = false;
    };

    /// A moment at which a clip starts or ends.
    struct Cue {
        /// In the order that they take at one moment.
        enum class Kind { End, Start, EndOfEmptyClip };

        double time;
        Kind kind;
        Node* node;
    };

    /// One evaluation. It is void once the graph has been stopped, started or given another time.
    struct Pass {
        std::uint64_t epoch;
        FrameData frame;
    };

    using FrameCallback = void (PlayableBehaviour::*)(Playable&, FrameData);

    void AddTrack(TrackAsset& track, SceneObject& owner);
    bool IsCurrent(const Pass& pass) const { return pass.epoch == epoch_; }
    void Sweep(const Pass& pass, double seconds, bool loop);
    void MoveTo(double time);
    void Realign(const Pass& pass);
    void RunDueCues(const Pass& pass);
    void Enter(const Pass& pass, Node& node);
    void Leave(const Pass& pass, Node& node);
    void Process(const Pass& pass, Node& node);
    void CallIfActive(const Pass& pass, Node& node, FrameCallback callback);
    void Activate(Node& node);
    void Pause(Node& node, FrameData frame);

    Ref<PlayableDirector> director_;
    Playable root_;
    /// Track by track, the mixer before the clips.
    std::deque<Node> nodes_;
    /// Those that are active, in no order, so that moving the time costs what is playing.
    std::vector<Node*> active_;
    /// By time and kind. Those before `nextCue_` lie behind.
    std::vector<Cue> cues_;
    std::size_t nextCue_ = 0;
    /// False until `nextCue_` and the active nodes have caught up with a jump in time.
    bool aligned_ = false;
    State state_ = State::Stopped;
    std::uint64_t epoch_ = 0;
};

} // namespace Engine

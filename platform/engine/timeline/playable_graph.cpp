/*
 * Turns a timeline into nodes, one for each mixer and clip behaviour, and a sorted list of cues at
 * which clips start and end. `Evaluate` first sweeps the root's clock over the cues, entering and
 * leaving clips on the way, then prepares all active nodes and then processes them. Each
 * evaluation carries the epoch it began in. `Play`, `Stop` and `SetTime` raise the epoch, so after
 * a callback has used one of them the rest of the evaluation falls through without effect. A jump
 * in time only clears `aligned_`; the next sweep brings the active nodes into line.
 */
#include "engine/timeline/playable_graph.h"

#include "engine/scene/guarded.h"
#include "engine/scene/laps.h"
#include "engine/timeline/playable_director.h"
#include "engine/timeline/timeline_asset.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Seconds. A looping timeline that is shorter runs one lap a frame.
constexpr double kShortestLap = 0.001;

} // namespace

PlayableGraph::Node::Node(PlayableGraph& graph, std::unique_ptr<PlayableBehaviour> behaviour, double start,
                          double duration)
    : playable(graph, duration), behaviour(std::move(behaviour)), start(start) {}

PlayableGraph::PlayableGraph(const TimelineAsset& timeline, SceneObject& owner,
                             Ref<PlayableDirector> director)
    : director_(director), root_(*this, timeline.Duration()) {
    const CallbackScope scope;
    for (const Ref<TrackAsset> track : timeline.Tracks()) {
        AddTrack(*track, owner);
    }
    // With one clip over 0 to 2, another from 2 to 4 and an empty one at 2, the order at 2 is: the
    // first ends, the second and the empty one start, the empty one ends. Equal cues keep the
    // order of the tracks.
    std::ranges::stable_sort(cues_, {}, [](const Cue& cue) { return std::pair(cue.time, cue.kind); });
}

void PlayableGraph::AddTrack(TrackAsset& track, SceneObject& owner) {
    // The mixer and each clip have a guard of their own, so one that throws does not take the rest
    // of the track with it.
    Guarded([&] {
        if (auto mixer = track.CreateMixer(*this, owner)) {
            nodes_.emplace_back(*this, std::move(mixer), 0, root_.duration_).isMixer = true;
        }
    });
    for (const TimelineClip& clip : track.Clips()) {
        Guarded([&] {
            if (auto behaviour = clip.asset ? clip.asset->CreateBehaviour(*this, owner) : nullptr) {
                // Cues hold pointers to nodes. That works because appending to a deque does not
                // move the elements it has.
                Node& node = nodes_.emplace_back(*this, std::move(behaviour), clip.start, clip.duration);
                // An ordinary end sorts before a start at the same time. An empty clip would then
                // be left before it was entered, and would stay active.
                const bool empty = clip.End() == clip.start;
                cues_.push_back({clip.start, Cue::Kind::Start, &node});
                cues_.push_back({clip.End(), empty ? Cue::Kind::EndOfEmptyClip : Cue::Kind::End, &node});
            }
        });
    }
}

Ref<Object> PlayableGraph::Binding(TrackAsset& track) const {
    return director_ ? director_->Binding(track) : nullptr;
}

Ref<Object> PlayableGraph::Resolve(std::string_view exposedName) const {
    return director_ ? director_->ExposedObject(exposedName) : nullptr;
}

void PlayableGraph::Play() {
    if (state_ != State::Stopped) {
        return;
    }
    state_ = State::Running;
    ++epoch_;
    for (Node& node : nodes_) {
        // `started` is set before the callback, so that a stop made inside it also reaches this
        // node. The nodes after it are then not started.
        if (IsRunning() && !std::exchange(node.started, true)) {
            Guarded([&] { node.behaviour->OnGraphStart(node.playable); });
        }
    }
}

void PlayableGraph::Stop() {
    if (!IsRunning()) {
        return;
    }
    // From here `IsRunning` is false and the state is not yet `Stopped`, so neither `Stop` nor
    // `Play` does anything when a callback below calls it.
    state_ = State::Stopping;
    root_.speed_ = 1;
    // Also raises the epoch, which ends any evaluation that this stop was called from.
    SetTime(0);
    for (Node& node : nodes_) {
        Pause(node, {});
    }
    for (Node& node : nodes_) {
        if (std::exchange(node.started, false)) {
            Guarded([&] { node.behaviour->OnGraphStop(node.playable); });
        }
    }
    state_ = State::Stopped;
}

void PlayableGraph::SetTime(double seconds) {
    root_.time_ = seconds > 0 ? std::min(seconds, root_.duration_) : 0;
    aligned_ = false;
    ++epoch_;
}

void PlayableGraph::Evaluate(float deltaTime, bool loop) {
    if (!IsRunning()) {
        return;
    }
    // The frame is scaled by the speed at its beginning, while `Sweep` gets unscaled seconds,
    // because a cue may change the speed halfway.
    const Pass pass{epoch_, {deltaTime * root_.speed_}};
    Sweep(pass, deltaTime, loop);
    for (Node& node : nodes_) {
        CallIfActive(pass, node, &PlayableBehaviour::PrepareFrame);
    }
    for (Node& node : nodes_) {
        Process(pass, node);
    }
}

/// Goes from cue to cue, so that a clip which halts the timeline does so at its own start, however long the
/// frame.
void PlayableGraph::Sweep(const Pass& pass, double seconds, bool loop) {
    for (int laps = 0;;) {
        if (!aligned_) {
            Realign(pass);
        }
        RunDueCues(pass);
        // The cues just run may have stopped the graph, moved its time or set its speed to 0.
        if (!IsCurrent(pass) || root_.speed_ == 0) {
            return;
        }
        if (root_.time_ < root_.duration_) {
            const double next = nextCue_ < cues_.size() ? cues_[nextCue_].time : root_.duration_;
            const double reach = root_.time_ + seconds * root_.speed_;
            if (reach < next) {
                MoveTo(reach);
                return;
            }
            // Turns what is left back into unscaled seconds. From 0.9 at speed 2, 0.3 seconds
            // would reach 1.5; with a cue at 1.0, (1.5 - 1.0) / 2 = 0.25 seconds remain after it.
            seconds = (reach - next) / root_.speed_;
            MoveTo(next);
        } else if (loop) {
            root_.time_ = 0;
            aligned_ = false;
            // A timeline of length 0 would never use up the seconds, and the loop would not end.
            if (root_.duration_ < kShortestLap) {
                return;
            }
            if (++laps == kMostLapsAFrame) {
                const double lap = root_.duration_ / root_.speed_;
                // Whole laps end where they began, so they can be left out: with laps of 2
                // seconds, 7 seconds become 1.
                seconds = std::fmod(seconds, lap);
            }
        } else {
            Stop();
            return;
        }
    }
}

void PlayableGraph::MoveTo(double time) {
    const double step = time - std::exchange(root_.time_, time);
    // No callback runs in this loop, so `active_` cannot change under it.
    for (Node* node : active_) {
        Playable& clock = node->playable;
        // Each clock runs at its own speed and halts at its end: from 1.5, a step of 0.5 at speed
        // 2 gives 2.5, which a duration of 2 cuts to 2.
        clock.time_ = std::min(clock.time_ + step * clock.speed_, clock.duration_);
    }
}

/// Leaves the clips that start at this very time to their cues.
void PlayableGraph::Realign(const Pass& pass) {
    const double time = root_.time_;
    // Set before any callback, so that a `SetTime` made in one can clear it again.
    aligned_ = true;
    nextCue_ =
        static_cast<std::size_t>(std::ranges::lower_bound(cues_, time, {}, &Cue::time) - cues_.begin());

    const auto covers = [time](const Node& node) {
        return node.isMixer || (node.start <= time && time < node.start + node.playable.duration_);
    };
    // All that the new time leaves behind is left before anything is entered. A clip that covers
    // both the old and the new time stays active and only has its clock set.
    for (Node& node : nodes_) {
        if (covers(node)) {
            node.playable.time_ = time - node.start;
        } else {
            Leave(pass, node);
        }
    }
    for (Node& node : nodes_) {
        // Mixers have no cues, so this is where they become active.
        if (covers(node) && (node.isMixer || node.start < time)) {
            Enter(pass, node);
        }
    }
}

void PlayableGraph::RunDueCues(const Pass& pass) {
    while (IsCurrent(pass) && nextCue_ < cues_.size() && cues_[nextCue_].time <= root_.time_) {
        const Cue& cue = cues_[nextCue_++];
        if (cue.kind == Cue::Kind::Start) {
            Enter(pass, *cue.node);
        } else {
            Leave(pass, *cue.node);
        }
    }
}

void PlayableGraph::Enter(const Pass& pass, Node& node) {
    if (IsCurrent(pass) && !node.active) {
        // Active before its callback, so that a stop from inside `OnBehaviourPlay` pauses it too.
        Activate(node);
        node.processed = false;
        node.playable.time_ = root_.time_ - node.start;
        CallIfActive(pass, node, &PlayableBehaviour::OnBehaviourPlay);
    }
}

/// A clip that began and ends within one frame still gets that frame.
void PlayableGraph::Leave(const Pass& pass, Node& node) {
    if (!node.processed) {
        CallIfActive(pass, node, &PlayableBehaviour::PrepareFrame);
        Process(pass, node);
    }
    // If the frame just given ended the pass, a stop has already paused the node, or the next
    // `Realign` decides about it.
    if (IsCurrent(pass)) {
        Pause(node, pass.frame);
    }
}

void PlayableGraph::Process(const Pass& pass, Node& node) {
    // Nodes not reached before the pass became void stay unprocessed, so `Leave` still owes them a
    // frame.
    node.processed = node.processed || IsCurrent(pass);
    CallIfActive(pass, node, &PlayableBehaviour::ProcessFrame);
}

void PlayableGraph::CallIfActive(const Pass& pass, Node& node, FrameCallback callback) {
    if (node.active && IsCurrent(pass)) {
        Guarded([&] { std::invoke(callback, *node.behaviour, node.playable, pass.frame); });
    }
}

void PlayableGraph::Activate(Node& node) {
    node.active = true;
    node.activePlace = active_.size();
    active_.push_back(&node);
}

void PlayableGraph::Pause(Node& node, FrameData frame) {
    // Cleared before the callback, so a node is paused once for each activation.
    if (std::exchange(node.active, false)) {
        // The last entry fills the gap, which avoids a search: taking A out of A, B, C leaves C,
        // B, with C's place now 0.
        Node* last = active_.back();
        last->activePlace = node.activePlace;
        active_[node.activePlace] = last;
        active_.pop_back();
        Guarded([&] { node.behaviour->OnBehaviourPause(node.playable, frame); });
    }
}

} // namespace Engine

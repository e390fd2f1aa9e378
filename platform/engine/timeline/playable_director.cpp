/*
 * Steps every enabled director once a frame and turns requests to play, stop, jump or rebuild into
 * calls on one graph. The graph is built on first need and kept until the timeline changes or a
 * rebuild is asked for. Calls that can run the graph's callbacks go through `Drive`, which counts
 * them, so that `Play` can tell when it is inside one. A start that cannot be made at once is
 * noted in `startDue_` and made by the next `Advance`. While there is no graph, `startTime_`
 * stands in for its clock.
 */
#include "engine/timeline/playable_director.h"

#include "engine/scene/declaration.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/timeline/playable_graph.h"
#include "engine/timeline/timeline_asset.h"

#include <set>

namespace Engine {
namespace {

Roster<PlayableDirector> running;

} // namespace

// The setter of "bindings" looks up names among the tracks of `timeline_`, so the timeline must be
// set before it runs.
Description<PlayableDirector> PlayableDirector::Describe() {
    return Declare<PlayableDirector, Component>("Engine.PlayableDirector")
        .Field("timeline", &PlayableDirector::timeline_)
        .Field("bindings", &PlayableDirector::SavedBindings, &PlayableDirector::SetSavedBindings)
        .Field("references", &PlayableDirector::references_)
        .Field("loop", &PlayableDirector::loop_)
        .Field("playOnEnable", &PlayableDirector::playOnEnable_);
}

void PlayableDirector::AdvanceAll() {
    running.ForEach([](PlayableDirector& director) { director.Advance(); });
}

void PlayableDirector::OnEnable() {
    running.Add(this);
    if (playOnEnable_) {
        EnsureGraph();
        // Without a timeline there is no graph, and so no start is left pending.
        startDue_ = graph_ != nullptr; // By the next step the rest of the tree has woken.
    }
}

void PlayableDirector::OnDisable() {
    running.Remove(this);
    Stop();
}

/// Keeps the graph and the director in memory, whatever the graph's callbacks do to either.
template <class Call>
void PlayableDirector::Drive(std::shared_ptr<PlayableGraph> graph, Call call) {
    // The pointer is held by value, so a callback that replaces `graph_` does not destroy the
    // graph it runs in.
    if (graph) {
        const CallbackScope scope(CallbackScope::Free::Later);
        // A count and not a flag, since calls nest: a `Stop` from a callback of `Evaluate` raises
        // it to 2, and its return must leave 1.
        ++driving_;
        const ScopeExit done([this] { --driving_; });
        std::invoke(call, *graph);
    }
}

void PlayableDirector::Advance() {
    if (startDue_) {
        // Clears `startDue_` itself. The evaluation below then follows in the same step, so the
        // first clips need not wait another frame.
        Play();
    }
    Drive(graph_, [this](PlayableGraph& graph) { graph.Evaluate(Engine::Time::DeltaTime(), loop_); });
}

AssetRef<TimelineAsset> PlayableDirector::Timeline() const {
    return timeline_;
}

void PlayableDirector::SetTimeline(AssetRef<TimelineAsset> timeline) {
    if (timeline != timeline_) {
        timeline_ = std::move(timeline);
        // Drops the entries whose track no longer exists; bindings to living tracks stay, even
        // those of another timeline.
        std::erase_if(bindings_, [](const auto& binding) { return !binding.first; });
        // Must come before `DropGraph`, which carries the time of a graph that is not running over
        // to the next one.
        SetTime(0);
        DropGraph();
    }
}

Ref<Object> PlayableDirector::Binding(Ref<TrackAsset> track) const {
    const auto found = bindings_.find(track);
    return found == bindings_.end() ? nullptr : found->second;
}

void PlayableDirector::SetBinding(Ref<TrackAsset> track, Ref<Object> object) {
    if (track) {
        bindings_[track] = object;
    }
}

Ref<Object> PlayableDirector::ExposedObject(std::string_view name) const {
    const auto found = references_.find(name);
    return found == references_.end() ? nullptr : found->second;
}

PlayableDirector::ObjectsByName PlayableDirector::SavedBindings() const {
    ObjectsByName saved;
    for (const Ref<TrackAsset> track : Tracks()) {
        if (const Ref<Object> object = Binding(track)) {
            // `emplace` keeps the first of several tracks with one name, so one object is saved
            // for them all, and loading gives it to each.
            saved.emplace(track->Name(), object);
        }
    }
    return saved;
}

/// One walk over the tracks, however many the bindings.
void PlayableDirector::SetSavedBindings(const ObjectsByName& bindings) {
    std::set<std::string_view> bound;
    for (const Ref<TrackAsset> track : Tracks()) {
        if (const auto found = bindings.find(track->Name()); found != bindings.end()) {
            SetBinding(track, found->second);
            bound.insert(found->first);
        }
    }
    // Names are checked only after all matches are bound. With tracks A and B, the names A and C
    // bind A and then raise for C.
    for (const auto& [name, object] : bindings) {
        if (!bound.contains(name)) {
            throw KeyNotFound(Format("the timeline has no track {0:q}", name));
        }
    }
}

void PlayableDirector::Bind(std::string_view trackName, Ref<Object> object) {
    SetSavedBindings({{std::string(trackName), object}});
}

std::vector<Ref<TrackAsset>> PlayableDirector::Tracks() const {
    return timeline_ ? timeline_->Tracks() : std::vector<Ref<TrackAsset>>();
}

void PlayableDirector::RebuildGraph() {
    DropGraph();
    EnsureGraph();
}

/// The graph leaves first, so that its last callbacks may already build the next.
void PlayableDirector::DropGraph() {
    startDue_ = false;
    // Read while `graph_` is still set, as `Time` asks the graph. A running graph restarts from 0;
    // one set to 5 seconds but not running hands on 5.
    startTime_ = graph_ && graph_->IsRunning() ? 0 : Time();
    Drive(std::exchange(graph_, nullptr), &PlayableGraph::Stop);
}

void PlayableDirector::EnsureGraph() {
    // A destroyed director builds nothing, even if a last callback calls `Play`.
    if (!graph_ && timeline_ && IsAlive()) {
        const CallbackScope scope(CallbackScope::Free::Later);
        graph_ = std::make_shared<PlayableGraph>(*timeline_, Owner(), this);
        graph_->SetTime(startTime_);
    }
}

void PlayableDirector::Play() {
    EnsureGraph();
    // A start amid the callbacks of a stop would reach some behaviours before that stop does.
    const bool mustWait = driving_ > 0 || !IsActiveAndEnabled();
    // From a callback of a running graph this stays false, as there is nothing to start. From a
    // pause callback during a stop the graph no longer counts as running, so the start is kept for
    // the next step.
    startDue_ = mustWait && graph_ && !graph_->IsRunning();
    if (!mustWait) {
        Drive(graph_, &PlayableGraph::Play);
    }
}

void PlayableDirector::Stop() {
    // Cancels a start that is still waiting, which the graph itself knows nothing of.
    startDue_ = false;
    Drive(graph_, &PlayableGraph::Stop);
}

bool PlayableDirector::IsPlaying() const {
    return startDue_ || (graph_ && graph_->IsRunning());
}

double PlayableDirector::Time() const {
    return graph_ ? graph_->Root().Time() : startTime_;
}

void PlayableDirector::SetTime(double seconds) {
    if (graph_) {
        graph_->SetTime(seconds);
    } else {
        // With a duration of 10, a time of 12 becomes 10 and -1 becomes 0. NaN fails the
        // comparison and also gives 0.
        startTime_ = seconds > 0 ? std::min(seconds, Duration()) : 0;
    }
}

double PlayableDirector::Duration() const {
    return timeline_ ? timeline_->Duration() : 0;
}

std::shared_ptr<Playable> PlayableDirector::RootPlayable() const {
    // Points at the root but shares ownership of the whole graph, so a holder keeps the graph
    // alive after the director has dropped it.
    return graph_ ? std::shared_ptr<Playable>(graph_, &graph_->Root()) : nullptr;
}

} // namespace Engine

#pragma once

#include "engine/scene/component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class Playable;
class PlayableGraph;
class TimelineAsset;
class TrackAsset;

/// Plays a timeline in scaled time, and ties its tracks and exposed references to objects of the scene.
/// Disabling or destroying it stops it. Any of its members may be called from a callback of its own timeline.
class PlayableDirector final : public Component {
public:
    static Description<PlayableDirector> Describe();
    /// The frame step.
    static void AdvanceAll();

    AssetRef<TimelineAsset> Timeline() const;
    /// Another timeline stops the present graph and drops it.
    void SetTimeline(AssetRef<TimelineAsset> timeline);
    /// Those of the timeline; empty without one.
    std::vector<Ref<TrackAsset>> Tracks() const;

    /// Tracks read their binding when the graph is built, so a change needs `RebuildGraph`.
    Ref<Object> Binding(Ref<TrackAsset> track) const;
    void SetBinding(Ref<TrackAsset> track, Ref<Object> object);
    /// Binds every track of that name. Raises `KeyNotFound` when there is none.
    void Bind(std::string_view trackName, Ref<Object> object);
    /// Null for a name that it does not map.
    Ref<Object> ExposedObject(std::string_view name) const;

    bool Loops() const { return loop_; }
    void SetLoops(bool loop) { loop_ = loop; }

    /// Stops the graph and makes new behaviours, which then wait for `Play`.
    void RebuildGraph();
    /// Builds the graph if there is none, and starts it inside the call; clips play from the next step on. It
    /// does nothing while the graph runs. Called from one of its own callbacks, or while it is disabled, it
    /// starts in the next step that it takes.
    void Play();
    /// Keeps the graph, back at time 0 and speed 1.
    void Stop();
    /// True also while it is halted, or waits for its start.
    bool IsPlaying() const;

    /// Seconds.
    double Time() const;
    void SetTime(double seconds);
    double Duration() const;
    /// Carries the timeline's speed. Null until a graph is built.
    std::shared_ptr<Playable> RootPlayable() const;

private:
    using ObjectsByName = std::map<std::string, Ref<Object>, std::less<>>;

    void OnEnable() override;
    void OnDisable() override;

    ObjectsByName SavedBindings() const;
    void SetSavedBindings(const ObjectsByName& bindings);
    void Advance();
    void EnsureGraph();
    void DropGraph();
    template <class Call>
    void Drive(std::shared_ptr<PlayableGraph> graph, Call call);

    AssetRef<TimelineAsset> timeline_;
    std::unordered_map<Ref<TrackAsset>, Ref<Object>> bindings_;
    ObjectsByName references_;
    bool loop_ = false;
    bool playOnEnable_ = false;

    std::shared_ptr<PlayableGraph> graph_;
    /// The time, while there is no graph to hold it.
    double startTime_ = 0;
    bool startDue_ = false;
    /// Calls into a graph that are under way.
    int driving_ = 0;
};

} // namespace Engine

#pragma once

#include "engine/scene/playback_speed.h"

namespace Engine {

class PlayableGraph;

/// The clock of one node of a graph: its root, a track's mixer or a clip. It lives as long as the graph.
class Playable {
public:
    Playable(PlayableGraph& graph, double duration) : graph_(graph), duration_(duration) {}
    Playable(const Playable&) = delete;
    Playable& operator=(const Playable&) = delete;

    PlayableGraph& Graph() const { return graph_; }
    /// Seconds since its start, up to its duration.
    double Time() const { return time_; }
    double Duration() const { return duration_; }

    float Speed() const { return speed_; }
    /// The root's speed paces the whole timeline, and 0 halts it while the graph runs on. Any other paces
    /// only that node's own time. Raises `ArgumentError` outside 0 to 100.
    void SetSpeed(float speed) { speed_ = CheckedSpeed(speed); }

private:
    friend class PlayableGraph;

    PlayableGraph& graph_;
    double duration_;
    double time_ = 0;
    float speed_ = 1;
};

} // namespace Engine

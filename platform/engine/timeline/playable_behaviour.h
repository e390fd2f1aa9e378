#pragma once

namespace Engine {

class Playable;

struct FrameData {
    /// The frame's length in the timeline's seconds: scaled time by the root's speed, so 0 while it is
    /// halted.
    float deltaTime = 0;
};

/// What a clip or a track's mixer does in one graph. Every start is followed by one stop and every play by
/// one pause, whatever the callbacks do to the director. An exception ends only the callback that threw it,
/// and goes to the engine log.
///
/// A callback that stops its graph receives its own pause and stop before that call returns.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;

    virtual void OnGraphStart(Playable& /*playable*/) {}
    /// Time has entered the clip. A mixer is active for as long as the graph runs.
    virtual void OnBehaviourPlay(Playable& /*playable*/, FrameData /*frame*/) {}
    /// In each frame all active behaviours are prepared, and then all are processed.
    virtual void PrepareFrame(Playable& /*playable*/, FrameData /*frame*/) {}
    virtual void ProcessFrame(Playable& /*playable*/, FrameData /*frame*/) {}
    /// Time has left the clip, or the graph is stopping.
    virtual void OnBehaviourPause(Playable& /*playable*/, FrameData /*frame*/) {}
    virtual void OnGraphStop(Playable& /*playable*/) {}
};

} // namespace Engine

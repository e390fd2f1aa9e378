#pragma once

#include "engine/animation/animator_controller.h"

#include <optional>

namespace Engine {

/// Runs one layer of a controller for one animator. To be used only while the controller lives.
class LayerPlayer {
public:
    LayerPlayer(Ref<Animator> animator, const AnimatorLayer& layer, int index);

    const AnimatorLayer& Layer() const { return layer_; }
    const AnimatorState& State() const { return *current_.state; }
    AnimatorStateInfo Info() const { return current_.Info(); }

    /// Changes the state without calling out.
    void Jump(const AnimatorState& state, double normalizedTime);
    /// Ends early when a callback makes it jump, or takes its animator or controller away.
    void Advance(double seconds);
    /// The animator has no further use for it.
    void Abandon() { animator_ = nullptr; }

private:
    using Callback = void (StateMachineBehaviour::*)(Animator&, AnimatorStateInfo, int);

    struct Position {
        AnimatorStateInfo Info() const { return {state->nameHash, static_cast<float>(time)}; }

        const AnimatorState* state;
        /// Normalised.
        double time = 0;
    };

    struct Exit {
        const AnimatorTransition* transition;
        /// Normalised.
        double time;
    };

    bool IsAttached() const;
    bool AnnounceEntry();
    void Tell(Callback callback, Position position);
    std::optional<Exit> FindExit(double until, bool loops, bool timedOnly) const;
    bool PlayUntil(Ref<AnimationClip> clip, double time);
    void Take(const AnimatorTransition& transition);

    Ref<Animator> animator_;
    const AnimatorLayer& layer_;
    int index_;
    Position current_;
    /// Whether the behaviours have heard of the current state.
    bool entered_ = false;
    /// The state that was left, until its behaviours have heard of that.
    std::optional<Position> left_;
};

} // namespace Engine

#include "engine/animation/layer_player.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_playback.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Seconds: the length of a state without a clip.
constexpr double kEmptyStateLength = 1;
/// Ends a circle of transitions that take no time.
constexpr int kMostTransitionsPerFrame = 256;

/// The first normalised time from `now` on at which the transition may be taken.
double DueTime(const AnimatorTransition& transition, double now, bool loops) {
    const double exitTime = transition.exitTime.value_or(0);
    if (transition.exitTime && loops && exitTime <= 1 && now > exitTime) {
        return std::max(exitTime + std::ceil(now - exitTime), now);
    }
    return std::max(exitTime, now);
}

} // namespace

LayerPlayer::LayerPlayer(Ref<Animator> animator, const AnimatorLayer& layer, int index)
    : animator_(animator), layer_(layer), index_(index), current_{&layer.states.front()} {}

void LayerPlayer::Jump(const AnimatorState& state, double normalizedTime) {
    if (std::exchange(entered_, false)) {
        left_ = current_;
    }
    current_ = {&state, normalizedTime};
}

void LayerPlayer::Advance(double seconds) {
    const bool enteredEarlier = entered_;
    for (int taken = 0; taken < kMostTransitionsPerFrame && AnnounceEntry(); ++taken) {
        const Ref<AnimationClip> clip = State().PlayingClip(animator_->parameters_);
        const double rate = State().speed / (clip ? clip->Length() : kEmptyStateLength);
        const double from = current_.time;
        const double to = from + seconds * rate;
        // Conditions alone move a layer once a frame, or two states that lead to each other would spin.
        const std::optional<Exit> exit = FindExit(to, clip && clip->Loops(), taken > 0);

        if (!PlayUntil(clip, exit ? exit->time : to)) {
            return;
        }
        if (!exit) {
            if (enteredEarlier && taken == 0) {
                Tell(&StateMachineBehaviour::OnStateUpdate, current_);
            }
            return;
        }
        if (exit->time > from) {
            seconds = std::max(seconds - (exit->time - from) / rate, 0.0);
        }
        Take(*exit->transition);
    }
}

bool LayerPlayer::IsAttached() const {
    return animator_ && animator_->HasController();
}

/// Returns whether the layer can go on in the state that it announced.
bool LayerPlayer::AnnounceEntry() {
    if (const std::optional<Position> left = std::exchange(left_, {})) {
        Tell(&StateMachineBehaviour::OnStateExit, *left);
    }
    if (!std::exchange(entered_, true)) {
        Tell(&StateMachineBehaviour::OnStateEnter, current_);
    }
    return entered_ && IsAttached();
}

void LayerPlayer::Tell(Callback callback, Position position) {
    for (const AssetRef<StateMachineBehaviour>& behaviour : position.state->behaviours) {
        if (behaviour && IsAttached()) {
            Guarded([&] { std::invoke(callback, *behaviour, *animator_, position.Info(), index_); });
        }
    }
}

/// The transition that is due first; among equals those from any state, and then the first listed.
std::optional<LayerPlayer::Exit> LayerPlayer::FindExit(double until, bool loops, bool timedOnly) const {
    const auto holds = [this](const AnimatorCondition& test) { return test.Holds(animator_->parameters_); };
    std::optional<Exit> first;
    const auto consider = [&](const AnimatorTransition& transition) {
        const double due = DueTime(transition, current_.time, loops);
        if ((transition.exitTime || !timedOnly) && (first ? due < first->time : due <= until) &&
            std::ranges::all_of(transition.conditions, holds)) {
            first = {&transition, due};
        }
    };
    for (const AnimatorTransition& transition : layer_.anyState) {
        if (transition.toSelf || &layer_.states[transition.target] != current_.state) {
            consider(transition);
        }
    }
    std::ranges::for_each(State().transitions, consider);
    return first;
}

/// Returns whether the layer is still in the same state afterwards.
bool LayerPlayer::PlayUntil(Ref<AnimationClip> clip, double time) {
    const auto undisturbed = [this] { return entered_ && IsAttached(); };
    const double from = std::exchange(current_.time, time);
    if (clip) {
        PlayStretch(clip, animator_->OwnerRef(), from, time, undisturbed, animator_->curveTargets_);
    }
    return undisturbed();
}

void LayerPlayer::Take(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        condition.Consume(animator_->parameters_);
    }
    Jump(layer_.states[transition.target], 0);
}

} // namespace Engine

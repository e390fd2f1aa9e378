#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Whether a call also reaches the particle systems of the active objects below.
enum class SubSystems : bool { Skip, Include };

/// The playback of a particle effect, without the particles: it emits for its duration, and has stopped when
/// the last particle has lived its life. Deactivating it stops it at once.
class ParticleSystem final : public Component {
public:
    static Description<ParticleSystem> Describe();

    /// Resumes a paused system, and starts over one that no longer emits. An inactive one stays stopped.
    void Play(SubSystems subSystems = SubSystems::Include);
    /// A stopped system stays stopped.
    void Pause(SubSystems subSystems = SubSystems::Include);

    /// These tell of this system alone.
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    bool IsStopped() const { return state_ == State::Stopped; }
    /// Seconds into the current loop, from 0 to `duration`.
    float PlaybackTime() const;

    /// Once a frame.
    static void AdvanceAll();

    /// Seconds.
    float duration = 5;
    float startDelay = 0;
    float startLifetime = 5;
    bool loop = true;
    /// Plays whenever it becomes active.
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    float simulationSpeed = 1;
    /// Only stored.
    float startSize = 1;

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;

    void Apply(void (ParticleSystem::*action)(), SubSystems subSystems);
    void PlayAlone();
    void PauseAlone();
    void Advance(float seconds);
    void SetState(State state);
    double EmissionEnd() const;

    State state_ = State::Stopped;
    /// Simulated seconds since it started, the delay included.
    double age_ = 0;
    /// The age at which the current loop began, less the delay.
    double loopStart_ = 0;
};

} // namespace Engine

/*
 * Keeps the clock of each particle effect. Play and Pause change the state, and SetState keeps the
 * roster equal to the set of playing systems, which AdvanceAll then moves on. From age_,
 * loopStart_ and the public settings follow the playback time, the end of emission and the moment
 * to stop.
 */
#include "engine/graphics/particle_system.h"

#include "base/immortal.h"
#include "base/math/scalar.h"
#include "engine/scene/declaration.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

Roster<ParticleSystem>& Playing() {
    return Immortal<Roster<ParticleSystem>>();
}

} // namespace

Description<ParticleSystem> ParticleSystem::Describe() {
    return Declare<ParticleSystem, Component>("Engine.ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .OnePerObject();
}

void ParticleSystem::Play(SubSystems subSystems) {
    Apply(&ParticleSystem::PlayAlone, subSystems);
}

void ParticleSystem::Pause(SubSystems subSystems) {
    Apply(&ParticleSystem::PauseAlone, subSystems);
}

float ParticleSystem::PlaybackTime() const {
    // With a delay of 2 and a duration of 5, age 9 lies in the loop that starts at 5, which gives
    // 2. The clamp holds it at 0 during the delay, and at the duration while the last particles
    // live on.
    return Clamp(static_cast<float>(age_ - startDelay - loopStart_), 0.0F, duration);
}

void ParticleSystem::AdvanceAll() {
    // Advance may stop a system, which takes it out of the roster during this walk.
    Playing().ForEach([](ParticleSystem& system) {
        system.Advance(system.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    });
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) {
        PlayAlone();
    }
}

void ParticleSystem::OnDisable() {
    SetState(State::Stopped);
}

void ParticleSystem::Apply(void (ParticleSystem::*action)(), SubSystems subSystems) {
    if (subSystems == SubSystems::Skip) {
        (this->*action)();
        return;
    }
    for (const Ref<ParticleSystem> system : Owner().GetComponentsInChildren<ParticleSystem>()) {
        (*system.*action)();
    }
}

void ParticleSystem::PlayAlone() {
    // Not `IsActiveAndEnabled`: a component that wakes before this one may already play it.
    if (!Enabled() || !Owner().ActiveInHierarchy()) {
        return;
    }
    // A paused system keeps its age and so resumes. Without a loop and with a duration of 5,
    // playing again at age 3 changes nothing, but at age 7 it starts over.
    if (IsStopped() || (IsPlaying() && age_ >= EmissionEnd())) {
        age_ = loopStart_ = 0;
    }
    SetState(State::Playing);
}

void ParticleSystem::PauseAlone() {
    if (IsPlaying()) {
        SetState(State::Paused);
    }
}

void ParticleSystem::Advance(float seconds) {
    age_ += seconds * std::max(simulationSpeed, 0.0F);
    // Counts whole loops from the total age, so a long frame may skip several. A duration of 0
    // must not reach the division.
    if (loop && duration > 0 && age_ > startDelay) {
        loopStart_ = std::floor((age_ - startDelay) / duration) * duration;
    }
    if (age_ >= EmissionEnd() + startLifetime) {
        SetState(State::Stopped);
    }
}

// Change state_ only through here, or the roster no longer matches it. Add may meet a system that
// is already listed, and Remove one that is not.
void ParticleSystem::SetState(State state) {
    state_ = state;
    if (IsPlaying()) {
        Playing().Add(this);
    } else {
        Playing().Remove(this);
    }
}

double ParticleSystem::EmissionEnd() const {
    // Infinity keeps a looping system from ever stopping by age. If loop is switched off midway,
    // loopStart_ lets the current loop finish first.
    return loop ? kInfinity : startDelay + loopStart_ + duration;
}

} // namespace Engine

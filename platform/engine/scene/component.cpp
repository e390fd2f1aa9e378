#include "engine/scene/component.h"

#include "base/format.h"
#include "base/pruning_list.h"
#include "engine/scene/component_schedule.h"
#include "engine/scene/declaration.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scene_object.h"

namespace Engine {

Description<Component> Component::Describe() {
    return Declare<Component, Object>("Engine.Component")
        .Field("enabled", &Component::Enabled, &Component::SetEnabled);
}

SceneObject& Component::Owner() const {
    return *owner_;
}

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

const std::string& Component::Name() const {
    return owner_->Name();
}

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (woken_) {
        Reconcile();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !owner_->ActiveInHierarchy()) {
        EngineLog::Error(Format("{0} cannot start a routine: its object {1:q} is inactive or destroyed",
                                Type().name, owner_ ? owner_->Path() : ""));
        return {};
    }
    const CallbackScope scope;
    const RoutineHandle handle = RoutineScheduler::Adopt(std::move(routine));
    Base::PushPruning(routines_, handle, [](const RoutineHandle& started) { return started.IsDone(); });
    RoutineScheduler::Begin(handle);
    if (finished_) { // It stays reachable while the rest of its tree dies, but nobody would stop the routine.
        handle.Stop();
    }
    return handle;
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines_, {})) {
        routine.Stop();
    }
}

void Component::Reconcile() {
    const CallbackScope scope;
    // Asked afresh after each callback, which may have changed anything.
    const auto active = [this] { return !IsDying() && owner_->ActiveInHierarchy() && !owner_->IsDying(); };

    if (!woken_ && active()) {
        woken_ = waking_ = true;
        Guarded([this] { OnWake(); });
        waking_ = false;
    }
    if (waking_ || IsDying()) {
        return;
    }
    if (!active()) {
        StopAllRoutines();
    }
    if (!enabled_ || !active()) {
        StopRunning();
    } else if (!running_) {
        running_ = true;
        ComponentSchedule::Add(*this);
        Guarded([this] { OnEnable(); });
    }
}

void Component::StopRunning() {
    if (std::exchange(running_, false)) {
        ComponentSchedule::Remove(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Component::RunLastCallbacks() {
    StopRunning();
    if (!std::exchange(finished_, true) && woken_) {
        Guarded([this] { OnDestroy(); });
    }
    StopAllRoutines();
}

void Component::Dispose() {
    MarkDying();
    RunLastCallbacks();
    if (owner_) {
        owner_->components_.Remove(*this);
    }
    ObjectTable::Retire(*this);
}

} // namespace Engine

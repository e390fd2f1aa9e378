#include "engine/scene/component_schedule.h"

#include <array>

namespace Engine {
namespace {

constexpr std::array kPerFrame{Callback::FixedStep, Callback::Frame, Callback::LateFrame};

std::array<Roster<Component>, static_cast<std::size_t>(Callback::Count)> rosters;

void JoinIfTaker(Component& component, Callback callback) {
    if (component.Type().Takes(callback)) {
        ComponentSchedule::Takers(callback).Add(component);
    }
}

void JoinPerFrameRosters(Component& component) {
    for (const Callback callback : kPerFrame) {
        JoinIfTaker(component, callback);
    }
}

} // namespace

void ComponentSchedule::Add(Component& component) {
    if (component.Type().callbacks == 0) {
        return;
    }
    JoinIfTaker(component, Callback::Application);
    if (component.started_) {
        JoinPerFrameRosters(component);
    } else {
        Takers(Callback::Start).Add(component);
    }
}

void ComponentSchedule::Remove(Component& component) {
    if (component.Type().callbacks == 0) {
        return;
    }
    for (Roster<Component>& roster : rosters) {
        roster.Remove(component);
    }
}

void ComponentSchedule::StartNewcomers() {
    Takers(Callback::Start).ForEach([](Component& component) {
        Takers(Callback::Start).Remove(component);
        component.started_ = true;
        JoinPerFrameRosters(component);
        component.OnStart();
    });
}

Roster<Component>& ComponentSchedule::Takers(Callback callback) {
    return rosters[static_cast<std::size_t>(callback)];
}

} // namespace Engine

#include "engine/animation/animation_clip.h"

#include "base/errors.h"
#include "base/format.h"
#include "engine/animation/animation_listeners.h"
#include "engine/scene/declaration.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/tree_lookup.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Engine {
namespace {

/// Seconds. Bounds the laps that one frame can hold.
constexpr float kShortestClip = 0.001F;
/// The laps of a looping clip whose events one stretch sends: its last ones. A stretch that holds more, at a
/// high speed or over a long frame, passes over those before, which would only repeat the same calls.
constexpr double kMostEventLaps = 16;

} // namespace

Description<ClipEvent> ClipEvent::Describe() {
    return DeclareRecord<ClipEvent>()
        .Field("time", &ClipEvent::time)
        .Field("function", &ClipEvent::function)
        .Field("float", &ClipEvent::floatParameter)
        .Field("int", &ClipEvent::intParameter)
        .Field("string", &ClipEvent::stringParameter)
        .Field("object", &ClipEvent::objectParameter);
}

Description<AnimationClip> AnimationClip::Describe() {
    return Declare<AnimationClip, Asset>("Engine.AnimationClip")
        .Field("name", &Asset::Name, &Asset::SetName)
        .Field("length", &AnimationClip::length_)
        .Field("loop", &AnimationClip::loop_)
        .Field("events", &AnimationClip::events_)
        .Field("curves", &AnimationClip::curves_)
        .AfterLoad(&AnimationClip::Validate);
}

void AnimationClip::Validate() {
    if (length_ < kShortestClip) {
        throw ArgumentError(Format("a clip must last at least {0} s", kShortestClip));
    }
    for (const ClipEvent& event : events_) {
        if (event.time < 0 || event.time > length_) {
            throw ArgumentError(Format("the event at {0} s lies outside the clip", event.time));
        }
    }
    std::ranges::stable_sort(events_, {}, &ClipEvent::time);
}

void AnimationClip::VisitEvents(double from, double to, const EventVisitor& visit) const {
    if (events_.empty()) {
        return;
    }
    if (loop_ && to - from > kMostEventLaps) {
        from = to - kMostEventLaps;
    }
    const double firstLap = loop_ ? std::floor(from) : 0;
    const double laps = loop_ ? std::floor(to) - firstLap + 1 : 1;
    for (double lap = 0; lap < laps; ++lap) {
        for (const ClipEvent& event : events_) {
            const double place = firstLap + lap + static_cast<double>(event.time) / length_;
            const bool due =
                event.time == length_ ? from < place && place <= to : from <= place && place < to;
            if (due && !visit(event, place)) {
                return;
            }
        }
    }
}

void AnimationClip::Apply(Ref<SceneObject> root, double normalizedTime) const {
    // The very end of a lap shows the last keys, since a state that leaves there stays at them.
    const double lap = loop_ ? std::max(std::ceil(normalizedTime) - 1, 0.0) : 0;
    const auto seconds = static_cast<float>(std::min(normalizedTime - lap, 1.0) * length_);

    TreeLookup lookup;
    std::vector<Ref<Component>> changed;
    std::unordered_set<Ref<Component>> told;
    for (const FieldCurve& curve : curves_) {
        Guarded([&] {
            const Ref<Component> target = curve.Apply(root, seconds, lookup);
            if (dynamic_cast<AnimatedFieldsListener*>(target.Get()) && told.insert(target).second) {
                changed.push_back(target);
            }
        });
    }
    for (const Ref<Component> component : changed) {
        if (component && component->HasWoken()) {
            Guarded([&] { dynamic_cast<AnimatedFieldsListener&>(*component).OnFieldsAnimated(); });
        }
    }
}

} // namespace Engine

#include "engine/animation/animation_clip.h"

#include "base/errors.h"
#include "base/format.h"
#include "engine/animation/animation_listeners.h"
#include "engine/scene/declaration.h"
#include "engine/scene/guarded.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Seconds. Bounds the laps that one frame can hold.
constexpr float kShortestClip = 0.001F;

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

    std::vector<Ref<Component>> changed;
    for (const FieldCurve& curve : curves_) {
        Guarded([&] {
            const Ref<Component> target = root ? curve.Apply(*root, seconds) : nullptr;
            if (dynamic_cast<AnimatedFieldsListener*>(target.Get()) &&
                std::ranges::find(changed, target) == changed.end()) {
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

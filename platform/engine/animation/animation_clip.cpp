/*
 * Checks a loaded clip, finds the events that a stretch of playback passes, and drives the clip's
 * curves at one moment. `Validate` runs after loading and sets up what `VisitEvents` and `Apply`
 * rely on: a length well above zero to divide by, and events sorted by time. `Apply` works in two
 * passes: it first drives every curve and then notifies the listeners, so that each hears once,
 * after all fields are set.
 */
#include "engine/animation/animation_clip.h"

#include "base/errors.h"
#include "base/format.h"
#include "engine/animation/animation_listeners.h"
#include "engine/animation/curve_targets.h"
#include "engine/scene/declaration.h"
#include "engine/scene/guarded.h"
#include "engine/scene/laps.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

/// Seconds. Bounds the laps that one frame can hold.
constexpr float kShortestClip = 0.001F;

/// The components in the order of their first appearance, each once: a set in one flat table, open addressed
/// over at least twice as many places, so that a frame costs what its curves are.
std::vector<Ref<Component>> FirstOfEach(const std::vector<Ref<Component>>& components) {
    if (components.size() < 2) {
        return components;
    }
    // Three components get bit_ceil(6) = 8 places and the mask 7. At least half of the places stay
    // empty, so the search below must come to an end. Zero marks an empty place, which rests on no
    // packed id being zero.
    std::vector<std::uint64_t> seen(std::bit_ceil(2 * components.size()));
    const std::size_t mask = seen.size() - 1;
    std::vector<Ref<Component>> first;
    for (const Ref<Component> component : components) {
        const std::uint64_t id = component.Id().Packed();
        // Folds the high bits into the low ones, since the mask keeps only the low ones.
        std::uint64_t mixed = (id ^ (id >> 33)) * 0xFF51AFD7ED558CCDULL;
        std::size_t place = static_cast<std::size_t>(mixed ^ (mixed >> 33)) & mask;
        while (seen[place] != 0 && seen[place] != id) {
            place = (place + 1) & mask;
        }
        if (seen[place] == 0) {
            seen[place] = id;
            first.push_back(component);
        }
    }
    return first;
}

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
    // Stable, so events at the same time keep the order in which they were declared. `VisitEvents`
    // goes through the list as it stands and does not sort again.
    std::ranges::stable_sort(events_, {}, &ClipEvent::time);
}

void AnimationClip::VisitEvents(double from, double to, const EventVisitor& visit) const {
    if (events_.empty()) {
        return;
    }
    if (loop_ && to - from > kMostLapsAFrame) {
        from = to - kMostLapsAFrame;
    }
    // Tries each event in every lap that the span touches. With a looping clip of 2 s, an event at
    // 1 s and the span 0.25 to 2.25, there are three laps with the places 0.5, 1.5 and 2.5, of
    // which the first two are due.
    const double firstLap = loop_ ? std::floor(from) : 0;
    const double laps = loop_ ? std::floor(to) - firstLap + 1 : 1;
    for (double lap = 0; lap < laps; ++lap) {
        for (const ClipEvent& event : events_) {
            const double place = firstLap + lap + static_cast<double>(event.time) / length_;
            // An event at the very end counts for the span that reaches it, not the one that
            // starts there. Its place in the first lap is 1, so the span 0.5 to 1 has it and 1 to
            // 1.5 does not. An event at 0 s in the second lap also has the place 1, and goes to
            // the later span.
            const bool due =
                event.time == length_ ? from < place && place <= to : from <= place && place < to;
            if (due && !visit(event, place)) {
                return;
            }
        }
    }
}

void AnimationClip::Apply(Ref<SceneObject> root, double normalizedTime, CurveTargets& targets) const {
    // The very end of a lap shows the last keys, since a state that leaves there stays at them.
    const double lap = loop_ ? std::max(std::ceil(normalizedTime) - 1, 0.0) : 0;
    // In a looping clip of 2 s, the time 2.0 falls in lap 1 and gives 2 s, while 2.25 falls in lap
    // 2 and gives 0.5 s. A clip that does not loop stays at its length for any time past 1.
    const auto seconds = static_cast<float>(std::min(normalizedTime - lap, 1.0) * length_);

    std::vector<Ref<Component>>& found = targets.Of(*this);
    std::vector<Ref<Component>> changed;
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        Guarded([&] {
            // A reference into `targets`, so a component found now is still there in the next
            // frame. An empty slot is looked up again on each call.
            Ref<Component>& target = found[i];
            if (!target) {
                target = curves_[i].FindTarget(root, targets.Lookup());
            }
            Component* component = target.Get();
            // `Drive` must come before the listener test, because the field has to be set whether
            // or not anybody listens. The last test only drops neighbours: the targets A, A, B, A
            // leave A, B, A, and `FirstOfEach` makes that A, B.
            if (component != nullptr && curves_[i].Drive(*component, seconds) &&
                dynamic_cast<AnimatedFieldsListener*>(component) != nullptr &&
                (changed.empty() || changed.back() != target)) {
                changed.push_back(target);
            }
        });
    }
    for (const Ref<Component> component : FirstOfEach(changed)) {
        // A listener called earlier in this loop may have destroyed this component, so the
        // reference is tested again.
        if (component && component->HasWoken()) {
            Guarded([&] { dynamic_cast<AnimatedFieldsListener&>(*component).OnFieldsAnimated(); });
        }
    }
}

} // namespace Engine

#pragma once

#include "engine/animation/field_curve.h"
#include "engine/scene/asset.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class CurveTargets;

/// A call that a clip makes on the animated object when its playback passes a point.
struct ClipEvent {
    static Description<ClipEvent> Describe();

    /// Seconds from the clip's start, up to and including its length.
    float time = 0;
    std::string function;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
    AssetRef<Object> objectParameter;
};

/// Events and curves over a span of time. A position in it is a normalised time: 0 at the start, 1 at the
/// end, and counting on from there, through further laps if it loops.
class AnimationClip final : public Asset {
public:
    /// Returns whether to go on.
    using EventVisitor = std::function<bool(const ClipEvent& event, double normalizedTime)>;

    static Description<AnimationClip> Describe();

    /// Seconds; at least a millisecond.
    float Length() const { return length_; }
    bool Loops() const { return loop_; }

    /// Visits the events between two positions, in order. Spans that adjoin share none: an event on the
    /// border belongs to the later one, unless it stands at the clip's very end. Of a looping clip only the
    /// last 16 laps of the span are visited.
    void VisitEvents(double from, double to, const EventVisitor& visit) const;
    std::size_t CurveCount() const { return curves_.size(); }
    /// Drives the curves' fields in that tree, and then tells the components that changed. `targets` holds
    /// what the curves found in the tree, for the next frame.
    void Apply(Ref<SceneObject> root, double normalizedTime, CurveTargets& targets) const;

private:
    void Validate();

    float length_ = 1;
    bool loop_ = false;
    /// By time.
    std::vector<ClipEvent> events_;
    std::vector<FieldCurve> curves_;
};

} // namespace Engine

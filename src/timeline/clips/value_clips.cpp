/*
 * Plays clips that carry plain values: a trigger, a guide's move and a change of position. Each
 * `CreateBehaviour` fetches the `TimeLineEventBehaviour` of the graph's owner and copies the
 * clip's values into a new behaviour. The trigger and guide behaviours pass theirs to that hub and
 * do nothing without one. The transform behaviour moves its object itself, and needs the hub only
 * for the frames between start and end.
 */
#include "timeline/clips/value_clips.h"

#include "core/log/log.h"
#include "engine/scene/declaration.h"
#include "engine/scene/transform.h"
#include "timeline/director/time_line_event_behaviour.h"

namespace Quarlow::G7::TimeLine {
namespace {

using Engine::FrameData;
using Engine::Playable;
using Engine::PlayableBehaviour;
using Engine::PlayableGraph;
using Hub = TimeLineEventBehaviour;

/// A clip of no length is at its end.
double ProgressOf(const Playable& clip) {
    // 1.5 seconds into a clip of 6 gives 0.25. The result is not clamped.
    return clip.Duration() > 0 ? clip.Time() / clip.Duration() : 1;
}

// Sends the same values with each event. The hub's play event comes from the first processed
// frame, not from `OnBehaviourPlay`.
class TriggerBehaviour final : public PlayableBehaviour {
public:
    TriggerBehaviour(Ref<Hub> hub, TriggerValues values) : hub_(hub), values_(std::move(values)) {}

    void OnGraphStart(Playable&) override { Raise(&Hub::TriggerGraphStart); }
    void OnGraphStop(Playable&) override { Raise(&Hub::TriggerGraphStop); }
    void OnBehaviourPause(Playable&, FrameData) override { Raise(&Hub::TriggerOnBehaviourPause); }

    void ProcessFrame(Playable&, FrameData) override {
        // The flag is set even without a hub, and nothing clears it. A clip that plays again in
        // the same graph therefore sends no second play event, although its pauses are still sent.
        if (!std::exchange(processFrameCallFlag_, true) && hub_) {
            Log::LogInfoFormat("TriggerBehaviour", "begin ProcessFrame stringValue {0}", values_.stringValue);
            hub_->TriggerOnBehaviourPlay(values_);
        }
    }

private:
    void Raise(void (Hub::*event)(const TriggerValues&)) const {
        if (hub_) {
            std::invoke(event, *hub_, values_);
        }
    }

    Ref<Hub> hub_;
    TriggerValues values_;
    bool processFrameCallFlag_ = false;
};

class GuideBaseMoveBehaviour final : public PlayableBehaviour {
public:
    GuideBaseMoveBehaviour(Ref<Hub> hub, float beginValue, float endValue)
        : hub_(hub), beginValue_(beginValue), endValue_(endValue) {}

    void OnBehaviourPlay(Playable& playable, FrameData) override { Report(ProgressOf(playable)); }
    void PrepareFrame(Playable& playable, FrameData) override { Report(ProgressOf(playable)); }
    // A pause reports 1 whatever the clip's time is, so the hub gets the end value even if the
    // last frame stopped at 0.97.
    void OnBehaviourPause(Playable&, FrameData) override { Report(1); }

private:
    void Report(double progress) const {
        if (hub_) {
            // Both ends go along unblended, with the progress beside them.
            hub_->OnGuideMove(beginValue_, endValue_, progress);
        }
    }

    Ref<Hub> hub_;
    float beginValue_;
    float endValue_;
};

class TransformPlayableBehaviour final : public PlayableBehaviour {
public:
    TransformPlayableBehaviour(Ref<Hub> hub, const TransformPlayableAsset& clip)
        : hub_(hub), binding_(clip.binding), start_(clip.startPosition), end_(clip.endPosition) {}

    // Start and end are placed outright, so the object reaches both exactly, however the frames
    // fall.
    void OnBehaviourPlay(Playable&, FrameData) override { Place(start_); }
    void OnBehaviourPause(Playable&, FrameData) override { Place(end_); }

    void PrepareFrame(Playable& playable, FrameData) override {
        // The hub serves only as a condition here. Without it the object stays at the start until
        // the pause puts it at the end.
        if (hub_) {
            // From (0, 0, 0) to (4, 0, 0), a progress of 0.25 gives (1, 0, 0).
            Place(LerpUnclamped(start_, end_, static_cast<float>(ProgressOf(playable))));
        }
    }

private:
    void Place(Vector3 position) const {
        if (binding_) {
            // Relative to the object's parent, unlike the world positions that the transform
            // events set.
            binding_->GetTransform().SetLocalPosition(position);
        }
    }

    Ref<Hub> hub_;
    Ref<SceneObject> binding_;
    Vector3 start_;
    Vector3 end_;
};

} // namespace

Description<TriggerAsset> TriggerAsset::Describe() {
    return Engine::Declare<TriggerAsset, PlayableAsset>("Quarlow.G7.TimeLine.TriggerAsset")
        .Field("doubleValue", &TriggerAsset::doubleValue)
        .Field("longValue", &TriggerAsset::longValue)
        .Field("stringValue", &TriggerAsset::stringValue)
        .Field("objectValue", &TriggerAsset::objectValue);
}

std::unique_ptr<PlayableBehaviour> TriggerAsset::CreateBehaviour(PlayableGraph&, SceneObject& owner) {
    // The hub is looked up once, so one added to the owner later is not noticed by this behaviour.
    return std::make_unique<TriggerBehaviour>(
        owner.GetComponent<Hub>(), TriggerValues{doubleValue, longValue, stringValue, objectValue});
}

Description<GuideBaseMoveAsset> GuideBaseMoveAsset::Describe() {
    return Engine::Declare<GuideBaseMoveAsset, PlayableAsset>("Quarlow.G7.TimeLine.GuideBaseMoveAsset")
        .Field("startX", &GuideBaseMoveAsset::startX)
        .Field("endX", &GuideBaseMoveAsset::endX);
}

std::unique_ptr<PlayableBehaviour> GuideBaseMoveAsset::CreateBehaviour(PlayableGraph&, SceneObject& owner) {
    return std::make_unique<GuideBaseMoveBehaviour>(owner.GetComponent<Hub>(), startX, endX);
}

Description<TransformPlayableAsset> TransformPlayableAsset::Describe() {
    return Engine::Declare<TransformPlayableAsset, BoundClip>("Quarlow.G7.TimeLine.TransformPlayableAsset")
        .Field("sceneObject", &TransformPlayableAsset::sceneObject)
        .Field("startPosition", &TransformPlayableAsset::startPosition)
        .Field("endPosition", &TransformPlayableAsset::endPosition);
}

void TransformPlayableAsset::InitBinding(Ref<SceneObject> object, const PlayableGraph& graph) {
    // An object that the graph supplies for this clip wins over the track's. With neither, the
    // binding becomes null and nothing is moved; the earlier one is not kept, as it is in an event
    // clip. This has to run before `CreateBehaviour`, where the binding is copied.
    const Ref<SceneObject> exposed = sceneObject.Resolve(graph);
    binding = exposed ? exposed : object;
}

std::unique_ptr<PlayableBehaviour> TransformPlayableAsset::CreateBehaviour(PlayableGraph&,
                                                                           SceneObject& owner) {
    return std::make_unique<TransformPlayableBehaviour>(owner.GetComponent<Hub>(), *this);
}

Description<TransformTrackAsset> TransformTrackAsset::Describe() {
    return Engine::Declare<TransformTrackAsset, TrackAsset>("Quarlow.G7.TimeLine.TransformTrackAsset");
}

} // namespace Quarlow::G7::TimeLine

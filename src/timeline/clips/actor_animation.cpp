/*
 * Turns two kinds of timeline clip into calls on AnimationHelper for an actor. Each asset's
 * CreateBehaviour builds a behaviour that copies what it needs from the clip, and Act applies the
 * copy: one kind plays a state, the other sets animator parameters. Parameter entries are texts
 * such as Speed=3, split once when the behaviour is built, while numbers are parsed at each Act.
 */
#include "timeline/clips/actor_animation.h"

#include "base/parse.h"
#include "base/text.h"
#include "engine/scene/declaration.h"
#include "timeline/animation/animation_helper.h"
#include "timeline/clips/event_arguments.h"

namespace Quarlow::G7::TimeLine::ActorAnimation {
namespace {

using Engine::PlayableBehaviour;
using Engine::PlayableGraph;

// Both parts stay text, since how the value is read depends on the list the entry came from; Act
// decides that.
struct Assignment {
    std::string name;
    std::string value;
};

/// A second "=" ends the value.
std::vector<Assignment> ReadAssignments(const std::vector<std::string>& entries) {
    std::vector<Assignment> assignments;
    for (const std::string& entry : entries) {
        // An entry without an equals sign gives one part and is dropped without a log. Speed = 3 =
        // 4 gives three parts, of which Speed and 3 are kept, trimmed.
        if (const std::vector<std::string> parts = Split(entry, '='); parts.size() >= 2) {
            assignments.push_back({std::string(Trim(parts[0])), std::string(Trim(parts[1]))});
        }
    }
    return assignments;
}

class ActorAnimationPlayableBehaviour final : public ActorBehaviour {
public:
    explicit ActorAnimationPlayableBehaviour(const ActorAnimationPlayableAsset& clip)
        : ActorBehaviour(clip), stateName_(clip.stateName), layer_(clip.layer),
          normalizedTime_(clip.normalizedTime) {}

private:
    void Act(SceneObject& actor) const override {
        AnimationHelper::PlayAnimation(actor, stateName_, layer_, normalizedTime_);
    }

    std::string stateName_;
    int layer_;
    float normalizedTime_;
};

class ActorAnimationParameterPlayableBehaviour final : public ActorBehaviour {
public:
    explicit ActorAnimationParameterPlayableBehaviour(const ActorAnimationParameterPlayableAsset& clip)
        : ActorBehaviour(clip), integers_(ReadAssignments(clip.intParameters)),
          floats_(ReadAssignments(clip.floatParameters)), flags_(ReadAssignments(clip.boolParameters)),
          triggers_(clip.triggerParameters) {}

private:
    void Act(SceneObject& actor) const override {
        // A value that does not parse sets 0 and does not leave the parameter alone, so Count=abc
        // gives 0. If a name is listed twice, both values are set in turn, the later one last.
        for (const auto& [name, value] : integers_) {
            AnimationHelper::SetAnimatorInteger2(actor, name, TryParse<int>(value).value_or(0));
        }
        // Group separators are removed before a float is parsed; the integers above are parsed as
        // written.
        for (const auto& [name, value] : floats_) {
            AnimationHelper::SetAnimatorFloat2(actor, name,
                                               TryParse<float>(WithoutGroupSeparators(value)).value_or(0));
        }
        for (const auto& [name, value] : flags_) {
            // The match is exact, so True or 1 sets the flag to false.
            AnimationHelper::SetAnimatorBool2(actor, name, value == "true");
        }
        // Triggers come last, when the other parameters have already been passed on. They do not
        // go through ReadAssignments, so the trim happens here.
        for (const std::string& name : triggers_) {
            if (!name.empty()) {
                AnimationHelper::SetAnimatorTrigger2(actor, std::string(Trim(name)));
            }
        }
    }

    std::vector<Assignment> integers_;
    std::vector<Assignment> floats_;
    std::vector<Assignment> flags_;
    std::vector<std::string> triggers_;
};

} // namespace

Description<ActorAnimationPlayableAsset> ActorAnimationPlayableAsset::Describe() {
    using Clip = ActorAnimationPlayableAsset;
    return Engine::Declare<Clip, BoundClip>("Quarlow.G7.TimeLine.ActorAnimation.ActorAnimationPlayableAsset")
        .Field("stateName", &Clip::stateName)
        .Field("layer", &Clip::layer)
        .Field("normalizedTime", &Clip::normalizedTime);
}

std::unique_ptr<PlayableBehaviour> ActorAnimationPlayableAsset::CreateBehaviour(PlayableGraph&,
                                                                                SceneObject&) {
    // The caller owns the new behaviour. The graph and object arguments are not used; the actor
    // reaches the behaviour through Act.
    return std::make_unique<ActorAnimationPlayableBehaviour>(*this);
}

Description<ActorAnimationParameterPlayableAsset> ActorAnimationParameterPlayableAsset::Describe() {
    using Clip = ActorAnimationParameterPlayableAsset;
    return Engine::Declare<Clip, BoundClip>(
               "Quarlow.G7.TimeLine.ActorAnimation.ActorAnimationParameterPlayableAsset")
        .Field("layer", &Clip::layer)
        .Field("intParameters", &Clip::intParameters)
        .Field("floatParameters", &Clip::floatParameters)
        .Field("boolParameters", &Clip::boolParameters)
        .Field("triggerParameters", &Clip::triggerParameters)
        .Field("normalizedTime", &Clip::normalizedTime);
}

std::unique_ptr<PlayableBehaviour> ActorAnimationParameterPlayableAsset::CreateBehaviour(PlayableGraph&,
                                                                                         SceneObject&) {
    return std::make_unique<ActorAnimationParameterPlayableBehaviour>(*this);
}

// The track declares no fields of its own.
Description<ActorAnimationTrackAsset> ActorAnimationTrackAsset::Describe() {
    return Engine::Declare<ActorAnimationTrackAsset, TrackAsset>(
        "Quarlow.G7.TimeLine.ActorAnimation.ActorAnimationTrackAsset");
}

} // namespace Quarlow::G7::TimeLine::ActorAnimation

/*
 * Turns the names in a loaded controller into indices and picks the clips that a state plays.
 * `Resolve` runs after loading and works layer by layer: it checks the states, indexes them by
 * hash and then links transitions, conditions and blend parameters. Until it has finished, the
 * controller shows neither parameters nor layers. The clip choice takes the parameter values from
 * the caller, so one controller can serve several animators.
 */
#include "engine/animation/animator_controller.h"

#include "base/errors.h"
#include "base/format.h"
#include "engine/animation/animator_name.h"
#include "engine/scene/declaration.h"
#include "engine/scene/playback_speed.h"

#include <algorithm>

namespace Engine {
namespace {

using ParameterList = std::span<const AnimatorParameter>;

// The parameters must be in the controller's order, since `blendParameters` holds indices into its
// list. A clip at (0, 1) with the values 0.5 and 1 gives 0.25. Distances are only compared with
// each other, so no root is taken.
double SquaredDistance(const BlendedClip& clip, const AnimatorState& state, ParameterList parameters) {
    double sum = 0;
    for (std::size_t axis = 0; axis < clip.at.size(); ++axis) {
        const double offset = clip.at[axis] - parameters[state.blendParameters[axis]].value;
        sum += offset * offset;
    }
    return sum;
}

// `blend` must not be empty, which both callers check first. Of several clips at the same distance
// the first is taken.
const BlendedClip& Nearest(const AnimatorState& state, ParameterList parameters) {
    return *std::ranges::min_element(
        state.blend, {}, [&](const BlendedClip& clip) { return SquaredDistance(clip, state, parameters); });
}

void IndexStates(AnimatorLayer& layer) {
    layer.statesByHash.reserve(layer.states.size());
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        // States are looked up by hash alone, so two names with one hash could not be told apart
        // and are refused like a repeated name. The table holds indices, which stay right when the
        // layer is moved.
        if (!layer.statesByHash.emplace(layer.states[i].nameHash, i).second) {
            throw DuplicateKey(Format("the name {0:q}, or its hash, is taken", layer.states[i].name));
        }
    }
}

void ResolveBlend(AnimatorState& state, const AnimatorParameterIndex& parameters) {
    for (const std::string& name : state.blendBy) {
        state.blendParameters.push_back(parameters.IndexOf(name));
    }
    for (const BlendedClip& clip : state.blend) {
        // `SquaredDistance` uses each coordinate's position as an index into `blendParameters`, so
        // a clip with more coordinates than parameters would read past the end.
        if (clip.at.size() != state.blendBy.size()) {
            throw ArgumentError(
                Format("each clip of {0:q} needs one coordinate for each blend parameter", state.name));
        }
    }
}

void ResolveTransitions(std::vector<AnimatorTransition>& transitions, const AnimatorLayer& layer,
                        const AnimatorParameterIndex& parameters) {
    for (AnimatorTransition& transition : transitions) {
        const AnimatorState* target = layer.FindState(StringToHash(transition.to));
        if (!target) {
            throw ArgumentError(Format("unknown state {0:q}", transition.to));
        }
        // The distance from the first state is the index: a pointer to the third state gives 2.
        transition.target = static_cast<std::size_t>(target - layer.states.data());
        for (const std::string& condition : transition.when) {
            transition.conditions.emplace_back(condition, parameters);
        }
    }
}

// Runs once for a layer, as a second pass would find every state name taken. The order matters:
// hashes come before the index that is built from them, and the index is complete before any
// transition is resolved, since the first state may lead to the last.
void ResolveLayer(AnimatorLayer& layer, const AnimatorParameterIndex& parameters) {
    if (layer.states.empty()) {
        throw ArgumentError("a layer needs a state");
    }
    for (AnimatorState& state : layer.states) {
        state.nameHash = StringToHash(state.name);
        state.speed = CheckedSpeed(state.speed);
        ResolveBlend(state, parameters);
    }
    IndexStates(layer);
    for (AnimatorState& state : layer.states) {
        ResolveTransitions(state.transitions, layer, parameters);
    }
    ResolveTransitions(layer.anyState, layer, parameters);
}

} // namespace

Description<AnimatorTransition> AnimatorTransition::Describe() {
    return DeclareRecord<AnimatorTransition>()
        .Field("to", &AnimatorTransition::to)
        .Field("when", &AnimatorTransition::when)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("toSelf", &AnimatorTransition::toSelf);
}

Description<BlendedClip> BlendedClip::Describe() {
    return DeclareRecord<BlendedClip>().Field("clip", &BlendedClip::clip).Field("at", &BlendedClip::at);
}

Description<AnimatorState> AnimatorState::Describe() {
    return DeclareRecord<AnimatorState>()
        .Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("blendBy", &AnimatorState::blendBy)
        .Field("blend", &AnimatorState::blend)
        .Field("speed", &AnimatorState::speed)
        .Field("behaviours", &AnimatorState::behaviours)
        .Field("transitions", &AnimatorState::transitions);
}

Ref<AnimationClip> AnimatorState::PlayingClip(ParameterList parameters) const {
    // The blend wins when a state has both a blend and a clip of its own.
    return blend.empty() ? clip : Nearest(*this, parameters).clip;
}

std::vector<Ref<AnimationClip>> AnimatorState::Clips(ParameterList parameters) const {
    std::vector<Ref<AnimationClip>> clips;
    if (blend.empty()) {
        clips.push_back(clip);
    } else {
        // `Clips` lists every clip that ties for nearest, where `PlayingClip` gives only the
        // first. With clips at 0 and 1 and the parameter at 0.5, both are at 0.25 and both are
        // listed. Comparing with `==` works because the same function computes both sides from the
        // same values.
        const double least = SquaredDistance(Nearest(*this, parameters), *this, parameters);
        for (const BlendedClip& candidate : blend) {
            if (SquaredDistance(candidate, *this, parameters) == least) {
                clips.push_back(candidate.clip);
            }
        }
    }
    // Drops references without a clip, so a state that has none gives an empty list.
    std::erase_if(clips, [](Ref<AnimationClip> each) { return !each; });
    return clips;
}

Description<AnimatorLayer> AnimatorLayer::Describe() {
    return DeclareRecord<AnimatorLayer>()
        .Field("states", &AnimatorLayer::states)
        .Field("anyState", &AnimatorLayer::anyState);
}

const AnimatorState* AnimatorLayer::FindState(int nameHash) const {
    const auto found = statesByHash.find(nameHash);
    return found == statesByHash.end() ? nullptr : &states[found->second];
}

Description<AnimatorController> AnimatorController::Describe() {
    return Declare<AnimatorController, Asset>("Engine.AnimatorController")
        .Field("parameters", &AnimatorController::parameters_)
        .Field("layers", &AnimatorController::layers_)
        .AfterLoad(&AnimatorController::Resolve);
}

ParameterList AnimatorController::Parameters() const {
    // Empty until `Resolve` has finished, so that no caller meets a state or transition whose
    // indices are not set yet.
    return resolved_ ? parameters_ : ParameterList();
}

std::span<const AnimatorLayer> AnimatorController::Layers() const {
    return resolved_ ? layers_ : std::span<const AnimatorLayer>();
}

std::optional<std::size_t> AnimatorController::FindParameter(int nameHash) const {
    return resolved_ ? parameterIndex_.Find(nameHash) : std::nullopt;
}

void AnimatorController::Resolve() {
    parameterIndex_ = AnimatorParameterIndex(parameters_);
    for (AnimatorLayer& layer : layers_) {
        ResolveLayer(layer, parameterIndex_);
    }
    // Set last: if anything above throws, the controller goes on showing no parameters and no
    // layers instead of half of them.
    resolved_ = true;
}

} // namespace Engine

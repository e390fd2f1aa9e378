#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_parameters.h"
#include "engine/animation/state_machine_behaviour.h"

#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

// In these records the saved fields come first; the controller derives the rest when it is loaded.

struct AnimatorTransition {
    static Description<AnimatorTransition> Describe();

    std::string to;
    std::vector<std::string> when;
    /// The normalised time that it waits for. Without one it is taken as soon as its conditions hold.
    std::optional<double> exitTime;
    /// Whether a transition from any state also restarts its own target.
    bool toSelf = false;

    std::size_t target = 0;
    std::vector<AnimatorCondition> conditions;
};

struct BlendedClip {
    static Description<BlendedClip> Describe();

    AssetRef<AnimationClip> clip;
    /// The values of the state's blend parameters that it stands for.
    std::vector<float> at;
};

struct AnimatorState {
    static Description<AnimatorState> Describe();

    /// Its one clip, or those of its blend that lie nearest to the parameters. The first of them plays.
    std::vector<Ref<AnimationClip>> Clips(std::span<const AnimatorParameter> parameters) const;
    /// The first of `Clips`, or null.
    Ref<AnimationClip> PlayingClip(std::span<const AnimatorParameter> parameters) const;

    std::string name;
    AssetRef<AnimationClip> clip;
    std::vector<std::string> blendBy;
    std::vector<BlendedClip> blend;
    float speed = 1;
    std::vector<AssetRef<StateMachineBehaviour>> behaviours;
    std::vector<AnimatorTransition> transitions;

    int nameHash = 0;
    std::vector<std::size_t> blendParameters;
};

struct AnimatorLayer {
    static Description<AnimatorLayer> Describe();

    /// Null when it has no such state.
    const AnimatorState* FindState(int nameHash) const;

    /// Never empty. The layer starts in the first.
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;

    /// Positions in `states` by their name hashes, which are distinct.
    std::unordered_map<int, std::size_t, Base::KeyHash<int>> statesByHash;
};

/// The state machines that an `Animator` runs. It does not change once it is loaded.
class AnimatorController final : public Asset {
public:
    static Description<AnimatorController> Describe();

    /// Both are empty while its file is still being read.
    std::span<const AnimatorParameter> Parameters() const;
    std::span<const AnimatorLayer> Layers() const;
    /// The position in `Parameters` of the one with that hash.
    std::optional<std::size_t> FindParameter(int nameHash) const;

private:
    void Resolve();

    std::vector<AnimatorParameter> parameters_;
    AnimatorParameterIndex parameterIndex_;
    std::vector<AnimatorLayer> layers_;
    bool resolved_ = false;
};

} // namespace Engine

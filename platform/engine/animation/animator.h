#pragma once

#include "engine/animation/animator_name.h"
#include "engine/animation/animator_parameters.h"
#include "engine/animation/curve_targets.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/scene/component.h"
#include "engine/scene/deactivation_listener.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

class AnimationClip;
class AnimatorController;
struct ClipGraph;
class LayerPlayer;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

constexpr auto EnumNames(AnimatorUpdateMode) {
    using enum AnimatorUpdateMode;
    return Base::Enumerators<Normal, UnscaledTime>();
}

/// Runs the state machines of a controller on its object: fires clip events, drives saved fields and calls
/// state behaviours, all in the frame's animator step. No member calls out.
///
/// An unknown parameter or state, or a parameter of another type, gives a warning in the engine log and
/// changes nothing; a getter then answers 0. Without a controller there is not even the warning.
///
/// Deactivating the object resets parameters and states, after every `OnDisable` has run. Disabling only the
/// component holds it still.
class Animator final : public Component, public DeactivationListener {
public:
    static constexpr int kAnyLayer = -1;

    static Description<Animator> Describe();
    /// The frame step.
    static void AdvanceAll();

    Animator();
    ~Animator() override;

    AssetRef<AnimatorController> Controller() const;
    /// Another controller starts in its first states. Parameters of the same name and type keep their values.
    void SetController(AssetRef<AnimatorController> controller);
    bool HasController() const;
    /// Whether it has anything to play: a controller or a clip graph.
    bool HasBoundPlayables() const;

    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    float Speed() const { return speed_; }
    /// Raises `ArgumentError` outside 0 to 100.
    void SetSpeed(float speed);

    /// With their present values, in the controller's order. A view, good until the next reset or controller.
    std::span<const AnimatorParameter> Parameters() const;
    float GetFloat(AnimatorName name) const;
    int GetInteger(AnimatorName name) const;
    bool GetBool(AnimatorName name) const;
    void SetFloat(AnimatorName name, float value);
    void SetInteger(AnimatorName name, int value);
    void SetBool(AnimatorName name, bool value);
    /// A trigger stays set until a transition that tests it is taken.
    void SetTrigger(AnimatorName name);
    void ResetTrigger(AnimatorName name);

    int LayerCount() const;
    /// Makes the state current at once, on that layer or the first that has it; the behaviours hear of it in
    /// the next step. Without a time it plays from the start, or carries on if it is current already. Raises
    /// `ArgumentError` for a time that is not finite.
    void Play(AnimatorName state, int layer = kAnyLayer, std::optional<float> normalizedTime = {});
    AnimatorStateInfo CurrentState(int layer) const;
    /// Empty for a layer that plays none or does not exist. On layer 0 a graph's clip comes first.
    std::vector<Ref<AnimationClip>> CurrentClips(int layer) const;

    /// Plays one clip on top of the controller, for as long as the caller keeps the graph. Of several graphs
    /// the newest plays. One without a clip does nothing.
    [[nodiscard]] std::shared_ptr<ClipGraph> PlayClip(Ref<AnimationClip> clip);

private:
    friend class LayerPlayer;

    void OnEnable() override;
    void OnDisable() override;
    void OnDeactivated() override;

    void Reset();
    void Advance();
    std::optional<std::size_t> FindParameter(AnimatorName name, AnimatorParameterType type) const;
    double Get(AnimatorName name, AnimatorParameterType type) const;
    void Set(AnimatorName name, AnimatorParameterType type, double value);
    void Warn(std::string_view problem) const;
    std::shared_ptr<ClipGraph> PlayingGraph() const;

    AssetRef<AnimatorController> controller_;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    float speed_ = 1;

    /// These two mirror the controller, and mean nothing once it is destroyed.
    std::vector<AnimatorParameter> parameters_;
    /// Shared, so that a layer outlasts a reset from one of its own callbacks.
    std::vector<std::shared_ptr<LayerPlayer>> layers_;
    /// Oldest first. Those that can no longer play are dropped as they are met, even by a look.
    mutable std::vector<std::weak_ptr<ClipGraph>> graphs_;
    /// What the curves of its clips drive.
    CurveTargets curveTargets_;
};

} // namespace Engine

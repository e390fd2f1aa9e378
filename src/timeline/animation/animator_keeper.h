#pragma once

#include "base/ordered_map.h"
#include "core/vocabulary.h"
#include "engine/animation/animator_name.h"
#include "engine/scene/component.h"

#include <string>
#include <variant>
#include <vector>

namespace Engine {
class Animator;
}

namespace Quarlow {

/// Carries an animator's parameters and layer states across the deactivation of its object, which would reset
/// them. Changes made before it is first enabled, or while the object is inactive, are applied once it is
/// enabled. A bad name, type or layer is logged and changes nothing.
class AnimatorKeeper : public Component {
public:
    static Description<AnimatorKeeper> Describe();

    void Play(Engine::AnimatorName state, int layer, float normalizedTime);
    /// Dropped unless the animator can take it now.
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value) { Set(name, value); }
    void SetFloat(const std::string& name, float value) { Set(name, value); }
    void SetInteger(const std::string& name, int value) { Set(name, value); }

private:
    friend class AnimatorKeeper_Store;

    using AnimatorParameterValue = std::variant<bool, float, int>;

    struct AnimatorLayerState {
        int shortNameHash = 0;
        float normalizedTime = 0;

        bool operator==(const AnimatorLayerState&) const = default;
    };

    void OnEnable() override;
    void Init();
    void Store();
    void Revert();

    bool IsLive() const { return animator_ && !saved_; }
    void Set(const std::string& name, AnimatorParameterValue value);
    void LogInvalidSet(const std::string& name, AnimatorParameterValue value, std::string_view what) const;
    void ReadAnimator();
    AnimatorLayerState ReadLayer(int layer) const;
    void WriteParameter(const std::string& name, AnimatorParameterValue value) const;

    Ref<Engine::Animator> animator_;
    /// All but the triggers.
    OrderedMap<std::string, AnimatorParameterValue> parameters_;
    std::vector<AnimatorLayerState> layerStates_;
    bool init_ = false;
    /// From `Store` to `Revert`, when changes go only into the kept copy.
    bool saved_ = false;
    /// What was asked for before `Init`, still unchecked.
    OrderedMap<std::string, AnimatorParameterValue> tmpParameters_;
    OrderedMap<int, AnimatorLayerState> tmpLayerStates_;
};

/// Tells the keeper beside it when their object is deactivated, whether or not the keeper is enabled.
class AnimatorKeeper_Store : public Component {
public:
    static Description<AnimatorKeeper_Store> Describe();

private:
    void OnWake() override;
    void OnDisable() override;

    Ref<AnimatorKeeper> animatorKeeper_;
};

} // namespace Quarlow

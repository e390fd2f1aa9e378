/*
 * Keeps a copy of an animator's parameters and layer states and writes it back when the object is
 * enabled again. The first OnEnable runs Init, which shapes the copy after the animator and
 * replays the requests queued until then; later ones run Revert. Set and Play update the copy and,
 * while IsLive holds, the animator too. AnimatorKeeper_Store calls Store from its own OnDisable,
 * which takes a fresh reading and turns IsLive off until the next OnEnable.
 */
#include "timeline/animation/animator_keeper.h"

#include "core/log/log.h"
#include "engine/animation/animator.h"
#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow {
namespace {

using Engine::Animator;
using Engine::AnimatorParameterType;

constexpr std::string_view kTag = "AnimatorKeeper";

/// What differs between the kinds of kept value.
template <class Value>
struct Access;

// A type added to the variant needs a specialisation like these, because the visitors below use
// Access for each alternative.
template <>
struct Access<bool> {
    static constexpr std::string_view kSetter = "SetBool";
    static constexpr auto kGet = &Animator::GetBool;
    static constexpr auto kSet = &Animator::SetBool;
};

template <>
struct Access<float> {
    static constexpr std::string_view kSetter = "SetFloat";
    static constexpr auto kGet = &Animator::GetFloat;
    static constexpr auto kSet = &Animator::SetFloat;
};

template <>
struct Access<int> {
    static constexpr std::string_view kSetter = "SetInteger";
    static constexpr auto kGet = &Animator::GetInteger;
    static constexpr auto kSet = &Animator::SetInteger;
};

} // namespace

Description<AnimatorKeeper> AnimatorKeeper::Describe() {
    return Engine::Declare<AnimatorKeeper, Component>("Quarlow.AnimatorKeeper")
        .Requires<AnimatorKeeper_Store>()
        .OnePerObject();
}

void AnimatorKeeper::OnEnable() {
    // Cleared first, since IsLive must hold by the time Init replays the queue; otherwise the
    // replay would reach only the copy.
    saved_ = false;
    if (animator_) {
        Revert();
    } else {
        Init();
    }
}

void AnimatorKeeper::Init() {
    animator_ = Owner().GetComponent<Animator>();
    parameters_.Clear();
    for (const Engine::AnimatorParameter& parameter : animator_->Parameters()) {
        switch (parameter.type) {
        case AnimatorParameterType::Bool:
            // The value only fixes which alternative the variant holds; ReadAnimator replaces it
            // below.
            parameters_.Add(parameter.name, false);
            break;
        case AnimatorParameterType::Float:
            parameters_.Add(parameter.name, 0.0F);
            break;
        case AnimatorParameterType::Int:
            parameters_.Add(parameter.name, 0);
            break;
        case AnimatorParameterType::Trigger:
            // The variant has no alternative for a trigger, so after Init a SetBool on a trigger's
            // name is logged as an invalid name.
            break;
        }
    }
    layerStates_.resize(static_cast<std::size_t>(animator_->LayerCount()));
    ReadAnimator();
    // Must precede the replay: with init_ still false, Set and Play would queue the requests again
    // instead of checking and applying them.
    init_ = true;

    // The exchange empties the member while the loop walks the old contents, whose names and types
    // are checked only now.
    for (const auto& [name, value] : std::exchange(tmpParameters_, {})) {
        Set(name, value);
    }
    for (const auto& [layer, state] : std::exchange(tmpLayerStates_, {})) {
        Play(state.shortNameHash, layer, state.normalizedTime);
    }
}

void AnimatorKeeper::Store() {
    if (animator_) {
        ReadAnimator();
    }
    saved_ = true;
}

void AnimatorKeeper::Revert() {
    for (const auto& [name, value] : parameters_) {
        WriteParameter(name, value);
    }
    for (int layer = 0; layer < std::ssize(layerStates_); ++layer) {
        // A layer already at the kept state and time is left alone. The comparison is exact, the
        // time included.
        if (const AnimatorLayerState kept = At(layerStates_, layer); kept != ReadLayer(layer)) {
            animator_->Play(kept.shortNameHash, layer, kept.normalizedTime);
        }
    }
}

void AnimatorKeeper::Play(Engine::AnimatorName state, int layer, float normalizedTime) {
    // Before Init the layer count is unknown, so only a negative layer can be refused. With two
    // layers, layer 2 is refused once init_ is set.
    if (layer < 0 || (init_ && layer >= std::ssize(layerStates_))) {
        Log::LogErrorFormat(kTag, "Play({0}, {1}, {2}) layer is invalid. SceneObjectName = {3}", state.hash,
                            layer, normalizedTime, Name());
    } else if (!init_) {
        tmpLayerStates_.Set(layer, {state.hash, normalizedTime});
    } else {
        if (IsLive()) {
            animator_->Play(state, layer, normalizedTime);
        }
        At(layerStates_, layer) = {state.hash, normalizedTime};
    }
}

void AnimatorKeeper::SetTrigger(const std::string& name) {
    if (IsLive()) {
        animator_->SetTrigger(name);
    }
}

void AnimatorKeeper::Set(const std::string& name, AnimatorParameterValue value) {
    if (!init_) {
        tmpParameters_.Set(name, value);
        return;
    }
    AnimatorParameterValue* kept = parameters_.Find(name);
    // Bool, float and int have indices 0, 1 and 2, so SetFloat on an int parameter compares 2 with
    // 1 and is logged as a wrong type; no value is converted.
    if (!kept || kept->index() != value.index()) {
        LogInvalidSet(name, value, kept ? "type" : "name");
        return;
    }
    *kept = value;
    if (IsLive()) {
        WriteParameter(name, value);
    }
}

void AnimatorKeeper::LogInvalidSet(const std::string& name, AnimatorParameterValue value,
                                   std::string_view what) const {
    const auto log = [&]<class Value>(Value typed) {
        Log::LogErrorFormat(kTag, "{0}({1}, {2}) {3} is invalid. SceneObjectName = {4}",
                            Access<Value>::kSetter, name, typed, what, Name());
    };
    std::visit(log, value);
}

void AnimatorKeeper::ReadAnimator() {
    for (auto& parameter : parameters_) {
        const auto read = [&]<class Value>(Value& value) {
            value = std::invoke(Access<Value>::kGet, *animator_, parameter.first);
        };
        std::visit(read, parameter.second);
    }
    for (int layer = 0; layer < std::ssize(layerStates_); ++layer) {
        At(layerStates_, layer) = ReadLayer(layer);
    }
}

AnimatorKeeper::AnimatorLayerState AnimatorKeeper::ReadLayer(int layer) const {
    const Engine::AnimatorStateInfo state = animator_->CurrentState(layer);
    return {state.shortNameHash, state.normalizedTime};
}

void AnimatorKeeper::WriteParameter(const std::string& name, AnimatorParameterValue value) const {
    std::visit([&]<class Value>(Value typed) { std::invoke(Access<Value>::kSet, *animator_, name, typed); },
               value);
}

Description<AnimatorKeeper_Store> AnimatorKeeper_Store::Describe() {
    return Engine::Declare<AnimatorKeeper_Store, Component>("Quarlow.AnimatorKeeper_Store")
        .Requires<Animator>()
        .OnePerObject();
}

void AnimatorKeeper_Store::OnWake() {
    animatorKeeper_ = Owner().GetComponent<AnimatorKeeper>();
}

void AnimatorKeeper_Store::OnDisable() {
    // Null when the object has no keeper: the keeper requires this component, not the other way
    // round.
    if (animatorKeeper_) {
        animatorKeeper_->Store();
    }
}

} // namespace Quarlow

/*
 * Keeps the enabled animators in a roster and advances each of them once in the frame step. An
 * animator first advances its controller's layers, in order, and then the clip graph that plays on
 * top. Parameters are copied from the controller, so setting one changes only this animator.
 * Callbacks during a step may disable the animator, change its controller or destroy it, so
 * `Advance` asks again for its state as it goes.
 */
#include "engine/animation/animator.h"

#include "base/pruning_list.h"
#include "engine/animation/clip_playback.h"
#include "engine/animation/layer_player.h"
#include "engine/scene/declaration.h"
#include "engine/scene/playback_speed.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

#include <cmath>

namespace Engine {
namespace {

Roster<Animator> running;

} // namespace

Description<Animator> Animator::Describe() {
    return Declare<Animator, Component>("Engine.Animator")
        .Field("controller", &Animator::Controller, &Animator::SetController)
        .Field("updateMode", &Animator::updateMode_)
        .Field("speed", &Animator::Speed, &Animator::SetSpeed)
        .OnePerObject();
}

void Animator::AdvanceAll() {
    running.ForEach([](Animator& animator) { animator.Advance(); });
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() {
    running.Add(this);
}

void Animator::OnDisable() {
    running.Remove(this);
}

void Animator::OnDeactivated() {
    Reset();
}

AssetRef<AnimatorController> Animator::Controller() const {
    return controller_;
}

void Animator::SetController(AssetRef<AnimatorController> controller) {
    if (controller == controller_) {
        return;
    }
    // The values have to be taken out before `Reset`, which fills `parameters_` with the new
    // controller's own. Those that match by name and type are then put back, while a parameter
    // that was a float and is now an int starts from the new controller's value.
    const std::vector<AnimatorParameter> earlier = std::exchange(parameters_, {});
    controller_ = std::move(controller);
    Reset();
    if (controller_) {
        for (const AnimatorParameter& kept : earlier) {
            const std::optional<std::size_t> index = controller_->FindParameter(kept.nameHash);
            if (index && *index < parameters_.size() && parameters_[*index].type == kept.type) {
                parameters_[*index].value = kept.value;
            }
        }
    }
}

bool Animator::HasController() const {
    return static_cast<bool>(controller_);
}

bool Animator::HasBoundPlayables() const {
    return HasController() || PlayingGraph();
}

void Animator::SetSpeed(float speed) {
    speed_ = CheckedSpeed(speed);
}

void Animator::Reset() {
    // `layers_` is emptied before the first `Abandon`, so nothing that runs meanwhile finds the
    // old layers through the animator.
    for (const std::shared_ptr<LayerPlayer>& layer : std::exchange(layers_, {})) {
        layer->Abandon();
    }
    parameters_.clear();
    if (controller_) {
        parameters_.assign(controller_->Parameters().begin(), controller_->Parameters().end());
        for (const AnimatorLayer& layer : controller_->Layers()) {
            // `LayerCount()` is read before the new player is appended, so it gives the player its
            // own index: 0 for the first, 1 for the second.
            layers_.push_back(std::make_shared<LayerPlayer>(this, layer, LayerCount()));
        }
    }
}

void Animator::Advance() {
    const bool scaled = updateMode_ == AnimatorUpdateMode::Normal;
    const double seconds =
        static_cast<double>(scaled ? Time::DeltaTime() : Time::UnscaledDeltaTime()) * speed_;

    // Both conditions are tested before every layer, since a callback of the layer before may have
    // disabled the animator or replaced the layers.
    for (int index = 0; index < LayerCount() && IsActiveAndEnabled(); ++index) {
        // A copy of the pointer, not a reference into `layers_`: it keeps the player alive through
        // its own `Advance` even if a reset drops it from the list.
        const std::shared_ptr<LayerPlayer> layer = At(layers_, index);
        layer->Advance(seconds);
    }
    if (const std::shared_ptr<ClipGraph> graph = PlayingGraph(); graph && IsActiveAndEnabled()) {
        // Half a second on a clip of 2 s moves the time by 0.25. The graph already holds its new
        // time when `PlayStretch` runs, so `from` has to be saved first.
        const double from = graph->normalizedTime;
        graph->normalizedTime += seconds / graph->clip->Length();
        // The condition turns false once the animator is destroyed, its object is inactive or
        // another graph plays. Disabling only the component does not turn it false. `IsAlive`
        // comes first, so that a destroyed animator is not asked for its owner.
        PlayStretch(
            graph->clip, OwnerRef(), from, graph->normalizedTime,
            [&] { return IsAlive() && Owner().ActiveInHierarchy() && PlayingGraph() == graph; },
            curveTargets_);
    }
}

// Empty once the controller is gone, even though `parameters_` may still hold the old values.
std::span<const AnimatorParameter> Animator::Parameters() const {
    return controller_ ? parameters_ : std::span<const AnimatorParameter>();
}

std::optional<std::size_t> Animator::FindParameter(AnimatorName name, AnimatorParameterType type) const {
    const std::optional<std::size_t> found =
        controller_ ? controller_->FindParameter(name.hash) : std::nullopt;
    // The index comes from the controller but is used on this animator's copy, so it is checked
    // against the copy's size. An unknown name and a wrong type end in the same warning.
    if (!found || *found >= parameters_.size() || parameters_[*found].type != type) {
        Warn(Format("no {0} parameter {1:q}", type, name.ToString()));
        return std::nullopt;
    }
    return found;
}

// Values of every type are stored as doubles, which hold each int exactly; a bool or trigger is 0
// or 1. The typed getters and setters only convert.
double Animator::Get(AnimatorName name, AnimatorParameterType type) const {
    const std::optional<std::size_t> index = FindParameter(name, type);
    return index ? parameters_[*index].value : 0;
}

void Animator::Set(AnimatorName name, AnimatorParameterType type, double value) {
    if (const std::optional<std::size_t> index = FindParameter(name, type)) {
        parameters_[*index].value = value;
    }
}

void Animator::Warn(std::string_view problem) const {
    if (controller_) {
        EngineLog::Warning(Format("The animator of {0:q} has {1}", Owner().Path(), problem));
    }
}

float Animator::GetFloat(AnimatorName name) const {
    return static_cast<float>(Get(name, AnimatorParameterType::Float));
}

int Animator::GetInteger(AnimatorName name) const {
    return static_cast<int>(Get(name, AnimatorParameterType::Int));
}

bool Animator::GetBool(AnimatorName name) const {
    return Get(name, AnimatorParameterType::Bool) != 0;
}

void Animator::SetFloat(AnimatorName name, float value) {
    Set(name, AnimatorParameterType::Float, value);
}

void Animator::SetInteger(AnimatorName name, int value) {
    Set(name, AnimatorParameterType::Int, value);
}

void Animator::SetBool(AnimatorName name, bool value) {
    Set(name, AnimatorParameterType::Bool, value);
}

void Animator::SetTrigger(AnimatorName name) {
    Set(name, AnimatorParameterType::Trigger, true);
}

void Animator::ResetTrigger(AnimatorName name) {
    Set(name, AnimatorParameterType::Trigger, false);
}

// Counts no layers once the controller is gone, even if `layers_` still holds players, which keeps
// the loops over layers away from them.
int Animator::LayerCount() const {
    return controller_ ? static_cast<int>(layers_.size()) : 0;
}

void Animator::Play(AnimatorName state, int layer, std::optional<float> normalizedTime) {
    // A missing time counts as 0 here and passes.
    if (!std::isfinite(normalizedTime.value_or(0))) {
        throw ArgumentError("the normalised time must be finite");
    }
    for (int index = 0; index < LayerCount(); ++index) {
        LayerPlayer& player = *At(layers_, index);
        const AnimatorState* found = player.Layer().FindState(state.hash);
        // With `kAnyLayer` the first layer that has the state wins. With a given layer the others
        // are skipped even if they have a state of that name.
        if (!found || (layer != kAnyLayer && layer != index)) {
            continue;
        }
        // States are compared by address, as both belong to the same layer. Without a time, the
        // current state is left running; with one, it jumps even to itself. A negative time such
        // as -0.5 becomes 0.
        if (normalizedTime || found != &player.State()) {
            player.Jump(*found, std::max(normalizedTime.value_or(0), 0.0F));
        }
        return;
    }
    Warn(Format("no state {0:q} on layer {1}", state.ToString(), layer));
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    return layer >= 0 && layer < LayerCount() ? At(layers_, layer)->Info() : AnimatorStateInfo();
}

std::vector<Ref<AnimationClip>> Animator::CurrentClips(int layer) const {
    std::vector<Ref<AnimationClip>> clips;
    if (layer >= 0 && layer < LayerCount()) {
        clips = At(layers_, layer)->State().Clips(parameters_);
    }
    // The graph's clip is listed for layer 0 even when there is no controller, and then it stands
    // alone.
    if (const std::shared_ptr<ClipGraph> graph = PlayingGraph(); graph && layer == 0) {
        clips.insert(clips.begin(), graph->clip);
    }
    return clips;
}

std::shared_ptr<ClipGraph> Animator::PlayClip(Ref<AnimationClip> clip) {
    auto graph = std::make_shared<ClipGraph>();
    graph->clip = clip;
    // Only a weak reference is kept, so the clip stops playing when the caller lets go of the
    // returned graph.
    Base::PushPruning(graphs_, std::weak_ptr(graph), [](const auto& each) { return each.expired(); });
    return graph;
}

std::shared_ptr<ClipGraph> Animator::PlayingGraph() const {
    // A graph given up, or whose clip is gone, never plays again, so the newest is the one that plays, once
    // those past it are dropped: each once, so that asking again costs nothing for them.
    for (; !graphs_.empty(); graphs_.pop_back()) {
        // With the graphs A, B and C, of which C was given up, C is dropped and B is returned. A
        // is not looked at, so it may stay in the list after it has expired.
        if (std::shared_ptr<ClipGraph> newest = graphs_.back().lock(); newest && newest->clip) {
            return newest;
        }
    }
    return nullptr;
}

} // namespace Engine

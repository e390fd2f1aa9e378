/*
 * Exposes clips, state info and animators to Lua scripts under `Engine.` names, by tying script
 * names to C++ members or small lambdas. The animator's members that take a parameter or state are
 * bound by one template, run once for texts and once for hashes, so that both forms offer the same
 * set.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/registration.h"
#include "lua/registry.h"

namespace Engine {
namespace {

/// The members that pick a parameter or state; `Name` is a text or a hash.
template <class Name>
void BindNamedMembers(Scripting::ClassBuilder<Animator>& animator) {
    animator.Method("GetFloat", [](Animator& self, Name name) { return self.GetFloat(name); })
        .Method("GetInteger", [](Animator& self, Name name) { return self.GetInteger(name); })
        .Method("GetBool", [](Animator& self, Name name) { return self.GetBool(name); })
        .Method("SetFloat", [](Animator& self, Name name, float value) { self.SetFloat(name, value); })
        .Method("SetInteger", [](Animator& self, Name name, int value) { self.SetInteger(name, value); })
        .Method("SetBool", [](Animator& self, Name name, bool value) { self.SetBool(name, value); })
        .Method("SetTrigger", [](Animator& self, Name name) { self.SetTrigger(name); })
        .Method("ResetTrigger", [](Animator& self, Name name) { self.ResetTrigger(name); })
        .Method("Play", [](Animator& self, Name state, std::optional<int> layer, std::optional<float> time) {
            // A missing layer becomes `kAnyLayer`, while a missing time is passed on as missing,
            // so that `Play` can tell it from 0.
            self.Play(state, layer.value_or(Animator::kAnyLayer), time);
        });
}

} // namespace

void BindAnimation(Scripting::Registry& registry) {
    registry.Enum<AnimatorUpdateMode>("Engine.AnimatorUpdateMode");

    registry.Class<AnimationClip>("Engine.AnimationClip")
        .Property<&AnimationClip::Length>("length")
        .Property<&AnimationClip::Loops>("loop");

    registry.Class<AnimatorStateInfo>("Engine.AnimatorStateInfo")
        .Field<&AnimatorStateInfo::shortNameHash>("shortNameHash")
        .Field<&AnimatorStateInfo::normalizedTime>("normalizedTime")
        .Method("IsName", [](AnimatorStateInfo self, std::string_view name) {
            // Compares hashes, since the info holds no text; case counts, and names with the same
            // hash would match.
            return self.shortNameHash == StringToHash(name);
        });

    // Held in a variable because the template above adds to the same builder.
    auto animator = registry.Class<Animator>("Engine.Animator");
    animator.Static<&StringToHash>("StringToHash")
        .Property<&Animator::Controller, &Animator::SetController>("controller")
        .Property<&Animator::HasBoundPlayables>("hasBoundPlayables")
        .Property<&Animator::UpdateMode, &Animator::SetUpdateMode>("updateMode")
        .Property<&Animator::Speed, &Animator::SetSpeed>("speed")
        .Property<&Animator::LayerCount>("layerCount")
        .Method<&Animator::CurrentState>("GetCurrentState")
        .Method<&Animator::CurrentClips>("GetCurrentClips");
    // A script may thus pass "Run" or the number that `StringToHash("Run")` gives it.
    BindNamedMembers<std::string_view>(animator);
    BindNamedMembers<int>(animator);
}

} // namespace Engine

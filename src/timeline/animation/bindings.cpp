/*
 * Exposes the static functions of the animation helpers to scripts under two class names.
 * BindAnimationHelpers passes one registry to both binders, and each adds its functions to the
 * class object that the registry returns. The function pointers are template arguments, so an
 * overloaded function needs Select to say which signature is meant.
 */
#include "lua/registry.h"
#include "timeline/animation/animation_helper.h"
#include "timeline/animation/event_trigger_helper.h"
#include "timeline/animation/registration.h"

namespace Quarlow {
namespace {

using Scripting::Registry;
using Scripting::Select;

void BindAnimationHelper(Registry& registry) {
    using Helper = AnimationHelper;
    // PlayAnimation is bound twice under one name, once with two arguments and once with the layer
    // and time as well. The strings are independent of the C++ names, so renaming a function does
    // not rename it for scripts.
    registry.Class("Quarlow.AnimationHelper")
        .Static<Select<void(Ref<SceneObject>, const std::string&)>(&Helper::PlayAnimation)>("PlayAnimation")
        .Static<Select<void(Ref<SceneObject>, const std::string&, int, float)>(&Helper::PlayAnimation)>(
            "PlayAnimation")
        .Static<&Helper::PlayAnimation2>("PlayAnimation2")
        .Static<&Helper::SetAnimatorTrigger2>("SetAnimatorTrigger2")
        .Static<&Helper::SetAnimatorBool2>("SetAnimatorBool2")
        .Static<&Helper::SetAnimatorFloat2>("SetAnimatorFloat2")
        .Static<&Helper::SetAnimatorInteger2>("SetAnimatorInteger2")
        .Static<&Helper::SetAnimationTrigger>("SetAnimationTrigger")
        .Static<&Helper::PlayAnimationWithAssetBundle>("PlayAnimationWithAssetBundle")
        .Static<&Helper::GetCurrentAnimatiionClipName>("GetCurrentAnimatiionClipName")
        .Static<&Helper::ReleaseAnimationAssets>("ReleaseAnimationAssets")
        .Static<&Helper::GetBattleAnimationPriority>("GetBattleAnimationPriority");
}

void BindEventTriggerHelper(Registry& registry) {
    using Helper = Animation::EventTriggerHelper;
    using AddForLua = int(Ref<SceneObject>, const std::string&, LuaFunction, LuaTable);
    using AddPlain =
        int(Ref<SceneObject>, const std::string&, Animation::Event::AnimationEvent::EventDelegate);

    // Kept in a variable because BindBothListenerForms takes the class object as an argument,
    // which a single chain of calls would not allow.
    auto helper = registry.Class("Quarlow.Animation.EventTriggerHelper");
    Common::BindBothListenerForms<Helper::StateEnter>(helper, "StateEnter");
    Common::BindBothListenerForms<Helper::StateUpdate>(helper, "StateUpdate");
    Common::BindBothListenerForms<Helper::StateExit>(helper, "StateExit");
    Common::BindBothListenerForms<Helper::AllAnimationEvent>(helper, "AllAnimationEvent");
    // The Lua form takes a function and a table, the plain one a delegate. The remove has one
    // signature and needs no Select.
    helper.Static<Select<AddForLua>(&Helper::AddAnimationEventListener)>("AddAnimationEventListener")
        .Static<Select<AddPlain>(&Helper::AddAnimationEventListener)>("AddAnimationEventListener")
        .Static<&Helper::RemoveAnimationEventListener>("RemoveAnimationEventListener");
}

} // namespace

void BindAnimationHelpers(Registry& registry) {
    BindAnimationHelper(registry);
    BindEventTriggerHelper(registry);
}

} // namespace Quarlow

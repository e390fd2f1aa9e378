/*
 * Makes UI effects, UI models and the asset lookup available to scripts. The strings are the names
 * scripts use, so a C++ member can be renamed without touching the scripts, but a changed string
 * breaks them.
 */
#include "ui/content/registration.h"

#include "lua/registry.h"
#include "ui/content/asset_bundle_helper.h"
#include "ui/content/ui_effect_loader_behaviour.h"
#include "ui/content/ui_model.h"
#include "ui/events/event_trigger_helper.h"

namespace Quarlow::UI {

void BindContent(Scripting::Registry& registry) {
    using EffectHost = UIEffectLoaderBehaviour;
    registry.Class<EffectHost>("Quarlow.UIEffectLoaderBehaviour")
        .Static("AddUIEffectLoaderBehaviour",
                [](SceneObject& object) { return Ref<EffectHost>(object.AddComponent<EffectHost>()); })
        .Method<&EffectHost::AddEffectAsync>("AddEffectAsync")
        .Method<&EffectHost::AddEffectSync>("AddEffectSync")
        .Method<&EffectHost::GetEffect>("GetEffect")
        .Method<&EffectHost::Release>("Release")
        .Method<&EffectHost::ClearAllEvents>("ClearAllEvents")
        .Field<&EffectHost::uIEffectEndEvent>("UIEffectEndEvent");
    registry.Class<UIEffect>("Quarlow.UIEffect")
        .Method<&UIEffect::Release>("Release")
        .Method<&UIEffect::IsStopped>("IsStopped");
    // The listeners for the end of an effect are bound to the class named by `kLuaName`, and not
    // to the effect classes above.
    Common::BindListeners<UIEffectEndListeners>(registry.Class(EventTriggerHelper::kLuaName), "UIEffectEnd");

    registry.Class<UIModelLoaderBehaviour>("Quarlow.UIModelLoaderBehaviour")
        .Method<&UIModelLoaderBehaviour::Load>("Load")
        .Method<&UIModelLoaderBehaviour::GetUIModel>("GetUIModel")
        .Method<&UIModelLoaderBehaviour::Release>("Release")
        .Method<&UIModelLoaderBehaviour::ClearAllEvents>("ClearAllEvents");

    // Bound by name without a C++ type, which is enough for a class with a single static function.
    registry.Class("Quarlow.Common.AssetBundleHelper")
        .Static<&Common::AssetBundleHelper::GetObjectPathUseAB>("GetObjectPathUseAB");
}

} // namespace Quarlow::UI

/*
 * Binds script functions that load effects, meshes and models through loader components and
 * release them again. A load returns a ContentHandle, which the script later hands to the same
 * host to release the content or, for effects, to find the objects behind it. A load without a
 * host returns 0. Effect lookups go from host to effect to holder object and give null at the
 * first missing link.
 */
#include "script/common/target.h"
#include "script/ui/registration.h"
#include "timeline/animation/animator_keeper.h"
#include "ui/content/ui_effect_loader_behaviour.h"
#include "ui/content/ui_mesh.h"
#include "ui/content/ui_model.h"

namespace Quarlow::Lua {
namespace {

using Effects = Target<UIEffectLoaderBehaviour>;
using Meshes = Target<UIMeshLoaderBehaviour>;
using Models = Target<UIModelLoaderBehaviour>;
using Name = const std::string&;

template <class Host>
void Release(Host host, ContentHandle handle) {
    // Release is named through ContentHost, so one template serves all three loader types.
    host.Call(&ContentHost::Release, handle);
}

Ref<SceneObject> HolderOf(Effects host, ContentHandle handle) {
    const Ref<UIEffect> effect = host ? host->GetEffect(handle) : nullptr;
    return effect ? effect->OwnerRef() : nullptr;
}

Ref<SceneObject> GetEffectObject(Effects host, ContentHandle handle) {
    const Ref<SceneObject> holder = HolderOf(host, handle);
    // The count is tested before the first child is taken, so an empty holder gives null.
    return holder && holder->ChildCount() > 0 ? &holder->Child(0) : nullptr;
}

Ref<SceneObject> GetEffectAnimatorObject(Effects host, ContentHandle handle) {
    const Ref<SceneObject> holder = HolderOf(host, handle);
    // The result is the object carrying the AnimatorKeeper, wherever the search finds it, which
    // need not be the holder's first child.
    const Ref<AnimatorKeeper> keeper = holder ? holder->GetComponentInChildren<AnimatorKeeper>() : nullptr;
    return keeper ? keeper->OwnerRef() : nullptr;
}

ContentHandle AddMesh(Meshes host, Name bundle, Name asset, bool isAsync) {
    // Only the scene object has to exist, because GetOrAdd supplies a missing loader. The effect
    // and model loads test the host itself and add nothing.
    return host.HasObject() ? host.GetOrAdd().Load(bundle, asset, isAsync) : 0;
}

} // namespace

void BindContentFunctions(Scripting::Registry& registry) {
    registry.Class("Quarlow.Lua.UI.EffectStaticFunctions")
        .Static("AddEffectSync", [](Effects host, Name bundle,
                                    Name asset) { return host ? host->AddEffectSync(bundle, asset) : 0; })
        .Static("AddEffectAsync", [](Effects host, Name bundle,
                                     Name asset) { return host ? host->AddEffectAsync(bundle, asset) : 0; })
        .Static<&Release<Effects>>("Release")
        .Static<&GetEffectObject>("GetEffectObject")
        .Static<&GetEffectAnimatorObject>("GetEffectAnimatorObject");

    registry.Class("Quarlow.Lua.UI.UIMeshStaticFunctions")
        .Static<&AddMesh>("AddMesh")
        .Static<&Release<Meshes>>("Release");

    registry.Class("Quarlow.Lua.UI.UIModelStaticFunctions")
        .Static("AddModelSync", [](Models host, Name bundle,
                                   Name asset) { return host ? host->Load(bundle, asset, false) : 0; })
        .Static<&Release<Models>>("Release");
}

} // namespace Quarlow::Lua

/*
 * Ties the destroy notice and the return of a bundle load to the end of a spawned object. Attach
 * fills the component, and both OnDestroy and ClearAllEvents lead to Release, which acts once.
 */
#include "scene/objects/auto_release.h"

#include "engine/scene/declaration.h"
#include "engine/scene/scene_object.h"

namespace Quarlow {

Description<AutoRelease> AutoRelease::Describe() {
    return Engine::Declare<AutoRelease, BaseEventComponent>("Quarlow.AutoRelease")
        .Field("assetBundleName", &AutoRelease::assetBundleName)
        .Field("strName", &AutoRelease::strName)
        .OnePerObject();
}

AutoRelease& AutoRelease::Attach(SceneObject& object, std::string assetBundleName, std::string name,
                                 Assets::AssetLease load) {
    // Attaching again reuses the component and replaces its names and load.
    AutoRelease& release = object.GetOrAddComponent<AutoRelease>();
    release.assetBundleName = std::move(assetBundleName);
    release.strName = std::move(name);
    release.load_ = std::move(load);
    return release;
}

Assets::LoadHandle AutoRelease::LoadHandler() const {
    return std::max<Assets::LoadHandle>(load_.Handle(), 0);
}

void AutoRelease::ClearAllEvents() {
    if (!HasWoken()) {
        Release();
    }
}

void AutoRelease::Release() {
    // The flag is set before the listeners run, so a call that comes back from one of them returns
    // here.
    if (std::exchange(destroyed_, true)) {
        return;
    }
    // A listener may destroy this component at once.
    const Engine::CallbackScope scope(Engine::CallbackScope::Free::Later);
    destroyEvent_.FireEvent(assetBundleName, strName);
    load_.Reset();
    destroyEvent_.Clear();
}

} // namespace Quarlow

/*
 * Starts a piece's single load, at once or on the next enabling, and places the template's copy
 * below the holder. `Load` parks or starts a request, `OnEnable` sends a parked one through `Load`
 * again, and a subclass's `Fetch` leads to `PlaceCopy`.
 */
#include "ui/content/hosted_content.h"

#include "core/helpers/extension_methods.h"
#include "core/helpers/scene_object_helper.h"
#include "engine/scene/content/instantiate.h"
#include "engine/scene/declaration.h"
#include "ui/manager/ui_manager.h"

namespace Quarlow {

using UI::UIManager;

Description<HostedContent> HostedContent::Describe() {
    return Engine::Declare<HostedContent, Component>("Quarlow.HostedContent");
}

void HostedContent::Load(ContentRequest request) {
    if (LoadsOnlyWhenActive() && !Owner().ActiveInHierarchy()) {
        // `requested_` stays false here, so that the replay from `OnEnable` still gets past the
        // check below.
        deferred_ = std::move(request);
    } else if (!std::exchange(requested_, true)) {
        const Engine::CallbackScope scope;
        Fetch(request);
    }
}

void HostedContent::Release() {
    Common::SceneObjectHelper::DestroyObject(OwnerRef());
}

Ref<SceneObject> HostedContent::PlaceCopy(Ref<SceneObject> source) {
    const Ref<SceneObject> copy = source ? Engine::Instantiate(*source, OwnerRef()) : nullptr;
    // The copy's own code can run as it is made and destroy this piece too, so both are checked
    // before `Owner()` is used.
    if (!copy || !IsAlive()) {
        return nullptr;
    }
    Transform& pose = copy->GetTransform();
    // Under a root scale of 0.01, a local scale of 1 becomes 100, and the two cancel out.
    pose.SetLocalScale(
        Common::ExtensionMethods::DividedBy(pose.LocalScale(), UIManager::GetRootLocalScale()));
    if (const Ref<SceneObject> host = Owner().Parent()) {
        UIManager::SetLayer(copy, host->Layer());
    }
    return copy;
}

void HostedContent::OnEnable() {
    if (std::optional<ContentRequest> request = std::exchange(deferred_, std::nullopt)) {
        Load(std::move(*request));
    }
}

} // namespace Quarlow

#include "ui/content/hosted_content.h"

#include "assets/loader/resource_loader.h"
#include "core/helpers/extension_methods.h"
#include "core/helpers/scene_object_helper.h"
#include "engine/scene/content/instantiate.h"
#include "engine/scene/declaration.h"
#include "ui/manager/ui_manager.h"

namespace Quarlow {

using Assets::AssetLease;
using Assets::ResourceLoader;
using UI::UIManager;

Description<HostedContent> HostedContent::Describe() {
    return Engine::Declare<HostedContent, Component>("Quarlow.HostedContent");
}

void HostedContent::Load(ContentRequest request) {
    if (LoadsOnlyWhenActive() && !Owner().ActiveInHierarchy()) {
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
    if (!copy || !IsAlive()) {
        return nullptr;
    }
    Transform& pose = copy->GetTransform();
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

Description<LeasedContent> LeasedContent::Describe() {
    return Engine::Declare<LeasedContent, HostedContent>("Quarlow.LeasedContent");
}

void LeasedContent::Fetch(const ContentRequest& request) {
    if (request.isAsync) {
        const auto arrive = [self = Ref(this)](Ref<SceneObject> source, const auto&...) {
            if (self) {
                self->HandleLoadAssetCallBack(source);
            }
        };
        loadHandler_ = AssetLease(
            ResourceLoader::LoadAssetAsync<SceneObject>(request.assetBundle, request.assetName, arrive));
    } else {
        const auto [handle, source] =
            ResourceLoader::LoadAssetSync<SceneObject>(request.assetBundle, request.assetName);
        loadHandler_ = AssetLease(handle);
        HandleLoadAssetCallBack(source);
    }
}

void LeasedContent::HandleLoadAssetCallBack(Ref<SceneObject> source) {
    if (const Ref<SceneObject> copy = PlaceCopy(source)) {
        OnPlaced(*copy);
    }
}

} // namespace Quarlow

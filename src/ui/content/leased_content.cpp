/*
 * Loads a template through the resource loader, keeps its handle in a lease, and passes the placed
 * copy to `OnPlaced`. Both ways of loading meet in `HandleLoadAssetCallBack`.
 */
#include "ui/content/leased_content.h"

#include "assets/loader/resource_loader.h"
#include "engine/scene/declaration.h"

namespace Quarlow {

using Assets::AssetLease;
using Assets::ResourceLoader;

Description<LeasedContent> LeasedContent::Describe() {
    return Engine::Declare<LeasedContent, HostedContent>("Quarlow.LeasedContent");
}

void LeasedContent::Fetch(const ContentRequest& request) {
    if (request.isAsync) {
        // The piece may be destroyed before the asset arrives, hence the test of `self`.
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
        // The lease is stored before the copy is placed: placing can destroy this piece, and
        // `OnDestroy` must then find the handle to give back.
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

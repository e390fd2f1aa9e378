/*
 * Gives scripts two ways to put images on objects: by address through `HttpImageLoader`, and from
 * a texture, bytes or a file through `ExternalImageLoaderHelper`.
 */
#include "app/extras/images/external_image_loader.h"
#include "app/extras/images/http_image_loader.h"
#include "app/extras/images/image_http_helper.h"
#include "app/extras/registration.h"
#include "engine/scene/scene_object.h"
#include "lua/registry.h"

namespace Quarlow {
namespace {

void LoadImage(SceneObject& object, std::string url) {
    // An object keeps one loader: a second call finds the first one's component and only gives it
    // a new address.
    object.GetOrAddComponent<G7::Platform::HttpImageLoader>().SetUrl(std::move(url));
}

} // namespace

void BindImageLoaders(Scripting::Registry& registry) {
    registry.Class("Quarlow.G7.Platform.ImageHttpHelperStaticFunctions")
        .Static<&LoadImage>("LoadImage")
        .Static<&G7::Platform::ImageHttpHelper::ClearCache>("ClearCache");

    using Tools::ExternalImageLoaderHelper;
    registry.Class("Quarlow.Tools.ExternalImageLoaderHelper")
        .Static<&ExternalImageLoaderHelper::LoadTexture>("LoadTexture")
        .Static<&ExternalImageLoaderHelper::LoadBytes>("LoadBytes")
        .Static<&ExternalImageLoaderHelper::LoadFile>("LoadFile")
        .Static<&ExternalImageLoaderHelper::GetTexture>("GetTexture");
}

} // namespace Quarlow

/*
 * Registers the camera registry, the scene configurations, the layer numbers and an editor check
 * with the script registry. `BindNamedCameras` is the entry point and calls the two helpers for
 * the larger groups. Most entries name a C++ function or member directly; the point conversions go
 * through small templates, which build a vector from the script's numbers and split the result up
 * again.
 */
#include "app/cameras/global_cameras.h"
#include "app/cameras/layers.h"
#include "app/cameras/registration.h"
#include "app/cameras/scene_configs.h"
#include "assets/loader/resource_loader.h"
#include "core/events/listener_front_end.h"
#include "engine/graphics/camera.h"
#include "lua/registry.h"

namespace Quarlow {
namespace {

using Scripting::Registry;

// Scripts pass and receive a point as separate numbers.

std::tuple<float, float> Spread(Vector2 point) {
    return {point.x, point.y};
}

std::tuple<float, float, float> Spread(Vector3 point) {
    return {point.x, point.y, point.z};
}

// `Convert` is a template argument, so each conversion becomes a distinct function that `Static`
// can take without any captured state. The overload of `Spread` follows from its return type: a
// `Vector2` gives the script two numbers, a `Vector3` three. So `WorldToScreenPoint` returns x and
// y, but `ScreenToScreenPoint` also z.
template <auto Convert>
auto BetweenCameras(const std::string& srcCamera, const std::string& destCamera, float x, float y, float z) {
    return Spread(Convert(srcCamera, destCamera, Vector3{x, y, z}));
}

// The same for conversions that name a single camera.
template <auto Convert>
auto WithinCamera(const std::string& cameraTag, float x, float y, float z) {
    return Spread(Convert(cameraTag, Vector3{x, y, z}));
}

void BindGlobalCameras(Registry& registry) {
    // The quoted names are what the registry is given, independent of the C++ names. Changing
    // their spelling or case, as in "viewToScreenPoint", breaks scripts that use them.
    registry.Class("Quarlow.GlobalCameras")
        .Static<&GlobalCameras::GetCamera>("GetCamera")
        .Static<&BetweenCameras<&GlobalCameras::WorldToScreenPoint>>("WorldToScreenPoint")
        .Static<&BetweenCameras<&GlobalCameras::ScreenToWorldPoint>>("ScreenToWorldPoint")
        .Static<&BetweenCameras<&GlobalCameras::ScreenToScreenPoint>>("ScreenToScreenPoint")
        .Static<&WithinCamera<&GlobalCameras::ViewToWorldPoint>>("ViewToWorldPoint")
        .Static<&WithinCamera<&GlobalCameras::ViewToScreenPoint>>("viewToScreenPoint");
}

void BindSceneConfigs(Registry& registry) {
    // This class and the zoom configuration expose their data members directly, so no code of
    // theirs runs when a value is written.
    registry.Class<BoxColiderConfig>("Quarlow.BoxColiderConfig")
        .Static<&Common::GetOwner<BoxColiderConfig>>("GetBoxColiderConfig")
        .Field<&BoxColiderConfig::borderMin>("BorderMin")
        .Field<&BoxColiderConfig::borderMax>("BorderMax");

    registry.Class<ZoomSceneConfig>("Quarlow.ZoomSceneConfig")
        .Static<&Common::GetOwner<ZoomSceneConfig>>("GetZoomSceneConfig")
        .Field<&ZoomSceneConfig::minFOV>("MinFOV")
        .Field<&ZoomSceneConfig::maxFOV>("MaxFOV");

    using Drag = DragSceneConfig;
    // Here values pass through getters and setters instead, so a write from a script takes the
    // same path as one from C++.
    registry.Class<Drag>("Quarlow.DragSceneConfig")
        .Static<&Common::GetOwner<Drag>>("GetDragSceneConfig")
        .Method<&Drag::SetConfigChangedCallback>("SetConfigChangedCallback")
        .Property<&Drag::MinX, &Drag::SetMinX>("MinX")
        .Property<&Drag::MaxX, &Drag::SetMaxX>("MaxX")
        .Property<&Drag::MinY, &Drag::SetMinY>("MinY")
        .Property<&Drag::MaxY, &Drag::SetMaxY>("MaxY")
        .Property<&Drag::InertiaTime, &Drag::SetInertiaTime>("InertiaTime")
        .Property<&Drag::SpeedScaleX, &Drag::SetSpeedScaleX>("SpeedScaleX")
        .Property<&Drag::SpeedScaleY, &Drag::SetSpeedScaleY>("SpeedScaleY");
}

} // namespace

void BindNamedCameras(Registry& registry) {
    BindGlobalCameras(registry);
    BindSceneConfigs(registry);

    // These are given a getter and no setter.
    registry.Class("Quarlow.Layers")
        .StaticProperty<&Layers::ObstacleColliderLayerID>("ObstacleColliderLayerID")
        .StaticProperty<&Layers::SceneObjectClickLayerID>("SceneObjectClickLayerID")
        .StaticProperty<&Layers::YardCharacterLayerID>("YardCharacterLayerID")
        .StaticProperty<&Layers::FurnitureLayerID>("FurnitureLayerID")
        .StaticProperty<&Layers::InvisibleLayerID>("InvisibleLayerID")
        .StaticProperty<&Layers::NewDemoFighterLayerID>("NewDemoFighterLayerID");

    registry.Class("Quarlow.Common.Utility").Static<&Assets::ResourceLoader::IsEditorMode>("IsEditorMode");
}

} // namespace Quarlow

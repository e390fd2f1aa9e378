/*
 * Exposes UIManager and AutoRender to scripts under their script names. BindManager makes one
 * builder for the manager class and passes it through the Bind functions, grouped by subject, so
 * they all add to the same class. Many entries lead straight to UIManager. The adapters stand
 * where a script names a camera by string, gives coordinates as separate numbers, or takes back a
 * point or rectangle, which Numbers splits into its values. Resolution listeners are the one piece
 * of state kept here, so that a script can remove a listener by passing the same function again.
 */
#include "ui/manager/registration.h"

#include "app/cameras/global_cameras.h"
#include "core/events/listener_front_end.h"
#include "engine/graphics/camera.h"
#include "engine/scene/system/screen.h"
#include "engine/toolkit/canvas/canvas.h"
#include "engine/toolkit/layout/rect_transform.h"
#include "lua/numbers.h"
#include "lua/registry.h"
#include "ui/input/input_provider.h"
#include "ui/manager/auto_render.h"
#include "ui/manager/ui_manager.h"

#include <unordered_map>
#include <vector>

namespace Quarlow::UI {
namespace {

using Builder = Scripting::ClassBuilder<void>;
using Scripting::Numbers;

// Lets a script function be the key of an unordered map, by the hash it supplies itself. Two
// functions that compare equal must therefore hash alike, or a removal would miss its listener.
struct FunctionHash {
    std::size_t operator()(const LuaFunction& function) const noexcept { return function.Hash(); }
};

/// Scripts name a listener by its function; a function added more than once is connected each time, and a
/// removal takes the last of them.
struct ResolutionListeners : std::unordered_map<LuaFunction, std::vector<ScopedConnection>, FunctionHash> {};

// An empty function is ignored, so it never becomes a key. The stored ScopedConnection is what
// keeps the listener connected; dropping it from the map ends the connection.
void AddResolutionListener(const LuaFunction& listener) {
    if (listener) {
        Immortal<ResolutionListeners>()[listener].emplace_back(
            UIManager::OnSceneResolutionChanged().Connect(listener));
    }
}

// A function that was never added is passed over silently. After three additions of one function,
// three removals are needed before it stops being called.
void RemoveResolutionListener(const LuaFunction& listener) {
    auto& listeners = Immortal<ResolutionListeners>();
    if (const auto found = listeners.find(listener); found != listeners.end()) {
        // Taken out of the list before it disconnects, as the listener's release may run a script.
        const ScopedConnection last = std::move(found->second.back());
        found->second.pop_back();
        // No script has run yet, so the iterator is still valid. An emptied list goes at once,
        // which keeps back() above from meeting an empty one. The connection itself ends when the
        // local variable leaves this block, after the map is in order again.
        if (found->second.empty()) {
            listeners.erase(found);
        }
    }
}

// The getter is a template argument, so one body serves both root objects and each instance is
// still a plain function that can be bound by address. The root must exist by the time a script
// calls, as the result is dereferenced directly.
template <auto GetObject>
auto GetOffsetMax() {
    return Numbers(Engine::RectTransform::Of(*GetObject())->OffsetMax());
}

// Convert is a member function of Transform, called on the object's transform with the three
// numbers as one point. Both directions of conversion share this body. A null object gives the
// values of a default Vector3 instead of an error.
template <auto Convert>
auto ConvertPoint(Ref<SceneObject> object, float x, float y, float z) {
    return Numbers(object ? std::invoke(Convert, object->GetTransform(), Vector3{x, y, z}) : Vector3());
}

// When no camera has that name the script gets the values of a default Vector2, with no sign that
// the lookup failed. WorldToScreenRect below reports that case separately.
auto WorldToScreenPointInMargin(const std::string& srcCamera, float x, float y, float z) {
    const auto camera = GlobalCameras::GetCamera(srcCamera);
    return Numbers(camera ? UIManager::WorldToScreenPointInMargin(*camera, {x, y, z}) : Vector2());
}

// The first result tells whether the camera was found, and the numbers of the rectangle follow it,
// so a script can tell a missing camera from an empty rectangle. Pixels are computed in both
// forms; InFractions only decides whether they are converted afterwards.
template <bool InFractions>
auto WorldToScreenRect(const std::string& srcCamera, float x, float y, float z, float width, float height) {
    const auto camera = GlobalCameras::GetCamera(srcCamera);
    const Rect pixels = camera ? UIManager::WorldToScreenRect(*camera, {x, y, z}, {width, height}) : Rect();
    return std::tuple_cat(std::tuple(static_cast<bool>(camera)),
                          Numbers(InFractions ? UIManager::ToScreenFractions(pixels) : pixels));
}

/// The camera only has to exist.
auto ScreenToViewportPointInMargin(const std::string& srcCamera, float x, float y, float z) {
    return Numbers(GlobalCameras::GetCamera(srcCamera) ? UIManager::ScreenToViewportPointInMargin({x, y, z})
                                                       : Vector3());
}

void BindRoots(Builder& manager) {
    manager.StaticProperty<&UIManager::UIRoot>("UIRoot")
        .StaticProperty<&UIManager::UICamera>("UICamera")
        .Static<&UIManager::SetPixelPerfect>("SetPixelPerfect")
        .Static<&UIManager::SetSceneRT>("SetSceneRT")
        .Static<&UIManager::SetUIModalBackRT>("SetUIModalBackRT")
        .Static<&UIManager::SetUIModalBackActive>("SetUIModalBackActive")
        .StaticField<&UIManager::defaultAssetBundleName>("defaultAssetBundleName")
        .StaticField<&UIManager::defaultImageName>("defaultImageName")
        .Static("SetDefaultImageAsset", [](std::string assetBundleName, std::string imageName) {
            // Sets in one call the pair that scripts can also set one by one through the two
            // fields above. The strings arrive by value, so they can be moved into place.
            UIManager::defaultAssetBundleName = std::move(assetBundleName);
            UIManager::defaultImageName = std::move(imageName);
        });
}

// Entries whose result is a plain number or need no conversion are bound by address. The root
// scale goes through a lambda only to be split by Numbers. GetScreenHeight is the exception in
// origin: it asks the engine's Screen, not UIManager.
void BindScreen(Builder& manager) {
    manager.Static<&UIManager::GetCanvasScalerY>("GetCanvasScalerY")
        .Static("GetRootLocalScale", [] { return Numbers(UIManager::GetRootLocalScale()); })
        .Static<&UIManager::GetScreenEdgeHeightRatio>("GetScreenEdgeHeightRatio")
        .Static<&UIManager::GetScreenEdgeHeight>("GetScreenEdgeHeight")
        .Static<&UIManager::GetScreenEdgeWidth>("GetScreenEdgeWidth")
        .Static<&UIManager::GetScreenEdgeWidthRatio>("GetScreenEdgeWidthRatio")
        .Static<&UIManager::GetScreenWHRatio>("GetScreenWHRatio")
        .Static<&UIManager::GetIncludeFringeScreenWHRatio>("GetIncludeFringeScreenWHRatio")
        .Static<&Engine::Screen::Height>("GetScreenHeight")
        .Static<&UIManager::GetUISpecialShapedScreen>("GetUISpecialShapedScreen")
        .Static<&UIManager::SetPanelSpecialShapedScreen>("SetPanelSpecialShapedScreen")
        .Static<&GetOffsetMax<&UIManager::UIRoot>>("GetUiRootOffsetMax")
        .Static<&GetOffsetMax<&UIManager::UIRootPanel>>("GetUiRootPanelOffsetMax")
        .Static<&UIManager::SetLuaScreenPixelChangeDelegate>("SetLuaScreenPixelChangeDelegate")
        .Static<&AddResolutionListener>("AddOnSceneResolutionChanged")
        .Static<&RemoveResolutionListener>("RemoveOnSceneResolutionChanged");
}

// SetLayer is bound three times under one name: for an object, for a transform, and for a
// transform with a layer. The transform forms pass on the owner of the transform, and the forms
// without a layer leave its choice to UIManager.
void BindObjects(Builder& manager) {
    manager.Static<&UIManager::CreateEmpty>("CreateEmpty")
        .Static<&UIManager::CreateEmptyWithCanvasRenderer>("CreateEmptyWithCanvasRenderer")
        .Static("CreateEmptyWithCanvas",
                [](std::string name, Ref<SceneObject> parent) {
                    // The canvas is handed back along with the new object, so the script need not
                    // look it up.
                    const Ref<SceneObject> object = UIManager::CreateEmptyWithCanvas(std::move(name), parent);
                    return std::pair(object, object->GetComponent<Engine::Canvas>());
                })
        .Static<&UIManager::CreateGroup>("CreateGroup")
        .Static("SetLayer", [](Ref<SceneObject> ui) { UIManager::SetLayer(ui); })
        .Static("SetLayer", [](Transform& ui) { UIManager::SetLayer(ui.Owner()); })
        .Static("SetLayer", [](Transform& ui, int layer) { UIManager::SetLayer(ui.Owner(), layer); })
        .Static<&UIManager::SetImage>("SetImage")
        .Static<&UIManager::SetAnimatorAndParticleUseUnscaleTime>("SetAnimatorAndParticleUseUnscaleTime");
}

// WorldToScreenRect and WorldToScreenRect01 are one function instantiated twice, for pixels and
// for fractions of the screen. The lambdas gather x and y into a point on the way in and split
// points on the way out.
void BindCoordinates(Builder& manager) {
    manager.Static<&WorldToScreenPointInMargin>("WorldToScreenPointInMargin")
        .Static<&WorldToScreenRect<false>>("WorldToScreenRect")
        .Static<&WorldToScreenRect<true>>("WorldToScreenRect01")
        .Static<&ScreenToViewportPointInMargin>("ScreenToViewportPointInMargin")
        .Static("ScreenPointToLocalPointInRectangle",
                [](Ref<SceneObject> object, float x, float y) {
                    return Numbers(UIManager::ScreenPointToLocalPointInRectangle(object, {x, y}));
                })
        .Static("RectangleContainsScreenPoint",
                [](Ref<SceneObject> object, float x, float y) {
                    // Returned as it is, since a single truth value has nothing to split.
                    return UIManager::RectangleContainsScreenPoint(object, {x, y});
                })
        .Static<&ConvertPoint<&Transform::InverseTransformPoint>>("InverseTransformPoint")
        .Static<&ConvertPoint<&Transform::TransformPoint>>("TransformPoint")
        .Static<&UIManager::GetScreenSpaceRect>("GetScreenSpaceRect")
        .Static<&UIManager::GetScreenSpaceRect01>("GetScreenSpaceRect01")
        .Static(
            "GetLocalPointInUiRootPanel",
            [](Ref<SceneObject> object) { return Numbers(UIManager::GetLocalPointInUiRootPanel(object)); })
        .Static("GetLocalPointInScreenPos",
                [](Ref<SceneObject> object) { return Numbers(UIManager::GetLocalPointInScreenPos(object)); });
}

void BindTouches(Builder& manager) {
    using NoTarget =
        Common::GlobalListenerFrontEnd<&MirvEventSystem::InputProvider::NoTargetWindowGlobalEvent>;
    // NoTarget carries the event as a template argument, so only the builder and the script name
    // are passed here.
    Common::BindListeners<NoTarget>(manager, "NoTargetWindowGlobalClick");
    manager.Static<&UIManager::CancelTouch>("CancelTouch")
        .Static<&UIManager::SetSceneObjectFingerNum>("SetSceneObjectFingerNum")
        .Static<&UIManager::SetSceneObjectZoomEnable>("SetSceneObjectZoomEnable");
}

// Bound by address with no adapter between, so the signatures in UIManager are what scripts see;
// changing a parameter there changes the script interface too.
void BindWindows(Builder& manager) {
    manager.Static<&UIManager::InitLuaWindows>("InitLuaWindows")
        .Static<&UIManager::GetLuaWindow>("GetLuaWindow")
        .Static<&UIManager::CreateLuaWindow>("CreateLuaWindow")
        .Static<&UIManager::CopyLuaWindow>("CopyLuaWindow")
        .Static<&UIManager::ReplaceLuaParentWindow>("ReplaceLuaParentWindow")
        .Static<&UIManager::GetChild>("GetChild")
        .Static<&UIManager::GetChildLuaWindow>("GetChildLuaWindow")
        .Static<&UIManager::Destroy>("Destroy");
}

} // namespace

void BindManager(Scripting::Registry& registry) {
    Builder manager = registry.Class("Quarlow.UI.UIManager");
    BindRoots(manager);
    BindScreen(manager);
    BindObjects(manager);
    BindCoordinates(manager);
    BindTouches(manager);
    BindWindows(manager);

    // The two static entries find the group from any object inside it, while ReSort is called on
    // the component itself. Both ways of sorting at once do nothing on an unmarked group, so a
    // script calls AutoSort first.
    registry.Class<AutoRender>("Quarlow.AutoRender")
        .Static<&AutoRender::AutoSort>("AutoSort")
        .Static<&AutoRender::ResortImmediate>("ResortImmediate")
        .Method<&AutoRender::ReSort>("ReSort");
}

} // namespace Quarlow::UI

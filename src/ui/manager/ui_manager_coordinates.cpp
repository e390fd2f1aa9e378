/*
 * Converts between world space, screen pixels, fractions and the local space of UI rectangles.
 * Conversions for UI objects go through the root canvas's event camera, while those for a scene's
 * picture or the window panel compare the panel's size with the root's to allow for the bands.
 * Nothing is stored: camera and sizes are read at each call, so a result holds only for the layout
 * of that moment.
 */
#include "ui/manager/ui_manager.h"

#include "core/helpers/extension_methods.h"
#include "engine/graphics/camera.h"
#include "engine/scene/system/screen.h"
#include "engine/toolkit/canvas/canvas.h"
#include "engine/toolkit/layout/rect_transform.h"

namespace Quarlow::UI {
namespace {

using Common::ExtensionMethods::DividedBy;
using Engine::RectTransform;

/// Null for an overlay.
const Engine::Camera* CanvasCamera() {
    // Also null while there is no root canvas.
    const auto canvas = UIManager::RootCanvas();
    return canvas ? canvas->EventCamera().Get() : nullptr;
}

Ref<RectTransform> RectOf(Ref<SceneObject> object) {
    return object ? RectTransform::Of(*object) : nullptr;
}

Vector2 SizeOf(Ref<SceneObject> object) {
    // The object must exist and have a RectTransform.
    return RectOf(object)->Rect().Size();
}

/// Scales a viewport point about the viewport's centre.
Vector2 Stretch(Vector2 viewport, Vector2 factors) {
    // The second term keeps 0.5 where it is. With a factor of 0.75, 0 becomes 0.125 and 1 becomes
    // 0.875.
    return Scale(viewport, factors) + (Vector2{1, 1} - factors) * 0.5F;
}

} // namespace

Vector2 UIManager::WorldToScreenPoint(Vector3 world) {
    const Engine::Camera* camera = CanvasCamera();
    return (camera ? camera->WorldToScreenPoint(world) : world).Xy();
}

Vector2 UIManager::WorldToScreenPointInMargin(const Engine::Camera& srcCamera, Vector3 world) {
    // Only the height is squeezed; side margins do not move the picture. On a 1440 by 1080 screen
    // the root is 1440 units high and the panel 1080, a share of 0.75, so viewport height 0 lands
    // at 0.125 * 1080 = 135 pixels, the upper edge of the lower band.
    const Vector2 panelShare{1, SizeOf(UIRootPanel()).y / SizeOf(UIRoot()).y};
    return Scale(Stretch(srcCamera.WorldToViewportPoint(world).Xy(), panelShare), RootCanvas()->PixelSize());
}

Rect UIManager::WorldToScreenRect(const Engine::Camera& srcCamera, Vector3 corner, Vector2 size) {
    // Only these two opposite corners are projected, the first as the minimum.
    return Rect::FromMinMax(WorldToScreenPointInMargin(srcCamera, corner),
                            WorldToScreenPointInMargin(srcCamera, corner + ToVector3(size)));
}

Vector3 UIManager::ScreenToViewportPointInMargin(Vector3 screen) {
    // Here the factors are root over panel, on both axes, so side margins count too. In a 1440 by
    // 1080 window with bands, pixel height 135 is 0.125 of the screen and, stretched by 4/3,
    // becomes 0. Points on a band or margin fall outside 0 to 1.
    const Vector2 point = Stretch(DividedBy(screen.Xy(), RootCanvas()->PixelSize()),
                                  DividedBy(SizeOf(UIRoot()), SizeOf(UIRootPanel())));
    return {point.x, point.y, screen.z};
}

Vector2 UIManager::ScreenPointToLocalPointInRectangle(Ref<SceneObject> object, Vector2 screen) {
    const Ref<RectTransform> rect = RectOf(object ? object : UIRootPanel());
    // A failed conversion gives zero as well, so the result cannot be told from a real hit on the
    // local origin.
    return rect ? rect->ScreenPointToLocalPoint(screen, CanvasCamera()).value_or(Vector2()) : Vector2();
}

bool UIManager::RectangleContainsScreenPoint(Ref<SceneObject> object, Vector2 screen) {
    const Ref<RectTransform> rect = RectOf(object);
    return rect && rect->ContainsScreenPoint(screen, CanvasCamera());
}

Rect UIManager::GetScreenSpaceRect(const RectTransform& rect) {
    const std::array<Vector3, 4> corners = rect.WorldCorners();
    // Corners 0 and 2 lie opposite each other and are taken as minimum and maximum.
    return Rect::FromMinMax(WorldToScreenPoint(corners[0]), WorldToScreenPoint(corners[2]));
}

Rect UIManager::GetScreenSpaceRect01(const RectTransform& rect) {
    return ToScreenFractions(GetScreenSpaceRect(rect));
}

Rect UIManager::ToScreenFractions(const Rect& pixels) {
    const Vector2 screen = ToVector2(Engine::Screen::Size());
    return Rect::FromPositionSize(DividedBy(pixels.Min(), screen), DividedBy(pixels.Size(), screen));
}

Vector2 UIManager::GetLocalPointInScreenPos(Ref<SceneObject> object) {
    return object ? WorldToScreenPoint(object->GetTransform().Position()) : Vector2();
}

Vector2 UIManager::GetLocalPointInUiRootPanel(Ref<SceneObject> object) {
    // The test comes first because the zero that a null object gives would otherwise be converted
    // as pixel (0, 0), which need not be the panel's origin.
    return object ? ScreenPointToLocalPointInRectangle(UIRootPanel(), GetLocalPointInScreenPos(object))
                  : Vector2();
}

} // namespace Quarlow::UI

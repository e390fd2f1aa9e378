/*
 * Fits root canvases to the screen or to a camera's view, and finds which canvas in a nested chain
 * decides the camera and the sorting. `FitRoots` fits all indexed roots; enabling a root, or
 * changing its mode or camera, fits it at once. The outermost canvas supplies the camera, and
 * through it the pixel size, for all canvases below it. Enabling, disabling and destroying a
 * canvas keep `CanvasIndex` up to date.
 */
#include "engine/toolkit/canvas/canvas.h"

#include "engine/graphics/camera.h"
#include "engine/scene/declaration.h"
#include "engine/scene/system/screen.h"
#include "engine/toolkit/canvas/canvas_index.h"
#include "engine/toolkit/canvas/canvas_scaler.h"
#include "engine/toolkit/canvas/sorting_layers.h"
#include "engine/toolkit/layout/rect_transform.h"

namespace Engine {
namespace {

Signal<> beforeCanvases;

/// In world units, at that distance.
float ViewHeight(const Camera& camera, float distance) {
    // An orthographic size of 5 gives 10 at any distance. A field of view of 60 degrees at
    // distance 10 gives 2 * 10 * tan(30°), about 11.55.
    return 2 * (camera.orthographic ? camera.orthographicSize
                                    : distance * std::tan(camera.fieldOfView * kDegToRad / 2));
}

} // namespace

// "sortingLayer" and "sortingLayerId" both end up in `sortingLayerId`, one by name and one by
// number.
Description<Canvas> Canvas::Describe() {
    return Declare<Canvas, Component>("Engine.Canvas")
        .Field("renderMode", &Canvas::renderMode_)
        .Field("camera", &Canvas::worldCamera_)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Field("sortingLayer", &Canvas::SortingLayerName, &Canvas::SetSortingLayerName)
        .Field("sortingLayerId", &Canvas::sortingLayerId)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("pixelPerfect", &Canvas::pixelPerfect)
        .Field("overridePixelPerfect", &Canvas::overridePixelPerfect)
        .Requires<RectTransform>()
        .OnePerObject();
}

Signal<>& Canvas::BeforeCanvases() {
    return beforeCanvases;
}

void Canvas::FitRoots() {
    for (const Ref<Canvas> root : CanvasIndex::Roots()) {
        root->Fit();
    }
}

const Canvas& Canvas::Root() const {
    const Canvas* root = this;
    while (const Canvas* above = root->Above()) {
        root = above;
    }
    return *root;
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    renderMode_ = mode;
    FitIfRoot();
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    worldCamera_ = camera;
    FitIfRoot();
}

Ref<Camera> Canvas::EventCamera() const {
    const Canvas& root = Root();
    // The mode and camera of a nested canvas are ignored. A root in camera mode with no camera
    // gives null as well, and is then laid out like one on the screen.
    return root.renderMode_ == CanvasRenderMode::Camera ? root.worldCamera_.Get() : nullptr;
}

Vector2 Canvas::PixelSize() const {
    const Ref<Camera> camera = EventCamera();
    return ToVector2(camera ? Vector2Int{camera->PixelWidth(), camera->PixelHeight()} : Screen::Size());
}

std::string Canvas::SortingLayerName() const {
    return SortingLayers::Name(sortingLayerId);
}

void Canvas::SetSortingLayerName(const std::string& name) {
    sortingLayerId = SortingLayers::Id(name);
}

const Canvas& Canvas::SortingCanvas() const {
    const Canvas* sorting = this;
    // Stops at the nearest canvas, itself included, that overrides sorting, or else at the root.
    while (const Canvas* above = sorting->overrideSorting ? nullptr : sorting->Above()) {
        sorting = above;
    }
    return *sorting;
}

void Canvas::OnEnable() {
    CanvasIndex::Add(*this);
    FitIfRoot();
}

void Canvas::OnDisable() {
    CanvasIndex::Remove(*this);
}

void Canvas::OnDestroy() {
    CanvasIndex::Invalidate(); // A disabled one no longer hides its subtree.
}

const Canvas* Canvas::Above() const {
    const Ref<SceneObject> parent = Owner().Parent();
    // The search begins at the parent so that a canvas does not find itself. Inactive ones count,
    // so a nested canvas does not become a root while the one above it is disabled.
    return parent ? parent->GetComponentInParent<Canvas>(Inactive::Include).Get() : nullptr;
}

void Canvas::FitIfRoot() {
    // A disabled canvas is skipped here and catches up in `OnEnable`.
    if (IsActiveAndEnabled() && !Above()) {
        Fit();
    }
}

void Canvas::Fit() {
    const Camera* camera = EventCamera().Get();
    const Vector2 pixels = PixelSize();
    const Ref<CanvasScaler> scaler = Owner().GetComponent<CanvasScaler>();
    const Vector2 size = scaler && scaler->Enabled() ? scaler->CanvasSize(pixels) : pixels;
    // World units for one canvas unit. On a screen 1080 pixels high, a scaler that makes the
    // canvas 540 high gives 2; a camera that sees 10 units over a canvas 1000 high gives 0.01.
    const float scale = (camera ? ViewHeight(*camera, planeDistance) : pixels.y) / size.y;

    RectTransform& rect = *RectTransform::Of(Owner());
    const auto state = [&] {
        return std::tuple(camera ? camera->GetTransform().PoseVersion() : 0, rect.PoseVersion(), scale,
                          planeDistance);
    };
    // The scale depends on the height alone, so a screen that only grows wider is caught by
    // comparing the rectangle.
    if (state() == fitted_ && rect.Rect() == Rect::FromPositionSize(-size / 2, size)) {
        return;
    }
    // With the pivot in the middle, the positions set below are those of the canvas's centre.
    rect.SetPivot({0.5F, 0.5F});
    rect.Place({}, {}, {}, size);
    rect.SetLocalScale(Vector3::One() * scale);
    if (camera) {
        const Transform& eye = camera->GetTransform();
        rect.SetPosition(eye.Position() + eye.Forward() * planeDistance);
        rect.SetRotation(eye.Rotation());
    } else {
        // Puts the lower left corner at the origin, with one world unit to a pixel: 1920 by 1080
        // is centred on (960, 540).
        rect.SetPosition(ToVector3(pixels / 2));
        rect.SetRotation({});
    }
    // Taken again after the moves above, since they may change the rectangle's own pose version,
    // and the older state would then force another fit next time.
    fitted_ = state();
}

} // namespace Engine

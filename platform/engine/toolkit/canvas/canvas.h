#pragma once

#include "base/enum_names.h"
#include "base/math/rect.h"
#include "base/signal.h"
#include "engine/scene/scene_object.h"

#include <tuple>

namespace Engine {

class Camera;

enum class CanvasRenderMode { Overlay, Camera };

constexpr auto EnumNames(CanvasRenderMode) {
    return Enumerators<CanvasRenderMode::Overlay, CanvasRenderMode::Camera>();
}

/// Shows the graphics on and below its object, short of those of the canvases nested in it. Disabled, it
/// hides its whole subtree.
///
/// A root canvas has none above it, and keeps its rectangle over the whole screen: as an overlay with one
/// world unit to a pixel, or in front of a camera. Nested canvases use their root's mode and camera.
class Canvas final : public Component {
public:
    static Description<Canvas> Describe();

    /// Emitted after the late callbacks, and again whenever a camera renders. The toolkit's own listener fits
    /// the roots and rebuilds graphics. To render without that, move the signal away and back.
    static Signal<>& BeforeCanvases();
    /// Brings every root's rectangle up to date with the screen and its camera. Frames and hit tests do this.
    static void FitRoots();

    const Canvas& Root() const;

    void SetRenderMode(CanvasRenderMode mode);
    Ref<Camera> WorldCamera() const { return Root().worldCamera_; }
    void SetWorldCamera(Ref<Camera> camera);
    /// The camera to convert screen points with. Null for an overlay, which a canvas that lacks its camera is
    /// too.
    Ref<Camera> EventCamera() const;
    /// Of what that camera draws into, or else of the screen.
    Vector2 PixelSize() const;

    std::string SortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    /// The one whose layer and order hold for this one: the nearest that overrides sorting, or the root.
    const Canvas& SortingCanvas() const;

    bool overrideSorting = false;
    int sortingLayerId = 0;
    int sortingOrder = 0;
    /// From the camera, in world units.
    float planeDistance = 100;
    /// These two are only stored.
    bool pixelPerfect = false;
    bool overridePixelPerfect = false;

private:
    friend class CanvasIndex;
    friend class CanvasScaler;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override { FitIfRoot(); }

    const Canvas* Above() const;
    void FitIfRoot();
    void Fit();

    CanvasRenderMode renderMode_ = CanvasRenderMode::Overlay;
    Ref<Camera> worldCamera_;
    /// The pose versions of its camera and itself, its scale and its distance, when it was last fitted.
    std::tuple<std::uint32_t, std::uint32_t, float, float> fitted_;
    /// Where its own graphics stand in the `CanvasIndex`.
    std::vector<int> depths_;
    /// One for each of those.
    std::vector<Rect> boxes_;
};

} // namespace Engine

#pragma once

#include "base/math/rect.h"
#include "base/signal.h"
#include "core/vocabulary.h"
#include "lua/values.h"

#include <string>
#include <string_view>

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
class RenderTexture;
class Sprite;
} // namespace Engine

namespace Quarlow::UI {

/// Owns the roots of the user interface, fits them to the screen, and binds UI objects to their Lua windows.
/// Main thread only. Where a member takes a `Ref` to an object, null gives nothing, zero or false.
/// A window that cannot be made or placed is an error in the app log under "UIManager", and a receiver that
/// cannot be controlled a warning there; other failures raise to the caller.
///
/// The UI is laid out for 1920 by 1080 units. A wider screen adds units at the sides; a narrower one adds
/// black bands above and below. Side margins of the player's choice keep the window panel clear of a notch.
class UIManager {
public:
    static constexpr int kFitPixelWidth = 1920;
    static constexpr int kFitPixelHeight = 1080;
    static constexpr std::string_view kLogTag = "UIManager";

    /// Before Lua starts. `uiRoot` carries the root canvas and its scaler. `uiRootPanel`, the default
    /// parent of windows, is stretched across its width and centred in its height. The other two panels are
    /// raw images.
    static void Init(Ref<SceneObject> uiRoot, Ref<SceneObject> uiRootPanel, Ref<SceneObject> scenePanel,
                     Ref<SceneObject> uiModalBackPanel, Ref<Engine::Sprite> leftMarginSprite = {},
                     Ref<Engine::Sprite> rightMarginSprite = {});
    /// Last in every frame. It acts only when the screen has another size.
    static void UpdateUIPixelState();

    static Ref<SceneObject> UIRoot();
    static Ref<SceneObject> UIRootPanel();
    static Ref<Engine::Canvas> RootCanvas();
    static Ref<Engine::Camera> UICamera();
    static void SetPixelPerfect(bool flag);

    /// Only kept, for scripts.
    static inline std::string defaultAssetBundleName;
    static inline std::string defaultImageName;

    // The screen's shape.

    /// The scaler's reference height.
    static int GetCanvasScalerY();
    /// The root's scale, were there no bands.
    static Vector3 GetRootLocalScale();
    /// The share of the screen's height that both bands take.
    static float GetScreenEdgeHeightRatio();
    /// Of one band, in pixels.
    static float GetScreenEdgeHeight();
    /// Of one side margin, in canvas units.
    static float GetScreenEdgeWidth();
    /// The share of the screen's width that both margins take.
    static float GetScreenEdgeWidthRatio();
    /// Width over height of what lies within the bands and the margins.
    static float GetScreenWHRatio();
    /// The same within the bands only.
    static float GetIncludeFringeScreenWHRatio();
    /// The stored width of the margins, in per cent of the notch; by default 100 with a notch and 0 without.
    static int GetUISpecialShapedScreen();
    /// Applies such a percentage. It neither stores it nor tells the listeners.
    static void SetPanelSpecialShapedScreen(int pixelValue);

    /// After a change of the screen's size, and before the canvas follows it: the edge height ratio, the edge
    /// width ratio and the usable area's width over height.
    static Signal<float, float, float>& OnSceneResolutionChanged();
    /// Called whenever the bands have been laid out. Null removes it.
    static void SetLuaScreenPixelChangeDelegate(LuaFunction callback);

    // The panels behind the windows.

    static void SetSceneRT(Ref<Engine::RenderTexture> rt);
    /// Does nothing without a modal-back panel.
    static void SetUIModalBackRT(Ref<Engine::RenderTexture> rt);
    static void SetUIModalBackActive(bool active);

    // New objects. They are on the UI layer and fill their parent, which for null is the window panel.

    static SceneObject& CreateEmpty(std::string name, Ref<SceneObject> parent = {});
    static SceneObject& CreateEmptyWithCanvasRenderer(std::string name, Ref<SceneObject> parent = {});
    /// With a raycaster too.
    static SceneObject& CreateEmptyWithCanvas(std::string name, Ref<SceneObject> parent = {});
    /// A canvas on that sorting layer, with an `AutoRender` that orders whatever is put below it.
    static SceneObject& CreateGroup(std::string name, const std::string& sortingLayerName);

    /// The engine's layer "UI".
    static int Layer();
    /// For the object and its descendants.
    static void SetLayer(Ref<SceneObject> ui, int layer = Layer());
    /// Shows a cached sprite on the object's image, through its `ImageLoader`, which is added if need be.
    static void SetImage(Ref<SceneObject> ui, const std::string& assetBundleName,
                         const std::string& imageName);
    /// Keeps the animators and particle systems on and below it playing while the game's time stands still.
    static void SetAnimatorAndParticleUseUnscaleTime(Ref<SceneObject> object);

    // Coordinates. Screen points are pixels. Without a UI camera the canvas is an overlay, and so are world
    // units.

    static Vector2 WorldToScreenPoint(Vector3 world);
    /// For a scene camera, whose picture is shown between the bands.
    static Vector2 WorldToScreenPointInMargin(const Engine::Camera& srcCamera, Vector3 world);
    /// The same for the rectangle from `corner` to `corner + size`.
    static Rect WorldToScreenRect(const Engine::Camera& srcCamera, Vector3 corner, Vector2 size);
    /// In fractions of the window panel.
    static Vector3 ScreenToViewportPointInMargin(Vector3 screen);
    /// Null means the window panel.
    static Vector2 ScreenPointToLocalPointInRectangle(Ref<SceneObject> object, Vector2 screen);
    static bool RectangleContainsScreenPoint(Ref<SceneObject> object, Vector2 screen);
    static Rect GetScreenSpaceRect(const Engine::RectTransform& rect);
    static Rect GetScreenSpaceRect01(const Engine::RectTransform& rect);
    /// From pixels to fractions of the screen.
    static Rect ToScreenFractions(const Rect& pixels);
    /// Both give the object's position.
    static Vector2 GetLocalPointInScreenPos(Ref<SceneObject> object);
    static Vector2 GetLocalPointInUiRootPanel(Ref<SceneObject> object);

    // Touches.

    /// Drops the fingers that the object and its descendants hold.
    static void CancelTouch(Ref<SceneObject> object);
    /// These log a warning for an object without a touch receiver.
    static void SetSceneObjectFingerNum(Ref<SceneObject> object, int fingerNum);
    static void SetSceneObjectZoomEnable(Ref<SceneObject> object, bool flag);

    // Windows.

    /// Takes Lua classes by window type, each with a function `Create(object)`. A type that is known raises.
    static void InitLuaWindows(const LuaTable& luaWindows);
    /// The object's window table, which the first request has its type's `Create` make; an error there
    /// reaches the caller. Null for an unknown type, and while that very `Create` call is still running.
    static LuaTable GetLuaWindow(Ref<SceneObject> object);
    /// Instantiates a template, whose bundles stay loaded while the instance lives. Null `parent` means the
    /// window panel, here and for a copy. All three keep the local placement, and log what is missing.
    static LuaTable CreateLuaWindow(const std::string& assetBundleName, const std::string& assetName,
                                    Ref<SceneObject> parent = {});
    static LuaTable CopyLuaWindow(Ref<SceneObject> source, Ref<SceneObject> parent = {});
    static LuaTable ReplaceLuaParentWindow(Ref<SceneObject> cur, Ref<SceneObject> parent);
    /// The path is "a/b".
    static Ref<SceneObject> GetChild(Ref<SceneObject> ui, std::string_view path);
    static LuaTable GetChildLuaWindow(Ref<SceneObject> ui, std::string_view path);
    /// Drops the tree's fingers and listeners now, and destroys it at the end of the frame.
    static void Destroy(Ref<SceneObject> ui);

private:
    static void StartScreenAdaptation();
};

} // namespace Quarlow::UI

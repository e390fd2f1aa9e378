/*
 * Fits the UI to the screen by choosing the scaler's reference height, covering the surplus with
 * two black bands and narrowing the window panel by the side margins. StartScreenAdaptation builds
 * the four margin objects once per Init; after that UpdateUIPixelState reacts to new screen sizes
 * and SetPanelSpecialShapedScreen to a new margin percentage. All of them share one Adaptation.
 * The ratio getters work from the screen's size and not from the scaler, so they are right even
 * before the canvas has been refitted.
 */
#include "ui/manager/ui_manager.h"

#include "base/immortal.h"
#include "engine/scene/system/screen.h"
#include "engine/scene/system/stored_settings.h"
#include "engine/toolkit/canvas/canvas_scaler.h"
#include "engine/toolkit/canvas/ui_image.h"

namespace Quarlow::UI {
namespace {

using Engine::RectTransform;
using Engine::Screen;

constexpr float kWidth = UIManager::kFitPixelWidth;
constexpr float kHeight = UIManager::kFitPixelHeight;
/// The widest margins that a screen without a notch offers, in canvas units.
constexpr int kDefaultFringe = 100;

struct Adaptation {
    Vector2Int lastScreenSize;
    Ref<RectTransform> upMargin, downMargin, leftMargin, rightMargin;
    /// The notch, as measured at start-up, and the part of it that each margin takes now. Canvas units.
    int fringe = 0;
    // Between 0 and `fringe`.
    int curWidthFringe = 0;
    Signal<float, float, float> resolutionChanged;
    LuaFunction luaScreenPixelChange;
};

Adaptation& State() {
    return Immortal<Adaptation>();
}

int RoundUpToEven(int value) {
    return value % 2 != 0 ? value + 1 : value;
}

bool IsNarrow() {
    // The factor 9.0 makes this a floating-point division: 1440 by 1080 gives 12 and is narrow,
    // while 1920 by 1080 gives exactly 16 and is not.
    return Screen::Width() * 9.0 / Screen::Height() < 16.0;
}

float ScreenAspect() {
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

/// The canvas's height at which it is at least as wide as the reference.
int ReferenceHeight() {
    // The width test prevents a division by zero. 1440 by 1080 gives 1080 * 1920 / 1440 = 1440;
    // 2388 by 1668 gives 1341 after truncation, hence 1342.
    const bool grows = IsNarrow() && Screen::Width() > 0;
    return grows ? RoundUpToEven(Screen::Height() * UIManager::kFitPixelWidth / Screen::Width())
                 : UIManager::kFitPixelHeight;
}

/// On each side, in pixels.
int NotchWidth() {
    // Half of all that lies outside the safe area, whichever side it is on: a notch of 100 pixels
    // on one side alone counts as 50.
    return (Screen::Width() - FloorToInt(Screen::SafeArea().width + 0.000001)) / 2;
}

Ref<Engine::CanvasScaler> Scaler() {
    const Ref<SceneObject> root = UIManager::UIRoot();
    return root ? root->GetComponent<Engine::CanvasScaler>() : nullptr;
}

Ref<RectTransform> CreateMargin(std::string name) {
    const Ref<RectTransform> margin =
        RectTransform::Of(UIManager::CreateEmpty(std::move(name), UIManager::UIRoot()));
    margin->SetPivot({0, 0});
    return margin;
}

Ref<RectTransform> CreateBand(std::string name) {
    const Ref<RectTransform> band = CreateMargin(std::move(name));
    band->Owner().AddComponent<Engine::UIImage>().color = Color::Black();
    return band;
}

void FitScaler() {
    const auto height = static_cast<float>(ReferenceHeight());
    // Matching by height makes the canvas exactly as high as the reference, and its width follows
    // from the screen's shape. If the height is already right, the scaler is left alone, its match
    // included.
    if (const auto scaler = Scaler();
        scaler && std::abs(scaler->ReferenceResolution().y - height) >= 0.00001F) {
        scaler->SetReferenceResolution({kWidth, height});
        scaler->SetMatch(1);
    }
}

void UpdateVerticalMargin() {
    // Reads the scaler, so FitScaler has to come first after a change of size. A reference height
    // of 1440 gives bands of 180 units, 1342 gives 131 and so 132, and 1080 gives 0, which leaves
    // them without height.
    const auto band =
        static_cast<float>(RoundUpToEven((UIManager::GetCanvasScalerY() - UIManager::kFitPixelHeight) / 2));
    State().upMargin->Place({0, 1}, {1, 1}, {0, -band}, {0, 0});
    State().downMargin->Place({0, 0}, {1, 0}, {0, 0}, {0, band});
    // Called after both bands are placed, so the script finds the new layout.
    if (State().luaScreenPixelChange) {
        State().luaScreenPixelChange();
    }
}

} // namespace

void UIManager::StartScreenAdaptation() {
    Adaptation& state = State();
    // Those of an earlier start would no longer follow the screen.
    for (const auto margin : {state.leftMargin, state.rightMargin, state.upMargin, state.downMargin}) {
        if (margin) {
            Engine::DestroyImmediate(margin->OwnerRef());
        }
    }
    state.leftMargin = CreateMargin("leftMargin");
    state.rightMargin = CreateMargin("rightMargin");
    state.upMargin = CreateBand("upMargin");
    state.downMargin = CreateBand("downMargin");
    // Needs the bands, which it places, and must precede the notch measurement, which uses the
    // reference height it sets.
    UpdateUIPixelState();

    // Converts the notch to canvas units: on 3200 by 1440 with a safe width of 3040 it is 80
    // pixels, times 0.75 gives 60. This is measured here only, not at later size changes.
    const float unitsPerPixel = static_cast<float>(GetCanvasScalerY()) / static_cast<float>(Screen::Height());
    const int notch = FloorToInt(unitsPerPixel * static_cast<float>(NotchWidth()));
    state.fringe = notch != 0 ? notch : kDefaultFringe;
    // On a repeated start with an unchanged screen the call above returned early, and the new
    // bands have yet to be placed.
    UpdateVerticalMargin();
    SetPanelSpecialShapedScreen(GetUISpecialShapedScreen());
}

void UIManager::UpdateUIPixelState() {
    const Vector2Int size = Screen::Size();
    if (size == State().lastScreenSize || size.x <= 0 || !UIRoot()) {
        return;
    }
    if (Scaler()) {
        // Stored before the signal, so a listener that calls back in here returns at once. Without
        // a scaler nothing is stored, and each call lays out the bands again.
        State().lastScreenSize = size;
        State().resolutionChanged.Emit(GetScreenEdgeHeightRatio(), GetScreenEdgeWidthRatio(),
                                       GetScreenWHRatio());
        FitScaler();
    }
    UpdateVerticalMargin();
}

int UIManager::GetCanvasScalerY() {
    const auto scaler = Scaler();
    return scaler ? TruncateToInt(scaler->ReferenceResolution().y) : kFitPixelHeight;
}

Vector3 UIManager::GetRootLocalScale() {
    const Vector3 scale = UIRoot()->GetTransform().LocalScale();
    const auto scaler = Scaler();
    // Undoes the shrinking that the larger reference height brings: with 1440 the scale is
    // multiplied by 1440 / 1080.
    return IsNarrow() && scaler ? scale * (scaler->ReferenceResolution().y / kHeight) : scale;
}

float UIManager::GetScreenEdgeHeightRatio() {
    // For a reference height of 1440 this is 1 - 1080 / 1440 = 0.25.
    return 1 - kHeight / static_cast<float>(ReferenceHeight());
}

float UIManager::GetScreenEdgeHeight() {
    return GetScreenEdgeHeightRatio() * static_cast<float>(Screen::Height()) * 0.5F;
}

float UIManager::GetScreenEdgeWidth() {
    return static_cast<float>(State().curWidthFringe);
}

float UIManager::GetScreenEdgeWidthRatio() {
    // The divisor is the canvas's width in units. On 3200 by 1440 that is 2400, so two margins of
    // 60 take 0.05.
    return GetScreenEdgeWidth() * 2 / (IsNarrow() ? kWidth : ScreenAspect() * kHeight);
}

float UIManager::GetScreenWHRatio() {
    const float margins = 2 * GetScreenEdgeWidth();
    return IsNarrow() ? (kWidth - margins) / kHeight : ScreenAspect() - margins / kHeight;
}

float UIManager::GetIncludeFringeScreenWHRatio() {
    return IsNarrow() ? kWidth / kHeight : ScreenAspect();
}

int UIManager::GetUISpecialShapedScreen() {
    // Marks a missing setting; a stored -1 therefore counts as automatic too.
    constexpr int kAutomatic = -1;
    const int stored = Engine::StoredSettings::GetInt("UISpecialShapedScreen", kAutomatic);
    if (stored != kAutomatic) {
        return stored;
    }
    return NotchWidth() != 0 ? 100 : 0;
}

void UIManager::SetPanelSpecialShapedScreen(int pixelValue) {
    Adaptation& state = State();
    // Values beyond 0 to 100 are clamped here, as the stored setting is returned unchecked. Half
    // of a fringe of 60 gives margins of 30 units.
    const float share = static_cast<float>(std::clamp(pixelValue, 0, 100)) / 100;
    state.curWidthFringe = FloorToInt(share * static_cast<float>(state.fringe));

    const float width = GetScreenEdgeWidth();
    state.leftMargin->Place({0, 0}, {0, 1}, {0, 0}, {width, 0});
    state.rightMargin->Place({1, 0}, {1, 1}, {-width, 0}, {0, 0});
    if (const auto panel = RectTransform::Of(*UIRootPanel())) {
        // The panel is stretched horizontally, so its x delta is relative to the root's width,
        // while its y delta is its full height.
        panel->SetSizeDelta({-2 * width, kHeight});
    }
}

Signal<float, float, float>& UIManager::OnSceneResolutionChanged() {
    return State().resolutionChanged;
}

void UIManager::SetLuaScreenPixelChangeDelegate(LuaFunction callback) {
    State().luaScreenPixelChange = std::move(callback);
}

} // namespace Quarlow::UI

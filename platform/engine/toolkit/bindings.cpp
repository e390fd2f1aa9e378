/*
 * Gives scripts access to the toolkit's layout, canvas, image and text classes and its key codes.
 * `BindToolkit` is the entry point and passes one registry through the helpers. Fields are bound
 * to the data member itself, properties to accessor functions. The quoted names are what scripts
 * use, so changing one breaks the scripts that use it, while a C++ member can be renamed freely if
 * its binding follows.
 */
#include "engine/graphics/camera.h"
#include "engine/toolkit/canvas/canvas.h"
#include "engine/toolkit/canvas/raw_image.h"
#include "engine/toolkit/canvas/ui_image.h"
#include "engine/toolkit/input/key_code.h"
#include "engine/toolkit/registration.h"
#include "engine/toolkit/text/text.h"
#include "lua/registry.h"

namespace Engine {
namespace {

// `rect` has a getter alone, because it is a result: scripts change it through the anchors,
// offsets, pivot and size.
void BindLayout(Scripting::Registry& registry) {
    registry.Class<RectTransform>("Engine.RectTransform")
        .Property<&RectTransform::AnchorMin, &RectTransform::SetAnchorMin>("anchorMin")
        .Property<&RectTransform::AnchorMax, &RectTransform::SetAnchorMax>("anchorMax")
        .Property<&RectTransform::Pivot, &RectTransform::SetPivot>("pivot")
        .Property<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>("anchoredPosition")
        .Property<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>("sizeDelta")
        .Property<&RectTransform::OffsetMin, &RectTransform::SetOffsetMin>("offsetMin")
        .Property<&RectTransform::OffsetMax, &RectTransform::SetOffsetMax>("offsetMax")
        .Property<&RectTransform::Rect>("rect");

    // `sortingLayerId` and `sortingLayerName` are two views of one value, since the name's setter
    // stores only the id. `worldCamera` is bound without its setter, so scripts can read it but
    // not assign it.
    registry.Class<Canvas>("Engine.Canvas")
        .Field<&Canvas::overrideSorting>("overrideSorting")
        .Field<&Canvas::sortingLayerId>("sortingLayerId")
        .Property<&Canvas::SortingLayerName, &Canvas::SetSortingLayerName>("sortingLayerName")
        .Field<&Canvas::sortingOrder>("sortingOrder")
        .Field<&Canvas::pixelPerfect>("pixelPerfect")
        .Property<&Canvas::WorldCamera>("worldCamera");
}

// A write to a bound field such as `color` or `sprite` runs no setter, so anything that must react
// has to notice the new value by itself. `fillAmount`, `text` and `fontSize` do go through their
// setters.
void BindCanvasGraphics(Scripting::Registry& registry) {
    registry.Class<Graphic>("Engine.Graphic")
        .Field<&Graphic::color>("color")
        .Field<&Graphic::raycastTarget>("raycastTarget")
        .Field<&Graphic::material>("material")
        .Property<&Graphic::Tint>("tint")
        .Method<&Graphic::CrossFadeColor>("CrossFadeColor")
        .Method<&Graphic::CrossFadeAlpha>("CrossFadeAlpha");

    registry.Class<RawImage>("Engine.RawImage")
        .Field<&RawImage::texture>("texture")
        .Field<&RawImage::uvRect>("uvRect");

    registry.Class<UIImage>("Engine.UIImage")
        .Field<&UIImage::sprite>("sprite")
        .Field<&UIImage::overrideSprite>("overrideSprite")
        .Property<&UIImage::FillAmount, &UIImage::SetFillAmount>("fillAmount");

    registry.Class<TextGraphic>("Engine.TextGraphic")
        .Property<&TextGraphic::GetText, &TextGraphic::SetText>("text")
        .Property<&TextGraphic::FontSize, &TextGraphic::SetFontSize>("fontSize");
}

} // namespace

void BindToolkit(Scripting::Registry& registry) {
    registry.Enum<KeyCode>("Engine.KeyCode");
    BindLayout(registry);
    BindCanvasGraphics(registry);
}

} // namespace Engine

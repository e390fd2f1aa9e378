/*
 * Draws bars by sizing rectangles: the image gets the owner's full size, the mask the same height
 * but a width scaled by the value. A value set on the pair is clamped, stored and pushed to its
 * child, which clamps it again and lays itself out. The pair pushes both stored values again late
 * in each frame, so a value set directly on a child is overwritten there.
 */
#include "ui/widgets/two_value_progress_bar.h"

#include "engine/scene/declaration.h"

namespace Quarlow::UI::UIWrap {
namespace {

void PlaceAtLowerLeft(Ref<Engine::RectTransform> part, Vector2 size) {
    // A part or bar that is not assigned is skipped, so either may be left out.
    if (part) {
        part->Place({}, {}, {}, size);
    }
}

void Show(Ref<TwoValueProgressBarChild> bar, float value) {
    if (bar) {
        bar->SetValue(value);
    }
}

} // namespace

Description<TwoValueProgressBarChild> TwoValueProgressBarChild::Describe() {
    return Engine::Declare<TwoValueProgressBarChild, Component>("Quarlow.UI.UIWrap.TwoValueProgressBarChild")
        .Field("mask", &TwoValueProgressBarChild::mask)
        .Field("image", &TwoValueProgressBarChild::image)
        .Field("value", &TwoValueProgressBarChild::value_)
        .Requires<Engine::RectTransform>();
}

void TwoValueProgressBarChild::SetValue(float value) {
    value_ = Clamp01(value);
    Refresh();
}

void TwoValueProgressBarChild::Refresh() {
    const Vector2 size = Engine::RectTransform::Of(Owner())->Rect().Size();
    PlaceAtLowerLeft(image, size);
    // For an owner of 200 by 20 and a value of 0.25 the mask becomes 50 by 20.
    PlaceAtLowerLeft(mask, {size.x * value_, size.y});
}

Description<TwoValueProgressBar> TwoValueProgressBar::Describe() {
    return Engine::Declare<TwoValueProgressBar, Component>("Quarlow.UI.UIWrap.TwoValueProgressBar")
        .Field("first", &TwoValueProgressBar::first)
        .Field("second", &TwoValueProgressBar::second)
        .Field("firstValue", &TwoValueProgressBar::firstValue_)
        .Field("secondValue", &TwoValueProgressBar::secondValue_);
}

void TwoValueProgressBar::SetFirstValue(float value) {
    firstValue_ = Clamp01(value);
    Show(first, firstValue_);
}

void TwoValueProgressBar::SetSecondValue(float value) {
    secondValue_ = Clamp01(value);
    Show(second, secondValue_);
}

void TwoValueProgressBar::ShowBoth() {
    Show(first, firstValue_);
    Show(second, secondValue_);
}

} // namespace Quarlow::UI::UIWrap

/*
 * Shows a fraction as the width of a filling image, whose full size is noted at the start and
 * scaled late in every frame.
 */
#include "ui/widgets/progress_bar.h"

#include "engine/scene/declaration.h"

namespace Quarlow {

Description<ProgressBar> ProgressBar::Describe() {
    return Engine::Declare<ProgressBar, Component>("Quarlow.ProgressBar")
        .Field("progress", &ProgressBar::progress)
        .Field("bar", &ProgressBar::bar)
        .Field("size", &ProgressBar::size);
}

void ProgressBar::OnStart() {
    Owner().GetComponent<Engine::UIImage>()->sprite = progress;
    const auto barImage = SceneObject::Find("__bar")->GetComponent<Engine::UIImage>();
    barImage->sprite = bar;
    barRect_ = barImage->GetRectTransform();
    fullBarSize_ = barRect_->SizeDelta();
}

void ProgressBar::OnLateFrame() {
    size = Clamp01(size);
    if (barRect_) {
        // Scales the noted size, not the current one, so shrinking does not add up: 0.5 of 400
        // stays 200.
        barRect_->SetSizeDelta({size * fullBarSize_.x, fullBarSize_.y});
    }
}

} // namespace Quarlow

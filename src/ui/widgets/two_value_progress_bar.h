#pragma once

#include "core/vocabulary.h"
#include "engine/toolkit/layout/rect_transform.h"

namespace Quarlow::UI::UIWrap {

/// One bar: a picture as large as its own rectangle, of which a mask shows the left part.
class TwoValueProgressBarChild : public Component {
public:
    static Description<TwoValueProgressBarChild> Describe();

    /// Kept within 0 to 1.
    float GetValue() const { return value_; }
    void SetValue(float value);
    void Refresh();

    Ref<Engine::RectTransform> mask;
    Ref<Engine::RectTransform> image;

private:
    float value_ = 0;
};

/// Two overlaid bars, such as a value and its preview. They are laid out again late in every frame, and so
/// follow an animation or a new size.
class TwoValueProgressBar : public Component {
public:
    static Description<TwoValueProgressBar> Describe();

    /// The setters keep them within 0 to 1.
    float GetFirstValue() const { return firstValue_; }
    void SetFirstValue(float value);
    float GetSecondValue() const { return secondValue_; }
    void SetSecondValue(float value);

    Ref<TwoValueProgressBarChild> first;
    Ref<TwoValueProgressBarChild> second;

private:
    void OnStart() override { ShowBoth(); }
    void OnLateFrame() override { ShowBoth(); }
    void ShowBoth();

    float firstValue_ = 0;
    float secondValue_ = 0;
};

} // namespace Quarlow::UI::UIWrap

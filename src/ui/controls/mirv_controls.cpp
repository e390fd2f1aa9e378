/*
 * Builds each UI element from the same few helpers: CreateUIElementRoot makes a named root of the
 * default size, and CreateElement adds a single component to it. The button and the toggle go
 * further, with children or images, a label and shared state colours. Each public function returns
 * its new root, and nothing is kept between calls. Only the button and the toggle read their
 * `resources`.
 */
#include "ui/controls/mirv_controls.h"

#include "engine/toolkit/layout/rect_transform.h"
#include "ui/content/ui_effect_loader_behaviour.h"
#include "ui/content/ui_mesh.h"
#include "ui/content/ui_model.h"
#include "ui/figures/live2d_loader_behaviour.h"
#include "ui/widgets/currency_text.h"
#include "ui/widgets/mirv_button.h"
#include "ui/widgets/mirv_toggle.h"

namespace Quarlow::UI::MirvControls {
namespace {

using Engine::ImageType;
using Engine::RectTransform;
using Engine::UIImage;

constexpr float kWidth = 160;
constexpr float kThickHeight = 30;
// Both sides of a toggle's squares come from this, while the roots take kThickHeight.
constexpr float kThinHeight = 20;
constexpr Color kDefaultSelectableColor = Color::White();
constexpr Color kTextColor = ToColor(Color32{50, 50, 50});

SceneObject& CreateUIElementRoot(std::string name) {
    SceneObject& root = SceneObject::Create(std::move(name), Engine::TypeOf<RectTransform>());
    RectTransform::Of(root)->SetSizeDelta({kWidth, kThickHeight});
    return root;
}

template <class Element>
SceneObject& CreateElement(std::string name) {
    SceneObject& root = CreateUIElementRoot(std::move(name));
    root.AddComponent<Element>();
    return root;
}

// The child takes its parent's layer once, at creation. A later change of the parent's layer must
// be carried down by whoever makes it.
SceneObject& CreateUIObject(std::string name, SceneObject& parent) {
    SceneObject& child = SceneObject::CreateChild(parent, std::move(name), &Engine::TypeOf<RectTransform>());
    child.SetLayer(parent.Layer());
    return child;
}

UIImage& AddImage(SceneObject& object, Ref<Engine::Sprite> sprite, ImageType type) {
    UIImage& image = object.AddComponent<UIImage>();
    image.sprite = sprite;
    image.type = type;
    image.color = kDefaultSelectableColor;
    return image;
}

/// It shows the name of its parent, and fills it but for the offsets.
Engine::Text& CreateLabel(std::string name, SceneObject& parent, Vector2 offsetMin = {},
                          Vector2 offsetMax = {}) {
    SceneObject& object = CreateUIObject(std::move(name), parent);
    RectTransform::Of(object)->Place({0, 0}, {1, 1}, offsetMin, offsetMax);
    Engine::Text& text = object.AddComponent<Engine::Text>();
    // The name is read once, here, so a button made as "MirvButton" shows that word, and renaming
    // the root later leaves the text as it was.
    text.SetText(parent.Name());
    text.color = kTextColor;
    return text;
}

// `center` is measured from the anchor. Both anchors are the same point, so the square keeps its
// 20 units however large the parent is. With center {10, -10}, half is {10, 10} and the offsets
// become {0, -20} and {20, 0}.
SceneObject& CreateSquare(std::string name, SceneObject& parent, Vector2 anchor, Vector2 center) {
    SceneObject& square = CreateUIObject(std::move(name), parent);
    const Vector2 half = Vector2::One() * kThinHeight / 2;
    RectTransform::Of(square)->Place(anchor, anchor, center - half, center + half);
    return square;
}

// Changes a copy of the widget's colours and sets it back whole, so the colours not named here
// keep the widget's own values. The greys darken from highlighted (about 225 of 255) through
// pressed (178) to disabled (about 133).
void SetDefaultColorTransitionValues(UIWrap::StatefulWidget& widget) {
    UIWrap::SelectionColors colors = widget.Colors();
    colors.highlightedColor = {0.882F, 0.882F, 0.882F};
    colors.pressedColor = {0.698F, 0.698F, 0.698F};
    colors.disabledColor = {0.521F, 0.521F, 0.521F};
    widget.SetColors(colors);
}

} // namespace

SceneObject& MirvControls::CreateMirvButton(const Resources& resources) {
    SceneObject& root = CreateUIElementRoot("MirvButton");
    CreateLabel("Text", root).SetAlignment(Engine::TextAlignment::MiddleCenter);
    AddImage(root, resources.standard, ImageType::Sliced);
    SetDefaultColorTransitionValues(root.AddComponent<UIWrap::MirvButton>());
    return root;
}

SceneObject& MirvControls::CreateMirvToggle(const Resources& resources) {
    SceneObject& root = CreateUIElementRoot("MirvToggle");
    SceneObject& background = CreateSquare("Background", root, {0, 1}, {10, -10});
    // The anchor is the middle of the background and the offsets run from -10 to 10, so the
    // checkmark covers the background exactly.
    SceneObject& checkmark = CreateSquare("Checkmark", background, {0.5F, 0.5F}, {0, 0});
    // The background ends 20 units from the left, so an inset of 23 leaves a gap of 3. In a root
    // of 160 by 30 the label gets 160 - 23 - 5 = 132 by 30 - 1 - 2 = 27 units.
    CreateLabel("Label", root, {23, 1}, {-5, -2});

    auto& toggle = root.AddComponent<UIWrap::MirvToggle>();
    toggle.SetIsOn(true);
    toggle.graphic = AddImage(checkmark, resources.checkmark, ImageType::Simple);
    toggle.SetTargetGraphic(AddImage(background, resources.standard, ImageType::Sliced));
    SetDefaultColorTransitionValues(toggle);
    return root;
}

SceneObject& MirvControls::CreateEffect(const Resources& /*resources*/) {
    return CreateElement<UIEffectLoaderBehaviour>("Effect");
}

SceneObject& MirvControls::CreateLive2D(const Resources& /*resources*/) {
    return CreateElement<Live2D::Live2DLoaderBehaviour>("Live2D");
}

SceneObject& MirvControls::CreateModel(const Resources& /*resources*/) {
    return CreateElement<UIModelLoaderBehaviour>("Model");
}

SceneObject& MirvControls::CreateMesh(const Resources& /*resources*/) {
    return CreateElement<UIMeshLoaderBehaviour>("Mesh");
}

SceneObject& MirvControls::CreateCurrencyText(const Resources& /*resources*/) {
    return CreateElement<UIWrap::CurrencyText>("CurrencyText");
}

SceneObject& MirvControls::CreateCurrencyRichText(const Resources& /*resources*/) {
    return CreateElement<UIWrap::CurrencyRichText>("CurrencyRichText");
}

} // namespace Quarlow::UI::MirvControls

/*
 * Keeps a text's layout as a cache that is built on first use and dropped when the geometry is
 * outdated. Link lookup and character colours go through that layout, so they build it when
 * needed. Colours set by hand are held beside it and go when it goes, because their indices count
 * its characters.
 */
#include "engine/toolkit/text/text.h"

#include "base/errors.h"
#include "engine/scene/declaration.h"

namespace Engine {

Description<TextGraphic> TextGraphic::Describe() {
    return Declare<TextGraphic, Graphic>("Engine.TextGraphic")
        .Field("text", &TextGraphic::GetText, &TextGraphic::SetText)
        .Field("font", &TextGraphic::Font, &TextGraphic::SetFont)
        .Field("fontSize", &TextGraphic::FontSize, &TextGraphic::SetFontSize)
        .Field("lineSpacing", &TextGraphic::LineSpacing, &TextGraphic::SetLineSpacing)
        .Field("alignment", &TextGraphic::Alignment, &TextGraphic::SetAlignment)
        .Field("wrap", &TextGraphic::Wraps, &TextGraphic::SetWraps)
        .Field("markup", &TextGraphic::UsesMarkup, &TextGraphic::SetUsesMarkup);
}

const TextLayout& TextGraphic::Layout() const {
    if (!layout_) {
        TextSettings settings{.area = GetRectTransform().Rect(),
                              .fontSize = static_cast<float>(fontSize_),
                              .lineSpacing = lineSpacing_,
                              .alignment = alignment_,
                              .wrap = wraps_,
                              .markup = usesMarkup_ ? markup_ : Markup::None};
        // Without a font the defaults of TextSettings stand: half the font size per column, and a
        // line height of 1.
        if (font_) {
            settings.columnWidth = font_->columnWidth;
            settings.lineHeight = font_->lineHeight;
        }
        layout_ = TextLayout::Of(text_, settings);
    }
    return *layout_;
}

// Ends the life of references that Layout() returned. The version rises even if the next layout
// turns out the same.
void TextGraphic::OnGeometryOutdated() {
    layout_.reset();
    ++layoutVersion_;
}

Description<Text> Text::Describe() {
    return Declare<Text, TextGraphic>("Engine.Text");
}

Description<RichText> RichText::Describe() {
    return Declare<RichText, TextGraphic>("Engine.RichText");
}

// A ray that misses the rectangle's plane and a point on no link both give -1.
int RichText::LinkAt(Vector2 screenPoint, const Camera* camera) const {
    const std::optional<Vector2> point = GetRectTransform().ScreenPointToLocalPoint(screenPoint, camera);
    return point ? Layout().LinkAt(*point) : -1;
}

// A colour set by hand wins over the tag's, and the tag's over the graphic's. The first lookup
// checks the index even when nothing was recoloured.
Color32 RichText::CharacterColor(int index) const {
    const Color32 own = At(Layout().characters, index).color.value_or(ToColor32(color));
    return recolored_.empty() ? own : At(recolored_, index).value_or(own);
}

void RichText::SetCharacterColor(int index, Color32 value) {
    // New entries are absent, so the other characters keep their own colours. Later calls find the
    // size already right until the layout is dropped.
    recolored_.resize(Layout().characters.size());
    At(recolored_, index) = value;
}

void RichText::OnGeometryOutdated() {
    TextGraphic::OnGeometryOutdated();
    recolored_.clear();
}

} // namespace Engine

#pragma once

#include "engine/scene/content/font.h"
#include "engine/toolkit/canvas/graphic.h"
#include "engine/toolkit/text/text_layout.h"

namespace Engine {

/// What the two kinds of text share. They are laid out but not drawn, since fonts have no glyphs. Setting an
/// equal value does not rebuild.
class TextGraphic : public Graphic {
public:
    static Description<TextGraphic> Describe();

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Change(text_, std::move(text)); }
    /// Without one it has the metrics of a default `Font`.
    AssetRef<Engine::Font> Font() const { return font_; }
    void SetFont(AssetRef<Engine::Font> font) { Change(font_, std::move(font)); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { Change(fontSize_, size); }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float factor) { Change(lineSpacing_, factor); }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { Change(alignment_, alignment); }
    bool Wraps() const { return wraps_; }
    void SetWraps(bool wraps) { Change(wraps_, wraps); }
    bool UsesMarkup() const { return usesMarkup_; }
    void SetUsesMarkup(bool uses) { Change(usesMarkup_, uses); }

    /// In local space, and always of the present text and rectangle, active or not. The reference holds until
    /// either changes.
    const TextLayout& Layout() const;
    Vector2 PreferredSize() const { return Layout().preferredSize; }
    /// Changes whenever the layout does.
    std::uint32_t LayoutVersion() const { return layoutVersion_; }

protected:
    explicit TextGraphic(Markup markup) : markup_(markup) {}

    void OnGeometryOutdated() override;

private:
    template <class Value>
    void Change(Value& field, Value value) {
        if (field != value) {
            field = std::move(value);
            MarkForRebuild();
        }
    }

    Markup markup_;
    std::string text_;
    AssetRef<Engine::Font> font_;
    int fontSize_ = 14;
    float lineSpacing_ = 1;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    bool wraps_ = true;
    bool usesMarkup_ = true;
    std::uint32_t layoutVersion_ = 0;
    mutable std::optional<TextLayout> layout_;
};

/// A text with style tags, but no links.
class Text : public TextGraphic {
public:
    static Description<Text> Describe();

    Text() : TextGraphic(Markup::Styles) {}
};

/// A text with links, whose characters can be recoloured one by one.
class RichText : public TextGraphic {
public:
    static Description<RichText> Describe();

    RichText() : TextGraphic(Markup::StylesAndLinks) {}

    /// The index in `Layout().links` of the link under the point, or -1.
    int LinkAt(Vector2 screenPoint, const Camera* camera) const;

    /// Both take an index into `Layout().characters`, and raise `IndexOutOfRange`. A colour that was set
    /// lasts as long as the layout; otherwise it is that of the character's tag, or of the graphic.
    Color32 CharacterColor(int index) const;
    void SetCharacterColor(int index, Color32 value);

protected:
    void OnGeometryOutdated() override;

private:
    /// By character, or empty.
    std::vector<std::optional<Color32>> recolored_;
};

} // namespace Engine

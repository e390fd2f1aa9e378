#pragma once

#include "base/enum_names.h"
#include "base/math/rect.h"
#include "engine/toolkit/text/markup.h"

namespace Engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

constexpr auto EnumNames(TextAlignment) {
    using enum TextAlignment;
    return Base::Enumerators<UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                             LowerLeft, LowerCenter, LowerRight>();
}

struct TextSettings {
    /// The text may overflow it, but for wrapping.
    Base::Rect area;
    float fontSize = 14;
    /// The two metrics of `Font`.
    float columnWidth = 0.5F;
    float lineHeight = 1;
    /// A factor on the distance from each line to the next.
    float lineSpacing = 1;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;
    Markup markup = Markup::None;
};

struct TextCharacter : StyledCharacter {
    /// As wide as its advance and as high as its line.
    Base::Rect box;
    /// False for blanks and control characters.
    bool visible = false;
};

struct TextLine {
    /// Among `TextLayout::characters`. The blanks or the line feed at which it ends belong to it.
    int firstCharacter = 0;
    int characterCount = 0;
    /// Without the blanks at its end.
    float width = 0;
    float height = 0;
};

/// A text broken into lines. A line ends at a line feed, or before it would overflow: after a blank or a
/// hyphen, or on either side of a wide character, and failing those in mid-word. Punctuation gets no special
/// treatment.
struct TextLayout {
    static TextLayout Of(std::string_view text, const TextSettings& settings);

    /// The link with a character whose box holds the point, or -1.
    int LinkAt(Base::Vector2 point) const;

    /// Those that are shown, without the tags.
    std::vector<TextCharacter> characters;
    /// At least one, also for an empty text.
    std::vector<TextLine> lines;
    std::vector<TextLink> links;
    /// The width that needs no wrapping, and the height of the lines as they are wrapped.
    Base::Vector2 preferredSize;
};

} // namespace Engine

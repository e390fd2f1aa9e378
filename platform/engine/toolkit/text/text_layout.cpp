/*
 * Lays out text in steps that build on each other: markup is parsed, each character gets its
 * advance as the width of its box, lines are broken by those widths, and only then are the boxes
 * placed in the area. Lines are first broken at line feeds alone, which gives the preferred width,
 * and broken again if that is too wide for the area and wrapping is on. The height is known after
 * the last breaking, and vertical alignment needs it.
 */
#include "engine/toolkit/text/text_layout.h"

#include "base/text.h"

#include <utf8proc.h>

#include <algorithm>
#include <span>

namespace Engine {
namespace {

using namespace Base;
using Characters = std::span<const TextCharacter>;

/// Lets a line fit that overflows only by rounding.
constexpr float kSlack = 0.001F;
constexpr int kTabColumns = 4;
constexpr char32_t kIdeographicSpace = 0x3000;
constexpr char32_t kZeroWidthSpace = 0x200B;
constexpr char32_t kNoBreakSpace = 0xA0;

// Widths are in columns: 2 for a wide character, 0 for a combining mark. A tab has a fixed width
// and does not advance to a tab stop.
int Columns(char32_t code) {
    return code == U'\t' ? kTabColumns : utf8proc_charwidth(static_cast<utf8proc_int32_t>(code));
}

/// A blank may hang over the end of its line.
bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\r' || code == U'\n' || code == kIdeographicSpace ||
           code == kZeroWidthSpace;
}

// There is no break before a blank, so a run of blanks stays with the line it ends, nor before a
// character of no width, so a combining mark stays with its base.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsBlank(after) || Columns(after) == 0 || before == kNoBreakSpace || after == kNoBreakSpace) {
        return false;
    }
    return IsBlank(before) || before == U'-' || Columns(before) == 2 || Columns(after) == 2;
}

/// How many of the characters the first line takes; at least one.
std::size_t FirstLineLength(Characters characters, float maxWidth) {
    float width = 0;
    // Zero means that no break was found, since a break always has a character before it.
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const TextCharacter& character = characters[i];
        if (character.code == U'\n') {
            return i + 1;
        }
        if (i > 0 && MayBreakBetween(characters[i - 1].code, character.code)) {
            lastBreak = i;
        }
        width += character.box.width;
        // With characters 1 wide and a limit of 2, "ab cd" passes the limit at the blank, which
        // may hang, and again at 'c', so the line is "ab " with 3 characters. "abcd" has no break
        // and is cut after "ab". The test on i keeps a character wider than the limit from giving
        // an empty line, on which BreakLines would never advance.
        if (i > 0 && width > maxWidth + kSlack && character.box.width > 0 && !IsBlank(character.code)) {
            return lastBreak > 0 ? lastBreak : i;
        }
    }
    return characters.size();
}

TextLine Measure(Characters characters, const TextSettings& settings) {
    TextLine line{.characterCount = static_cast<int>(characters.size())};
    float pen = 0;
    float size = characters.empty() ? settings.fontSize : 0;
    for (const TextCharacter& character : characters) {
        pen += character.box.width;
        size = std::max(size, character.size);
        // The width is taken up to the last character that is not blank, so "a b " counts 3 of its
        // 4 columns. Blanks at the start or in between do count.
        if (!IsBlank(character.code)) {
            line.width = pen;
        }
    }
    line.height = size * settings.lineHeight;
    return line;
}

std::vector<TextLine> BreakLines(Characters characters, float maxWidth, const TextSettings& settings) {
    std::vector<TextLine> lines;
    const auto add = [&](std::size_t first, std::size_t count) {
        TextLine& line = lines.emplace_back(Measure(characters.subspan(first, count), settings));
        line.firstCharacter = static_cast<int>(first);
    };
    for (std::size_t first = 0; first < characters.size();) {
        const std::size_t count = FirstLineLength(characters.subspan(first), maxWidth);
        add(first, count);
        first += count;
    }
    // A line feed at the end opens one more, empty line: "a\n" has two. The empty text gets one
    // too, which HeightOf and the search for the widest line rely on.
    if (characters.empty() || characters.back().code == U'\n') {
        add(characters.size(), 0);
    }
    return lines;
}

// The factor applies to each line but the last: three lines of height 10 at a spacing of 1.5 take
// 15 + 15 + 10 = 40.
float HeightOf(const std::vector<TextLine>& lines, float lineSpacing) {
    float height = lines.back().height;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        height += lines[i].height * lineSpacing;
    }
    return height;
}

void PlaceCharacters(TextLayout& layout, const TextSettings& settings) {
    // This relies on the order of TextAlignment, three columns to a row: MiddleRight is 5, so
    // column 2 and row 1, which gives the fractions 1 and 0.5.
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    const float fromLeft = static_cast<float>(column) / 2;
    const float fromTop = static_cast<float>(row) / 2;
    const Rect& area = settings.area;

    // The y axis points up. With an upper edge at 100, an area 100 high and a text 40 high, the
    // middle row starts at 100 - 60 * 0.5 = 70. A text higher than the area makes the difference
    // negative and overflows by the same fractions.
    float top = area.YMax() - (area.height - layout.preferredSize.y) * fromTop;
    for (const TextLine& line : layout.lines) {
        // As the line's width leaves out the blanks at its end, they hang past the right edge in a
        // right-aligned text.
        float pen = area.x + (area.width - line.width) * fromLeft;
        for (TextCharacter& character :
             std::span(layout.characters).subspan(line.firstCharacter, line.characterCount)) {
            character.box = {pen, top - line.height, character.box.width, line.height};
            pen += character.box.width;
        }
        top -= line.height * settings.lineSpacing;
    }
}

} // namespace

TextLayout TextLayout::Of(std::string_view text, const TextSettings& settings) {
    StyledText styled = ParseMarkup(DecodeUtf8(text), settings.fontSize, settings.markup);

    TextLayout layout;
    layout.links = std::move(styled.links);
    layout.characters.reserve(styled.characters.size());
    for (const StyledCharacter& character : styled.characters) {
        // At size 14 and a column width of 0.5, a letter advances by 7, a wide character by 14 and
        // a tab by 28.
        const float advance =
            static_cast<float>(Columns(character.code)) * settings.columnWidth * character.size;
        const bool visible =
            character.code > U' ' && character.code != kNoBreakSpace && !IsBlank(character.code);
        layout.characters.push_back({character, {.width = advance}, visible});
    }

    // Without a limit only line feeds end a line. Breaking reads the widths and leaves the boxes
    // alone, so it can be repeated.
    layout.lines = BreakLines(layout.characters, kInfinity, settings);
    layout.preferredSize.x = std::ranges::max(layout.lines, {}, &TextLine::width).width;
    if (settings.wrap && layout.preferredSize.x > settings.area.width) {
        layout.lines = BreakLines(layout.characters, settings.area.width, settings);
    }
    layout.preferredSize.y = HeightOf(layout.lines, settings.lineSpacing);
    PlaceCharacters(layout, settings);
    return layout;
}

// Testing the boxes of single characters makes a link that wraps answer on each of its lines, but
// not in the space beside them. A link without characters is never found.
int TextLayout::LinkAt(Vector2 point) const {
    const auto found = std::ranges::find_if(links, [&](const TextLink& link) {
        return std::ranges::any_of(
            std::span(characters).subspan(link.firstCharacter, link.characterCount),
            [&](const TextCharacter& character) { return character.box.Contains(point); });
    });
    return found == links.end() ? -1 : static_cast<int>(found - links.begin());
}

} // namespace Engine

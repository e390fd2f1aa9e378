/*
 * Splits marked-up text into the characters to show, each with its size and colour, and the links
 * among them. One pass over the source either consumes a tag, which changes the current style, or
 * emits a character with the style on top of the two stacks. Tags that are not recognised go out
 * as ordinary characters.
 */
#include "engine/toolkit/text/markup.h"

#include "base/parse.h"
#include "base/text.h"

namespace Engine {
namespace {

using namespace Base;

class MarkupParser {
public:
    MarkupParser(float fontSize, Markup markup) : markup_(markup), sizes_{fontSize} {}

    StyledText Parse(std::u32string_view source) {
        text_.characters.reserve(source.size());
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (source[i] == U'<' && markup_ != Markup::None) {
                // Stopping at a second '<' leaves the first as text: in "a<b<i>" the search from
                // the first '<' finds the other, so "a<b" is shown and only "<i>" is consumed.
                const std::size_t end = source.find_first_of(U"<>", i + 1);
                if (end != source.npos && source[end] == U'>' &&
                    ApplyTag(EncodeUtf8(source.substr(i + 1, end - i - 1)))) {
                    // The loop's increment then steps past the '>'.
                    i = end;
                    continue;
                }
            }
            text_.characters.push_back({source[i], static_cast<int>(i), sizes_.back(), colors_.back()});
            // Only the last link grows, so opening another link ends the one before it.
            if (inLink_) {
                ++text_.links.back().characterCount;
            }
        }
        return std::move(text_);
    }

private:
    /// False for a tag that is no markup.
    bool ApplyTag(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string name = ToLower(tag.substr(0, equals));
        if (equals != tag.npos) {
            return Open(name, Trim(tag.substr(equals + 1), "\"'"));
        }
        return name.starts_with('/') ? Close(name.substr(1)) : IsEmphasis(name);
    }

    /// These change only how glyphs look.
    static bool IsEmphasis(std::string_view name) { return name == "b" || name == "i" || name == "u"; }
    bool IsLink(std::string_view name) const { return name == "link" && markup_ == Markup::StylesAndLinks; }

    bool Open(std::string_view name, std::string_view value) {
        // A value that does not parse, or a size that is not above zero, falls through to the last
        // branch, and the tag is shown. An absent size compares as not greater.
        if (const auto color = name == "color" ? TryParseHtmlColor(value) : std::nullopt) {
            colors_.emplace_back(ToColor32(*color));
        } else if (const auto size = name == "size" ? TryParse<float>(value) : std::nullopt; size > 0.0F) {
            sizes_.push_back(*size);
        } else if (IsLink(name)) {
            text_.links.push_back({std::string(value), static_cast<int>(text_.characters.size())});
            inLink_ = true;
        } else {
            return false;
        }
        return true;
    }

    // Size and colour have stacks of their own, so their tags may close in either order. A closing
    // tag with nothing open is consumed without effect, as the bottom entry must stay for back()
    // to be valid.
    bool Close(std::string_view name) {
        const auto leave = [](auto& stack) {
            if (stack.size() > 1) {
                stack.pop_back();
            }
        };
        if (name == "color") {
            leave(colors_);
        } else if (name == "size") {
            leave(sizes_);
        } else if (IsLink(name)) {
            inLink_ = false;
        } else {
            return IsEmphasis(name);
        }
        return true;
    }

    Markup markup_;
    /// The first entry of each stack is the text's own style.
    std::vector<float> sizes_;
    // The absent colour at the bottom lets the reader of the text fill in its own.
    std::vector<std::optional<Color32>> colors_{std::nullopt};
    bool inLink_ = false;
    StyledText text_;
};

} // namespace

StyledText ParseMarkup(std::u32string_view source, float fontSize, Markup markup) {
    return MarkupParser(fontSize, markup).Parse(source);
}

} // namespace Engine

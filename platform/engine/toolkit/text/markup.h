#pragma once

#include "base/math/color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Which tags count as markup. Any other, and a malformed one, is shown as it stands.
enum class Markup { None, Styles, StylesAndLinks };

struct StyledCharacter {
    char32_t code = 0;
    /// Its place among the characters of the source, tags included.
    int sourceIndex = 0;
    float size = 0;
    /// Absent outside every colour tag.
    std::optional<Base::Color32> color;
};

struct TextLink {
    std::string id;
    /// Among the characters that are shown.
    int firstCharacter = 0;
    int characterCount = 0;
};

struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<TextLink> links;
};

/// docs/content/ui.md lists the tags. One that is never closed holds to the end of the text.
StyledText ParseMarkup(std::u32string_view source, float fontSize, Markup markup);

} // namespace Engine

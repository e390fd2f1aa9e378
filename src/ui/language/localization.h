#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <array>
#include <vector>

namespace Engine {
class Font;
class RichText;
class Text;
} // namespace Engine

namespace Quarlow {

class LanguageAsset;

/// A language's two fonts for plain texts: the main one, and that for the full character set. Either may be
/// missing.
using LanguageFonts = std::array<Ref<Engine::Font>, 2>;

/// On the root of a window template: which of its texts show which entries of the language. An element may be
/// missing; one that has no key raises `IndexOutOfRange`.
class Localization final : public Component {
public:
    static Description<Localization> Describe();

    /// An element whose key the language lacks keeps its text.
    void SetLanguageTexts(const LanguageAsset& languageAsset);
    /// For the listed elements only. A missing font replaces nothing.
    void SetFont(const LanguageFonts& fonts, Ref<Engine::Font> tmpFontAsset);

    std::vector<int> textKeys;
    std::vector<Ref<Engine::Text>> texts;
    std::vector<int> textMeshProKeys;
    std::vector<Ref<Engine::RichText>> textMeshPros;
};

} // namespace Quarlow

/*
 * Puts a language's texts and fonts into the elements that a window template lists. Plain and rich
 * texts have separate lists, and their fonts are chosen separately.
 */
#include "ui/language/localization.h"

#include "engine/scene/declaration.h"
#include "engine/toolkit/text/text.h"
#include "ui/language/language_asset.h"

namespace Quarlow {
namespace {

template <class Element>
void Translate(const std::vector<Ref<Element>>& elements, const std::vector<int>& keys,
               const LanguageAsset& language) {
    // Element i goes with key i: with keys 7 and 9, the second element shows entry 9. The key is
    // read only for an element that exists, and surplus keys are ignored.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (const TextData* entry = elements[i] ? language.contentDic.Find(At(keys, i)) : nullptr) {
            elements[i]->SetText(entry->text);
        }
    }
}

} // namespace

Description<Localization> Localization::Describe() {
    return Engine::Declare<Localization, Component>("Quarlow.Localization")
        .Field("textKeys", &Localization::textKeys)
        .Field("texts", &Localization::texts)
        .Field("textMeshProKeys", &Localization::textMeshProKeys)
        .Field("textMeshPros", &Localization::textMeshPros);
}

void Localization::SetLanguageTexts(const LanguageAsset& languageAsset) {
    Translate(texts, textKeys, languageAsset);
    Translate(textMeshPros, textMeshProKeys, languageAsset);
}

void Localization::SetFont(const LanguageFonts& fonts, Ref<Engine::Font> tmpFontAsset) {
    for (const Ref<Engine::Text> text : texts) {
        if (!text || !text->Font()) {
            continue;
        }
        // The font in use picks the slot: a name ending in "GBKjf" takes font 1, any other font 0.
        // A replacement for slot 1 needs that ending as well, or the next switch would give the
        // text font 0.
        if (const Ref<Engine::Font> font = fonts[text->Font()->Name().ends_with("GBKjf") ? 1 : 0]) {
            text->SetFont(font);
        }
    }
    for (const Ref<Engine::RichText> text : textMeshPros) {
        if (text && tmpFontAsset) {
            text->SetFont(tmpFontAsset);
        }
    }
}

} // namespace Quarlow

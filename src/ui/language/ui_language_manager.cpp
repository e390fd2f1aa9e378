#include "ui/language/ui_language_manager.h"

#include "assets/loader/resource_loader.h"
#include "base/immortal.h"
#include "engine/scene/scene_object.h"
#include "engine/toolkit/text/text.h"
#include "ui/language/language_asset.h"
#include "ui/language/localization.h"

#include <unordered_map>

namespace Quarlow {
namespace {

using Assets::ResourceLoader;
using Engine::Font;
using Engine::TextGraphic;

struct Language {
    bool init = false;
    Ref<LanguageAsset> asset;
    LanguageFonts fonts;
    Ref<Font> tmpFontAsset;
};

Language language;

/// What the texts of templates had before their font was replaced. A template outlasts a change of language
/// while one of its windows is open, and the next language knows only the authored fonts by name.
struct AuthoredFonts : std::unordered_map<Ref<TextGraphic>, AssetRef<Font>> {
    /// How many were left when those of unloaded templates were last let go.
    std::size_t kept = 0;
};

void RestoreAuthoredFonts() {
    for (const auto& [text, font] : std::exchange(Immortal<AuthoredFonts>(), {})) {
        if (text) {
            text->SetFont(font);
        }
    }
}

/// Only once they have doubled since the last time, so that opening a window costs its own texts, however
/// many the loaded templates hold.
void ForgetUnloadedTemplates() {
    AuthoredFonts& fonts = Immortal<AuthoredFonts>();
    if (fonts.size() >= 2 * fonts.kept) {
        std::erase_if(fonts, [](const auto& entry) { return !entry.first; });
        fonts.kept = fonts.size();
    }
}

/// False when the text has another font, or the replacement is missing.
bool ReplaceFont(TextGraphic& text, std::string_view name, Ref<Font> replacement) {
    if (!replacement || !text.Font() || text.Font()->Name() != name) {
        return false;
    }
    if (text.Owner().IsTemplate()) {
        Immortal<AuthoredFonts>().try_emplace(text, text.Font());
    }
    text.SetFont(replacement);
    return true;
}

/// The handle is kept for good: windows that are open go on using a former language's fonts.
template <class T>
Ref<T> LoadForGood(const std::string& assetBundleName, const std::string& assetName) {
    return ResourceLoader::LoadAssetSync<T>(assetBundleName, assetName).asset;
}

} // namespace

void UILanguageManager::SetLauguageRegionFlag(std::string_view regionFlag) {
    ResourceLoader::SetRegionFlag(regionFlag);
}

void UILanguageManager::SetLanguageAsset(const std::string& assetBundleName, const std::string& assetName,
                                         const std::vector<std::string>& fontAssetBundleName,
                                         const std::vector<std::string>& fontAssetName) {
    constexpr std::size_t kRichTextFont = 2;
    CheckIndex(kRichTextFont, std::min(fontAssetBundleName.size(), fontAssetName.size()));
    const auto loadFont = [&](std::size_t i) {
        return LoadForGood<Font>(fontAssetBundleName[i], fontAssetName[i]);
    };
    language.asset = LoadForGood<LanguageAsset>(assetBundleName, assetName);
    language.tmpFontAsset = loadFont(kRichTextFont);
    language.fonts = {loadFont(0), loadFont(1)};
    language.init = true;
    RestoreAuthoredFonts();
}

bool UILanguageManager::IsInit() {
    return language.init;
}

void UILanguageManager::SetLanguage(Localization& localization) {
    if (language.asset) {
        localization.SetLanguageTexts(*language.asset);
    }
}

void UILanguageManager::SetFont(SceneObject& object) {
    ForgetUnloadedTemplates();
    for (const Ref<Engine::Text> text : object.GetComponentsInChildren<Engine::Text>(Inactive::Include)) {
        if (!ReplaceFont(*text, "fzzzh", language.fonts[0])) {
            ReplaceFont(*text, "fzzzhGBKjf", language.fonts[1]);
        }
    }
    for (const auto text : object.GetComponentsInChildren<Engine::RichText>(Inactive::Include)) {
        ReplaceFont(*text, "fzzzhArt", language.tmpFontAsset);
    }
}

} // namespace Quarlow

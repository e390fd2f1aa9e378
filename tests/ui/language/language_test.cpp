/*
 * Opens one inline shop window under different languages and checks which texts and fonts its
 * children end up showing. The window's Localization pairs keys with child texts, a language asset
 * gives each key its wording, and the replacement fonts come from the "fonts" bundle under the
 * names handed to the Lua helper `choose`. SetUp registers the bundles and that helper, Open
 * creates a window, and Shown flattens the window to one string. A language has to be chosen
 * before the window opens, because a window that is already open keeps what it shows.
 */
#include "base/format.h"
#include "engine/scene/content/inline_content.h"
#include "engine/scene/content/instantiate.h"
#include "engine/toolkit/text/text.h"
#include "ui/language/language_asset.h"
#include "ui/language/localization.h"
#include "ui/language/ui_language_manager.h"
#include "ui/ui_test.h"

namespace Quarlow {
namespace {

// Keys and texts pair up by position: 9 goes with no text, 1 with Title and 404 with Body. No
// language here has key 404, so Body keeps its wording while its font still changes. Other's font
// differs from Title's in case alone, and neither it nor the Localization on that child changes
// anything in the expectations below.
constexpr const char* kShop = R"({
    "components": {"Engine.RectTransform": {}, "Quarlow.Localization": {
        "textKeys": [9, 1, 404], "texts": [null, "Title", "Body"],
        "textMeshProKeys": [7], "textMeshPros": ["Art"]}},
    "children": [
        {"name": "Title", "components": {"Engine.Text": {"text": "title", "font": "fzzzh"}}},
        {"name": "Body", "active": false, "components": {"Engine.Text": {"text": "body", "font": "fzzzhGBKjf"}}},
        {"name": "Art", "components": {"Engine.RichText": {"text": "art", "font": "fzzzhArt"}}},
        {"name": "Other", "components": {"Engine.Text": {"text": "other", "font": "Fzzzh"},
                                         "Quarlow.Localization": {"textKeys": [1], "texts": ["."]}}},
        {"name": "Bare", "components": {"Engine.Text": {"text": "bare"}}}]})";

// Key 7 is listed twice and its later entry wins, so "stale" must not appear in a window; `one` is
// the text of key 1 and `seven` that of key 7. Format turns the doubled braces into single ones.
std::string Language(std::string_view one, std::string_view seven) {
    return Format(R"({{"$type": "Quarlow.LanguageAsset", "ContentDicKeyList": [7, 1, 7],
                       "ContentDicTextList": ["stale", "{0}", "{1}"], "ContentDicPathList": ["", "", ""]}})",
                  one, seven);
}

class LanguageTest : public Testing::UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        RegisterWindowTypes();
        StartLoader({{"shop",
                      {{"shop.template.json", kShop},
                       {"fzzzh.font.json", "{}"},
                       {"Fzzzh.font.json", "{}"},
                       {"fzzzhGBKjf.font.json", "{}"},
                       {"fzzzhArt.font.json", "{}"}}},
                     {"fonts", {{"a.font.json", "{}"}, {"b.font.json", "{}"}, {"c.font.json", "{}"}}},
                     {"lang", {{"texts.asset.json", Language("Shop", "Sale")}}},
                     {"fr_lang", {{"texts.asset.json", Language("Boutique", "Soldes")}}}});
        RunLua(R"(
            Language = Quarlow.UILanguageManager
            function choose(asset, ...) Language.SetLanguageAsset("lang", asset, {"fonts", "fonts", "fonts"}, {...}) end)");
    }

    Ref<SceneObject> Open() {
        return RunLua<Ref<SceneObject>>("return UI.CreateLuaWindow('shop', 'shop').object");
    }

    /// "text/font" for each of its texts.
    static std::string Shown(Ref<SceneObject> window) {
        std::string shown;
        // Inactive children have to be included, since Body is authored inactive. A text without a
        // font ends in a bare slash.
        for (const auto text : window->GetComponentsInChildren<Engine::TextGraphic>(Inactive::Include)) {
            shown += Format("{0}/{1} ", text->GetText(), text->Font() ? text->Font()->Name() : "");
        }
        return shown;
    }

    static constexpr const char* kAuthored = "title/fzzzh body/fzzzhGBKjf art/fzzzhArt other/Fzzzh bare/ ";
};

TEST_F(LanguageTest, AWindowOpensInTheChosenLanguageAndKeepsIt) {
    const Ref<SceneObject> before = Open();
    RunLua("choose('texts', 'a', 'b', 'c')");
    const Ref<SceneObject> english = Open();
    Step(3);
    // With the flag "fr", the bundle name "lang" leads to "fr_lang", hence "Boutique". The font
    // names are rotated as well, so a font left over from the English choice would show up.
    RunLua("Language.SetLauguageRegionFlag('fr') choose('texts', 'b', 'c', 'a')");
    const Ref<SceneObject> french = Open();

    EXPECT_EQ(Shown(before), kAuthored);
    EXPECT_EQ(Shown(english), "Shop/a body/b Sale/c other/Fzzzh bare/ ");
    EXPECT_EQ(Shown(french), "Boutique/b body/c Soldes/a other/Fzzzh bare/ ");
}

TEST_F(LanguageTest, WhatIsNotFoundReplacesNothing) {
    // Three font bundles with two names raise an error, and the manager must not count as
    // initialised afterwards.
    RunLua("assert(not pcall(choose, 'texts', 'a', 'b'))");
    EXPECT_FALSE(UILanguageManager::IsInit());

    // The second choice replaces the first as a whole. Its asset and two of its fonts are missing,
    // so Title returns to "title/fzzzh" rather than staying "Shop/a", and only Body's font, b, is
    // found.
    RunLua("choose('texts', 'a', 'b', 'c') choose('missing', 'missing', 'b', 'missing')");
    appLog.TakeErrors();
    EXPECT_TRUE(UILanguageManager::IsInit());
    EXPECT_EQ(Shown(Open()), "title/fzzzh body/b art/fzzzhArt other/Fzzzh bare/ ");
}

TEST_F(LanguageTest, ALocalizationSetsTheFontsOfWhatItListsAndNeedsAKeyForEach) {
    const Ref<SceneObject> window = Open();
    const Ref<Localization> localization = window->GetComponent<Localization>();
    const AssetRef<Engine::Font> font = Engine::MakeAsset<Engine::Font>();
    font->SetName("new");
    // The list is matched to the font a text was authored with, not to the text's position: the
    // null in the first place leaves Title's fzzzh, and the second place replaces Body's
    // fzzzhGBKjf. The last argument is for the rich texts.
    localization->SetFont({nullptr, font}, font);
    EXPECT_EQ(Shown(window), "title/fzzzh body/new art/new other/Fzzzh bare/ ");

    // Two keys now face three texts, which must throw even with an empty language.
    localization->textKeys.pop_back();
    EXPECT_THROW(localization->SetLanguageTexts(*Engine::MakeAsset<LanguageAsset>()), IndexOutOfRange);
}

TEST_F(LanguageTest, ACopyOfALanguageHasItsPresentEntries) {
    const AssetRef<LanguageAsset> language = Engine::ReadAsset<LanguageAsset>(Language("one", "seven"));
    // This entry exists only in the dictionary, not in the lists the asset was read from, so a
    // copy made from those lists would lose it. Key 7 keeps its first place among the keys
    // although its second text won.
    language->contentDic.Set(2, {.path = "shop", .text = "two"});
    const AssetRef<LanguageAsset> copy = Engine::Instantiate(*language);
    EXPECT_EQ(copy->contentDic.Keys(), (std::vector{7, 1, 2}));
    EXPECT_EQ(copy->contentDic.At(2).path + copy->contentDic.At(2).text, "shoptwo");
}

} // namespace
} // namespace Quarlow

/*
 * Saves a language's keyed texts as three parallel lists, and rebuilds the map from them after
 * loading. The lists are filled only at a save or a load, so changes belong in `contentDic`.
 */
#include "ui/language/language_asset.h"

#include "engine/scene/declaration.h"

namespace Quarlow {

Description<LanguageAsset> LanguageAsset::Describe() {
    return Engine::Declare<LanguageAsset, Asset>("Quarlow.LanguageAsset")
        .Field("ContentDicKeyList", &LanguageAsset::savedKeys_)
        .Field("ContentDicTextList", &LanguageAsset::savedTexts_)
        .Field("ContentDicPathList", &LanguageAsset::savedPaths_)
        .BeforeSave(&LanguageAsset::OnBeforeSerialize)
        .AfterLoad(&LanguageAsset::OnAfterDeserialize);
}

void LanguageAsset::OnBeforeSerialize() {
    // Without clearing, a second save would append every entry again.
    savedKeys_.clear();
    savedTexts_.clear();
    savedPaths_.clear();
    for (const auto& [key, data] : contentDic) {
        savedKeys_.push_back(key);
        savedTexts_.push_back(data.text);
        savedPaths_.push_back(data.path);
    }
}

void LanguageAsset::OnAfterDeserialize() {
    contentDic.Clear();
    for (std::size_t i = 0; i < savedKeys_.size(); ++i) {
        // Both lists must be as long as the keys, since `At` raises past the end.
        contentDic.Set(savedKeys_[i], {.path = At(savedPaths_, i), .text = At(savedTexts_, i)});
    }
}

} // namespace Quarlow

#pragma once

#include "core/vocabulary.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quarlow {

class Localization;

/// The language and the fonts that the scripts chose. The UI manager applies them to each window template
/// before it makes a window, so open windows keep what they have. Main thread only.
/// Fewer than three fonts raise `IndexOutOfRange` to the caller; an asset that does not load is an error in
/// the app log under "Assets", and leaves the texts as they are.
class UILanguageManager {
public:
    /// Later loads prefer the bundle "<flag>_<name>". Scripts call it by this spelling.
    static void SetLauguageRegionFlag(std::string_view regionFlag);

    /// The two lists name the fonts that replace "fzzzh", "fzzzhGBKjf" and "fzzzhArt"; a shorter one raises
    /// `IndexOutOfRange` and changes nothing. What is not found replaces nothing from now on. What is found
    /// stays loaded for the rest of the run.
    static void SetLanguageAsset(const std::string& assetBundleName, const std::string& assetName,
                                 const std::vector<std::string>& fontAssetBundleName,
                                 const std::vector<std::string>& fontAssetName);
    /// Whether a language was chosen, found or not.
    static bool IsInit();

    static void SetLanguage(Localization& localization);
    /// Replaces the three authored fonts on the object and below it, inactive parts included.
    static void SetFont(SceneObject& object);
};

} // namespace Quarlow

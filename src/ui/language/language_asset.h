#pragma once

#include "base/ordered_map.h"
#include "core/vocabulary.h"
#include "engine/scene/asset.h"

#include <string>
#include <vector>

namespace Quarlow {

struct TextData {
    /// Where the text is used. Only translators read it.
    std::string path;
    std::string text;
};

/// The texts of one language, by key.
class LanguageAsset final : public Asset {
public:
    static Description<LanguageAsset> Describe();

    OrderedMap<int, TextData> contentDic;

private:
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    /// The saved form of `contentDic`: element i of each list is one entry.
    std::vector<int> savedKeys_;
    std::vector<std::string> savedTexts_;
    std::vector<std::string> savedPaths_;
};

} // namespace Quarlow

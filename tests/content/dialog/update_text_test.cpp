/*
 * Holds the text tables of three languages against the English one. Each table is viewed as a flat
 * array of string views, so a text added to the interface is covered without being named here.
 */
#include "content/dialog/update_text.h"

#include <gtest/gtest.h>

#include <bit>

namespace Quarlow::G7::Update {
namespace {

using Texts = std::array<std::string_view, sizeof(IUpdateText) / sizeof(std::string_view)>;

std::string PlaceholdersOf(std::string_view text) {
    std::string placeholders;
    // Copies each brace group whole, so "{0} of {1}" yields "{0}{1}" and order counts. Without a
    // closing brace, npos + 1 wraps to 0 and the huge count takes the rest of the text.
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        placeholders += text.substr(open, text.find('}', open) + 1 - open);
    }
    return placeholders;
}

TEST(UpdateTextTest, EveryLanguageHasEveryTextWithTheSamePlaceholders) {
    const auto english = std::bit_cast<Texts>(UpdateText_en);
    for (const IUpdateText& table : {UpdateText_jp, UpdateText_kr, UpdateText_zh_Hans}) {
        const auto texts = std::bit_cast<Texts>(table);
        for (std::size_t index = 0; index < texts.size(); ++index) {
            EXPECT_FALSE(texts[index].empty() || english[index].empty()) << index;
            EXPECT_EQ(PlaceholdersOf(texts[index]), PlaceholdersOf(english[index])) << english[index];
        }
    }
}

} // namespace
} // namespace Quarlow::G7::Update

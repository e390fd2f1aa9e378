/*
 * Rewrites a text's source with line feeds added or removed at chosen layout characters, copying
 * the stretches in between unchanged.
 */
#include "ui/manager/line_feeds.h"

#include "base/text.h"
#include "core/vocabulary.h"
#include "engine/toolkit/text/text.h"

#include <algorithm>

namespace Quarlow::UI {

void ToggleLineFeeds(Engine::TextGraphic& text, const std::set<int>& characters) {
    if (characters.empty()) {
        return;
    }
    const std::u32string source = DecodeUtf8(text.GetText());
    // In one pass, since the characters of a layout stand in the order of the source.
    std::u32string edited;
    edited.reserve(source.size() + characters.size());
    std::size_t copied = 0;
    for (const int index : characters) {
        const Engine::TextCharacter& character = At(text.Layout().characters, index);
        // Held between what is already copied and the end, so that the length below cannot wrap
        // around.
        const std::size_t place =
            std::clamp(static_cast<std::size_t>(character.sourceIndex), copied, source.size());
        edited.append(source, copied, place - copied);
        copied = place;
        // In a, b, line feed, c, index 2 joins the text to abc, while index 1 puts a line feed
        // between a and b.
        if (character.code == U'\n') {
            copied = std::min(place + 1, source.size());
        } else {
            edited += U'\n';
        }
    }
    edited.append(source, copied);
    text.SetText(EncodeUtf8(edited));
}

} // namespace Quarlow::UI

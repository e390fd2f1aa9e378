#include "ui/manager/line_feeds.h"

#include "base/text.h"
#include "core/vocabulary.h"
#include "engine/toolkit/text/text.h"

namespace Quarlow::UI {

void ToggleLineFeeds(Engine::TextGraphic& text, const std::set<int>& characters) {
    if (characters.empty()) {
        return;
    }
    std::u32string source = DecodeUtf8(text.GetText());
    // From the back, so that no edit shifts the place of the next.
    for (auto index = characters.rbegin(); index != characters.rend(); ++index) {
        const Engine::TextCharacter& character = At(text.Layout().characters, *index);
        if (character.code == U'\n') {
            source.erase(character.sourceIndex, 1);
        } else {
            source.insert(character.sourceIndex, 1, U'\n');
        }
    }
    text.SetText(EncodeUtf8(source));
}

} // namespace Quarlow::UI

#include "ui/widgets/mirv_text.h"

#include "engine/scene/declaration.h"
#include "ui/manager/line_feeds.h"

#include <algorithm>
#include <utf8proc.h>
#include <vector>

namespace Quarlow::UI::UIWrap {
namespace {

/// So many characters always stay on the first line.
constexpr int kFixedCharacters = 2;

bool IsPunctuation(char32_t code) {
    return utf8proc_category_string(static_cast<utf8proc_int32_t>(code))[0] == 'P';
}

/// The only line feeds that last stand before an ordinary character that did not begin a line yet. There are
/// only so many of those, which is why every text settles.
std::set<int> FindEdits(const Engine::TextLayout& layout) {
    const auto isMark = [&](int index) { return IsPunctuation(layout.characters[index].code); };

    // Where the run of marks that holds each mark begins, so that no line walks back over its forerunners'.
    std::vector<int> runStart(layout.characters.size());
    for (int index = 0; index < std::ssize(runStart); ++index) {
        runStart[index] = index > 0 && isMark(index) && isMark(index - 1) ? runStart[index - 1] : index;
    }

    std::set<int> edits;
    for (std::size_t i = 1; i < layout.lines.size(); ++i) {
        const int start = layout.lines[i].firstCharacter;
        if (layout.lines[i].characterCount == 0 || start <= kFixedCharacters || !isMark(start)) {
            continue;
        }
        int first = start - 1;
        if (first > kFixedCharacters && isMark(first)) {
            first = std::max(runStart[first] - 1, kFixedCharacters);
        }
        const bool afterLineFeed = layout.characters[start - 1].code == U'\n';
        if (afterLineFeed || (!isMark(first) && first > layout.lines[i - 1].firstCharacter)) {
            // The next pass removes the line feeds that this puts between marks.
            for (int index = first; index < start; ++index) {
                edits.insert(index);
            }
        }
    }
    return edits;
}

Routine ClearUpExplainMode(Ref<Engine::TextGraphic> text) {
    co_await EndOfFrame{};
    ToggleLineFeeds(*text, FindEdits(text->Layout()));
}

} // namespace

Description<MirvText> MirvText::Describe() {
    return Engine::Declare<MirvText, Text>("Quarlow.UI.UIWrap.MirvText");
}

void MirvText::OnRebuild() {
    StartRoutine(ClearUpExplainMode(this));
}

Description<MirvRichText> MirvRichText::Describe() {
    return Engine::Declare<MirvRichText, RichText>("Quarlow.UI.UIWrap.MirvRichText");
}

void MirvRichText::OnRebuild() {
    StartRoutine(ClearUpExplainMode(this));
}

} // namespace Quarlow::UI::UIWrap

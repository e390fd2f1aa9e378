/*
 * Keeps punctuation from starting a line by breaking the line before it earlier, so that an
 * ordinary character moves down with the mark where there is one. The public functions start a
 * routine through the starter that Init stored, so Init must come first. The routine waits, then
 * ClearUp finds the breaks in the layout and has ToggleLineFeeds write them.
 */
#include "ui/manager/text_tool.h"

#include "base/immortal.h"
#include "engine/toolkit/text/text.h"
#include "ui/manager/line_feeds.h"

#include <algorithm>
#include <vector>

namespace Quarlow::UI {
namespace {

/// Without the apostrophe, the hyphen, the full stop, the ideographic comma and the full-width colon.
constexpr std::u32string_view kMarks = U"!\"#$%&()*+,/:;<=>?@[\\]^{|}~—“”。《》！（），；？";

struct Starter {
    TextTool::StartRoutine start;
};

void Start(Routine routine) {
    const TextTool::StartRoutine& start = Immortal<Starter>().start;
    if (!start) {
        throw NullReference("the text tool has no routine starter");
    }
    start(std::move(routine));
}

std::set<int> FindBreaks(const Engine::TextLayout& layout) {
    const auto isMark = [&](int index) { return kMarks.find(layout.characters[index].code) != kMarks.npos; };
    const auto isLineFeed = [&](int index) { return layout.characters[index].code == U'\n'; };

    // Where the run of marks that holds each mark begins, so that no line walks back over its forerunners'.
    std::vector<int> runStart(layout.characters.size());
    // In a, b, comma, comma, both commas get 2; a character that is no mark gets its own index.
    for (int index = 0; index < std::ssize(runStart); ++index) {
        runStart[index] = index > 0 && isMark(index) && isMark(index - 1) ? runStart[index - 1] : index;
    }

    std::set<int> breaks;
    // The first line is left out, having no line before it to take a character from.
    for (const Engine::TextLine& line : std::span(layout.lines).subspan(1)) {
        if (line.characterCount == 0 || !isMark(line.firstCharacter)) {
            continue;
        }
        int first = line.firstCharacter - 1;
        // In a, b, c, comma, comma with a line starting at index 4, first goes from 3 to 2, and c
        // moves down with both commas. It stops at 1, since a break at 0 would precede the whole
        // text.
        if (first > 1 && isMark(first)) {
            first = std::max(runStart[first] - 1, 1);
        }
        // At the start of a paragraph a break would only make an empty line.
        if (first > 0 && !isLineFeed(first) && !isLineFeed(first - 1)) {
            // An index that is a line feed must not get here, as ToggleLineFeeds would remove it.
            breaks.insert(first);
        }
    }
    return breaks;
}

void ClearUp(Ref<Engine::TextGraphic> text) {
    // The text may have been destroyed while the routine waited.
    if (text) {
        ToggleLineFeeds(*text, FindBreaks(text->Layout()));
    }
}

// The list is taken by value because the caller has returned by the time the routine resumes.
Routine ClearUpTextExplainMode(std::vector<Ref<Engine::Text>> texts) {
    co_await EndOfFrame{};
    for (const Ref<Engine::Text> text : texts) {
        ClearUp(text);
    }
}

Routine ClearUpRichTextExplainMode(Ref<Engine::RichText> text) {
    co_await NextFrame{};
    ClearUp(text);
}

} // namespace

void TextTool::Init(StartRoutine startRoutine) {
    Immortal<Starter>().start = std::move(startRoutine);
}

void TextTool::ClearLineBeginningPunctuation(Ref<SceneObject> object) {
    auto texts = object->GetComponentsInChildren<Engine::Text>(Inactive::Include);
    if (!texts.empty()) {
        Start(ClearUpTextExplainMode(std::move(texts)));
    }
}

void TextTool::ClearTextLineBeginningPunctuation(Ref<Engine::Text> text) {
    Start(ClearUpTextExplainMode({text}));
}

void TextTool::ClearRichTextLineBeginningPunctuation(Ref<Engine::RichText> text) {
    Start(ClearUpRichTextExplainMode(text));
}

} // namespace Quarlow::UI

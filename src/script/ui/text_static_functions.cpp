/*
 * Binds script functions that read and change Text and RichText labels. Both setters turn the
 * tables' break marker into real line breaks, set the text and then take a follow-up step:
 * punctuation handling for Text, link clicks for RichText. The getters read the label directly and
 * do not turn line breaks back into the marker.
 */
#include "base/text.h"
#include "engine/toolkit/text/text.h"
#include "script/common/target.h"
#include "script/ui/registration.h"
#include "ui/events/link_click_behaviour.h"
#include "ui/manager/text_tool.h"

namespace Quarlow::Lua {
namespace {

using Engine::RichText;
using Engine::Text;

/// The game's text tables write a line break as "$B$".
std::string WithLineBreaks(std::string_view text) {
    // For example, "one$B$two" is shown as two lines.
    return Replace(text, "$B$", "\n");
}

void SetPlainText(Target<Text> label, std::string_view text) {
    if (label) {
        label->SetText(WithLineBreaks(text));
        // This takes the label and not the text, so it has to follow SetText.
        UI::TextTool::ClearTextLineBeginningPunctuation(label.Get());
    }
}

void SetRichText(Target<RichText> label, std::string_view text) {
    if (!label) {
        return;
    }
    label->SetText(WithLineBreaks(text));
    // The layout has to be asked after SetText to reflect the new text. The click component is
    // added only when there is a link, and is not removed here when a later text has none.
    if (!label->Layout().links.empty()) {
        label->Owner().GetOrAddComponent<UI::LinkClickBehaviour>();
    }
}

// Knows two names; with any other the label keeps its colour.
void SetNamedColor(StrictTarget<Text> label, std::string_view name) {
    if (name == "white") {
        label.Write(&Text::color, Color::White());
    } else if (name == "red") {
        label.Write(&Text::color, Color::Red());
    }
}

} // namespace

void BindTextFunctions(Scripting::Registry& registry) {
    registry.Class("Quarlow.Lua.UI.TextStaticFunctions")
        .Static<&SetPlainText>("SetText")
        .Static("GetText", [](StrictTarget<Text> label) { return label.Read(&Text::GetText); })
        .Static("GetPreferredSize",
                [](Target<Text> label) { return Numbers(label.Read(&Text::PreferredSize)); })
        .Static("GetFontSize", [](StrictTarget<Text> label) { return label.Read(&Text::FontSize); })
        .Static<&SetNamedColor>("SetColor")
        .Static("GetColor",
                [](StrictTarget<Text> label) { return Numbers(label.Read(&Text::color, Color::White())); });

    registry.Class("Quarlow.Lua.UI.RichTextStaticFunctions")
        .Static<&SetRichText>("SetText")
        .Static("GetText", [](StrictTarget<RichText> label) { return label.Read(&RichText::GetText); })
        // One vector, not its numbers.
        .Static("GetPreferredValues",
                [](StrictTarget<RichText> label) { return label.Read(&RichText::PreferredSize); });
}

} // namespace Quarlow::Lua

/*
 * Passes ready-made strings on to the text element on the same object. `showType` is only declared
 * and stored here: neither `SetText` reads it, so changing it does not alter the text already
 * shown.
 */
#include "ui/widgets/currency_text.h"

#include "engine/scene/declaration.h"
#include "engine/toolkit/text/text.h"

namespace Quarlow::UI::UIWrap {

Description<CurrencyText> CurrencyText::Describe() {
    return Engine::Declare<CurrencyText, Component>("Quarlow.UI.UIWrap.CurrencyText")
        .Field("showType", &CurrencyText::showType)
        .Requires<Engine::Text>()
        .OnePerObject();
}

void CurrencyText::SetText(std::string text) {
    // Looked up at each call; without the element the text is dropped.
    if (const auto element = Owner().GetComponent<Engine::Text>()) {
        element->SetText(std::move(text));
    }
}

Description<CurrencyRichText> CurrencyRichText::Describe() {
    return Engine::Declare<CurrencyRichText, Component>("Quarlow.UI.UIWrap.CurrencyRichText")
        .Field("showType", &CurrencyRichText::showType)
        .Requires<Engine::RichText>()
        .OnePerObject();
}

void CurrencyRichText::SetText(std::string text) {
    if (const auto element = Owner().GetComponent<Engine::RichText>()) {
        element->SetText(std::move(text));
    }
}

} // namespace Quarlow::UI::UIWrap

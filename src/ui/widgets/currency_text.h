#pragma once

#include "core/vocabulary.h"
#include "engine/scene/component.h"

#include <string>

namespace Quarlow::UI::UIWrap {

/// Marks the plain text on its object as an amount.
class CurrencyText : public Component {
public:
    static Description<CurrencyText> Describe();

    void SetText(std::string text);

    /// How scripts are to format the amount; only they know its values.
    int showType = 0;
};

/// The same for a rich text.
class CurrencyRichText : public Component {
public:
    static Description<CurrencyRichText> Describe();

    void SetText(std::string text);

    int showType = 0;
};

} // namespace Quarlow::UI::UIWrap

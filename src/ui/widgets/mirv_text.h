#pragma once

#include "core/vocabulary.h"
#include "engine/toolkit/text/text.h"

// Texts in which no line begins with Unicode punctuation. After each rebuild they move line feeds in their
// own text, one pass a frame, until there is nothing left to move.

namespace Quarlow::UI::UIWrap {

class MirvText : public Engine::Text {
public:
    static Description<MirvText> Describe();

private:
    void OnRebuild() override;
};

class MirvRichText : public Engine::RichText {
public:
    static Description<MirvRichText> Describe();

private:
    void OnRebuild() override;
};

} // namespace Quarlow::UI::UIWrap

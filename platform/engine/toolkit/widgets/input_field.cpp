#include "engine/toolkit/widgets/input_field.h"

#include "base/text.h"
#include "engine/scene/declaration.h"
#include "engine/toolkit/input/event_system.h"

#include <algorithm>

namespace Engine {

Description<TextInput> TextInput::Describe() {
    return Declare<TextInput, Widget>("Engine.TextInput")
        .Field("lineType", &TextInput::LineType, &TextInput::SetLineType)
        .Field("characterLimit", &TextInput::CharacterLimit, &TextInput::SetCharacterLimit)
        .Field("text", &TextInput::GetText, &TextInput::SetText)
        .Field("textComponent", &TextInput::textComponent);
}

void TextInput::SetText(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    if (lineType_ == InputLineType::SingleLine) {
        std::erase(characters, U'\n');
    }
    if (characterLimit_ > 0 && std::ssize(characters) > characterLimit_) {
        characters.resize(static_cast<std::size_t>(characterLimit_));
    }
    Store(characters);
}

void TextInput::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(limit, 0);
    SetText(text_);
}

void TextInput::SetLineType(InputLineType type) {
    lineType_ = type;
    Show();
}

Vector2 TextInput::PreferredSize() const {
    Show();
    return textComponent ? textComponent->PreferredSize() : Vector2{};
}

void TextInput::Activate() {
    if (focused_ || !TakesInput()) {
        return;
    }
    focused_ = true;
    selectionStart_ = 0;
    MoveTextEnd(true);
    if (const Ref<EventSystem> events = EventSystem::Current(); events && !events->IsSelecting()) {
        events->SetSelected(OwnerRef());
    }
}

void TextInput::Deactivate() {
    if (std::exchange(focused_, false)) {
        editEnded.Emit(std::string(text_));
    }
}

void TextInput::MoveTextEnd(bool extendSelection) {
    caret_ = static_cast<int>(CountCodePoints(text_));
    if (!extendSelection) {
        selectionStart_ = caret_;
    }
}

void TextInput::TypeText(std::string_view characters) {
    const CallbackScope scope;
    for (const char32_t character : DecodeUtf8(characters)) {
        if (focused_ && TakesInput()) {
            TypeCharacter(character);
        }
    }
}

void TextInput::TypeCharacter(char32_t character) {
    if (character == U'\n' && lineType_ != InputLineType::MultiLineNewline) {
        Deactivate();
        return;
    }
    std::u32string text = DecodeUtf8(text_);
    const auto to = static_cast<std::size_t>(std::max(caret_, selectionStart_));
    auto from = static_cast<std::size_t>(std::min(caret_, selectionStart_));
    if (character == U'\b' && from == to && from > 0) {
        --from;
    }
    text.erase(from, to - from);
    if (character != U'\b' && (characterLimit_ == 0 || std::ssize(text) < characterLimit_)) {
        text.insert(from++, 1, character);
    }
    caret_ = selectionStart_ = static_cast<int>(from);
    Store(text);
}

void TextInput::Store(std::u32string_view text) {
    caret_ = std::min(caret_, static_cast<int>(text.size()));
    selectionStart_ = std::min(selectionStart_, static_cast<int>(text.size()));
    const std::string encoded = EncodeUtf8(text);
    if (encoded != text_) {
        text_ = encoded;
        Show();
        valueChanged.Emit(encoded);
    }
}

void TextInput::Show() const {
    if (textComponent) {
        textComponent->SetText(text_);
        textComponent->SetWraps(lineType_ != InputLineType::SingleLine);
    }
}

Description<InputField> InputField::Describe() {
    return Declare<InputField, TextInput>("Engine.InputField");
}

Description<RichInputField> RichInputField::Describe() {
    return Declare<RichInputField, TextInput>("Engine.RichInputField");
}

} // namespace Engine

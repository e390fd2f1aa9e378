#pragma once

#include "base/enum_names.h"
#include "engine/toolkit/text/text.h"
#include "engine/toolkit/widgets/widget.h"

namespace Engine {

/// Scripts pass these numbers. The return key ends the editing, but in the last, where it types a line feed.
enum class InputLineType { SingleLine, MultiLineSubmit, MultiLineNewline };

constexpr auto EnumNames(InputLineType) {
    using enum InputLineType;
    return Enumerators<SingleLine, MultiLineSubmit, MultiLineNewline>();
}

/// What the two kinds of input field share. Places and lengths count characters.
class TextInput : public Widget, public ClickHandler, public SelectHandler, public SubmitHandler {
public:
    static Description<TextInput> Describe();

    const std::string& GetText() const { return text_; }
    /// Cuts the text to the limit; a single line drops line feeds.
    void SetText(std::string_view text);
    /// 0 for none.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    InputLineType LineType() const { return lineType_; }
    void SetLineType(InputLineType type);
    /// That of the text component, or zero without one.
    Vector2 PreferredSize() const;

    bool IsFocused() const { return focused_; }
    /// If it takes input: makes it the selected object, gives it the focus and selects its whole text.
    void Activate();
    /// Ends the editing, if it has the focus.
    void Deactivate();

    void MoveTextEnd(bool extendSelection);

    /// The keyboard's side: enters the characters one by one, while it has the focus. "\b" erases, and "\n"
    /// is the return key.
    void TypeText(std::string_view characters);

    /// Shows the text. May be null.
    Ref<TextGraphic> textComponent;
    Signal<const std::string&> valueChanged;
    Signal<const std::string&> editEnded;

protected:
    TextInput() = default;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { Deactivate(); }
    void OnPointerClick(const PointerEventData&) override { Activate(); }
    void OnSelect(const PointerEventData*) override { Activate(); }
    void OnDeselect(const PointerEventData*) override { Deactivate(); }
    void OnSubmit() override { TypeText("\n"); }

    void TypeCharacter(char32_t character);
    void Store(std::u32string_view text);
    void Show() const;

    std::string text_;
    int characterLimit_ = 0;
    InputLineType lineType_ = InputLineType::SingleLine;
    /// The selected text lies between these two.
    int caret_ = 0;
    int selectionStart_ = 0;
    bool focused_ = false;
};

/// For a `Text`.
class InputField : public TextInput {
public:
    static Description<InputField> Describe();
};

/// For a `RichText`.
class RichInputField : public TextInput {
public:
    static Description<RichInputField> Describe();
};

} // namespace Engine

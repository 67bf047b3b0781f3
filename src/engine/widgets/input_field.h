#pragma once
// A text field: UTF-8, masked for passwords, whole numbers only, one or several lines, read-only, with a
// character limit, caret and selection, the clipboard, and an input method's composition shown underlined.
//
// A tap focuses it; the keyboard's text then comes here. Setting the text from code fires onValueChanged (on a
// real change) but never onEndEdit; onEndEdit comes when the focus goes (Enter on one line, a tap elsewhere,
// which hears it before its own tap). What a player types is always shown literally, never as markup.

#include <string>
#include <string_view>
#include "engine/scene/copy_map.h"

#include "engine/input/touch_input.h"
#include "engine/widgets/label.h"
#include "engine/widgets/selectable.h"

namespace engine {

class InputField final : public CloneableComponent<InputField, Selectable>, public TextReceiver {
public:
    // A copied inputfield points at its own copied parts.
    void AfterCopy(const CopyMap& map) override {
        Selectable::AfterCopy(map);
        textLabel = map.Remap(textLabel);
        placeholder = map.Remap(placeholder);
    }
    enum class ContentType : std::uint8_t { Standard, IntegerNumber, Password };

    std::uint16_t PointerEvents() const override { return Selectable::PointerEvents() | kPointerClick; }

    ContentType contentType = ContentType::Standard;
    bool multiLine = false;
    bool readOnly = false;
    int characterLimit = 0;  // characters; 0 is none
    Handle<Label> textLabel;
    Handle<Label> placeholder;  // shown while the text is empty
    glm::vec4 caretColor{0.2f, 0.16f, 0.1f, 1.0f};
    glm::vec4 selectionColor{0.55f, 0.7f, 1.0f, 0.45f};

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    bool Focused() const { return focused_; }
    void Focus();
    // Ends the edit (onEndEdit fires) if it was focused.
    void Unfocus();

    // The caret and selection as byte offsets into Text(); the selection runs between anchor and caret.
    std::size_t Caret() const { return caret_; }
    std::size_t SelectionAnchor() const { return anchor_; }
    void Select(std::size_t anchor, std::size_t caret);
    const std::string& Composition() const { return composition_; }
    // The text as the label shows it (masked, with the composition in place).
    const std::string& DisplayText() const { return display_; }
    // A byte offset of Text() as an offset of DisplayText().
    std::size_t DisplayOffset(std::size_t textOffset) const;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    // TextReceiver
    void OnTextInput(std::string_view text) override;
    void OnComposition(std::string_view text, int cursor) override;
    void OnEditKey(platform::Key key, bool shift) override;

    // The widget system's call when another field (or nothing) took the focus.
    void OnFocusLost();
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnPointer(PointerEventKind kind, const PointerEventData& data) override;

private:
    std::string Filter(std::string_view typed, std::size_t at, std::size_t replacing) const;
    void Insert(std::string_view typed);
    void DeleteSelection();
    bool Change(std::string text, bool notify);
    void Refresh();
    // One line wider than its box slides left while focused so that the caret stays in view, and shows its
    // start again when the focus goes.
    void KeepCaretInView();
    std::string SelectedText() const;
    std::size_t TextOffset(std::size_t displayOffset) const;
    // Where the caret goes a number of lines up (negative) or down, keeping its x.
    std::size_t LineStep(int lines) const;

    std::string text_;
    std::string display_;
    std::string composition_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    bool focused_ = false;
};

// Draws a field's caret, selection and composition underline over its text; sits on a child of the text label.
class InputCaret final : public CloneableComponent<InputCaret, Graphic> {
public:
    InputCaret() { raycastTarget = false; }
    Handle<InputField> field;
    float width = 4.0f;
    void Fill(UiPainter& painter, const RectTransform& rect) override;
};

}  // namespace engine

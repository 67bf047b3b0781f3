/*
 * Edits UTF-8 text through a caret and a selection anchor, both byte offsets into text_. The label
 * shows display_ instead, which Refresh() rebuilds from the text up to the caret, the unfinished
 * composition and the rest, with bullets for a password. DisplayOffset() and TextOffset() convert
 * between the two, and layout positions use display offsets. Typing, pasting and a new line go
 * through Insert(), which filters the input and hands the new text to Change(). InputCaret draws
 * the selection, underline and caret from the same state.
 */
#include "engine/widgets/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/text/utf8.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/ui_painter.h"
#include "engine/widgets/ui_system.h"
#include "platform/text/clipboard.h"

namespace engine {
namespace {
// Three bytes long, so four password characters take 12 bytes in the display; DisplayOffset()
// counts on this size.
constexpr std::string_view kMaskCharacter = "\xE2\x80\xA2";  // a bullet
}

std::string InputField::Filter(std::string_view typed, std::size_t at, std::size_t replacing) const {
    std::string out;
    std::size_t room = characterLimit > 0 ? static_cast<std::size_t>(characterLimit) : SIZE_MAX;
    // The limit counts characters, not bytes, and the replaced range frees its own. With a limit
    // of 10, 8 characters and 3 of them selected, 5 are kept and 5 may come in.
    const std::size_t kept = CountUtf8(text_) - CountUtf8(std::string_view(text_).substr(at, replacing));
    room = room > kept ? room - kept : 0;
    // An existing minus bars another unless it is the first character and about to be replaced.
    bool hasMinus = text_.find('-') != std::string::npos && !(at == 0 && replacing > 0 && text_[0] == '-');
    std::size_t position = at;
    for (std::size_t i = 0; i < typed.size() && room > 0;) {
        const char32_t c = DecodeUtf8(typed, i);
        // Dropping this turns a pasted "\r\n" into a single line break.
        if (c == '\r') continue;
        if (c == '\n' && !multiLine) continue;
        if (c < 0x20 && c != '\n' && c != '\t') continue;
        if (contentType == ContentType::IntegerNumber) {
            const bool digit = c >= '0' && c <= '9';
            // Typing "-5-3" into an empty number field gives "-53": the second minus is neither at
            // the start nor the first.
            const bool minus = c == '-' && position == 0 && !hasMinus;
            if (!digit && !minus) continue;
            hasMinus = hasMinus || minus;
        }
        AppendUtf8(out, c);
        ++position;
        --room;
    }
    return out;
}

bool InputField::Change(std::string text, bool notify) {
    if (text == text_) return false;
    text_ = std::move(text);
    // Callers that move the caret do so before the call, so Refresh() and listeners already see
    // the new position. The clamp covers a text that became shorter.
    caret_ = std::min(caret_, text_.size());
    anchor_ = std::min(anchor_, text_.size());
    Refresh();
    if (notify) onValueChanged.Invoke(text_);
    return true;
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    std::string clean;
    const std::string before = std::move(text_);
    // Filter() reads text_ for the room left and for a minus, so the old text must be out of the
    // way. It is put back afterwards for Change() to compare with.
    text_.clear();
    clean = Filter(text, 0, 0);
    text_ = before;
    Change(std::move(clean), false);
    caret_ = anchor_ = text_.size();
    // Change() drew with the old caret, or not at all if the text was the same, so the display is
    // rebuilt with the caret at the end.
    Refresh();
}

void InputField::SetText(std::string_view text) {
    const std::string before = text_;
    SetTextWithoutNotify(text);
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::Focus() {
    if (focused_ || !IsActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    if (UiSystem* ui = UiSystem::TryCurrent()) ui->SetFocusedField(this);
    Refresh();
}

void InputField::Unfocus() {
    if (!focused_) return;
    if (UiSystem* ui = UiSystem::TryCurrent(); ui && ui->FocusedField() == this) {
        ui->SetFocusedField(nullptr);  // calls OnFocusLost
        return;
    }
    // Reached when there is no interface or it holds another field as focused; the edit still
    // ends.
    OnFocusLost();
}

void InputField::OnFocusLost() {
    if (!focused_) return;
    // Cleared before onEndEdit runs, so a listener calling Unfocus() does not end the edit twice.
    focused_ = false;
    // An unfinished composition is dropped, not added to the text.
    composition_.clear();
    Refresh();
    onEndEdit.Invoke(text_);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

void InputField::Select(std::size_t anchor, std::size_t caret) {
    // UTF-8 continuation bytes have 10 as their top two bits, which the mask tests. With a
    // two-byte character at offsets 0 and 1, asking for 1 gives 0.
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
    // Offsets land on character starts.
    while (anchor_ > 0 && anchor_ < text_.size() && (static_cast<unsigned char>(text_[anchor_]) & 0xC0) == 0x80)
        --anchor_;
    while (caret_ > 0 && caret_ < text_.size() && (static_cast<unsigned char>(text_[caret_]) & 0xC0) == 0x80) --caret_;
}

std::string InputField::SelectedText() const {
    const std::size_t lo = std::min(anchor_, caret_), hi = std::max(anchor_, caret_);
    return text_.substr(lo, hi - lo);
}

void InputField::DeleteSelection() {
    const std::size_t lo = std::min(anchor_, caret_), hi = std::max(anchor_, caret_);
    if (lo == hi) return;
    std::string next = text_;
    next.erase(lo, hi - lo);
    caret_ = anchor_ = lo;
    Change(std::move(next), true);
}

void InputField::Insert(std::string_view typed) {
    if (readOnly) return;
    const std::size_t lo = std::min(anchor_, caret_), hi = std::max(anchor_, caret_);
    const std::string clean = Filter(typed, lo, hi - lo);
    // Input that is filtered away entirely still replaces a selection, which deletes it.
    if (clean.empty() && lo == hi) return;
    std::string next = text_;
    next.replace(lo, hi - lo, clean);
    caret_ = anchor_ = lo + clean.size();
    Change(std::move(next), true);
    // Typing over a selection with the same characters leaves the text equal, and Change() then
    // returns without redrawing the moved caret.
    Refresh();
}

void InputField::OnTextInput(std::string_view text) {
    if (!focused_) return;
    composition_.clear();
    Insert(text);
    // Insert() can return early, for a read-only field for instance, and the cleared composition
    // must still leave the display.
    Refresh();
}

void InputField::OnComposition(std::string_view text, int cursor) {
    (void)cursor;
    if (!focused_ || readOnly) return;
    composition_.clear();
    // Decoding and encoding again turns broken bytes into U+FFFD, so the display gets whole
    // characters only.
    for (std::size_t i = 0; i < text.size();) AppendUtf8(composition_, DecodeUtf8(text, i));
    Refresh();
}

void InputField::OnEditKey(platform::Key key, bool shift) {
    using platform::Key;
    if (!focused_) return;
    const auto move = [&](std::size_t to) {
        caret_ = to;
        // With shift the anchor stays behind and the selection stretches to the new caret.
        if (!shift) anchor_ = caret_;
        Refresh();
    };
    platform::Clipboard* clipboard = UiSystem::TryCurrent() ? UiSystem::Current().Clipboard() : nullptr;
    const bool masked = contentType == ContentType::Password;
    switch (key) {
        case Key::Left:
            // Without shift, an arrow first collapses a selection to the end it points at instead
            // of stepping one character.
            if (!shift && anchor_ != caret_) return move(std::min(anchor_, caret_));
            return move(PreviousUtf8(text_, caret_));
        case Key::Right:
            if (!shift && anchor_ != caret_) return move(std::max(anchor_, caret_));
            if (caret_ < text_.size()) {
                std::size_t next = caret_;
                DecodeUtf8(text_, next);
                return move(next);
            }
            return move(caret_);
        case Key::Up:
            return move(multiLine ? LineStep(-1) : 0);
        case Key::Down:
            return move(multiLine ? LineStep(1) : text_.size());
        case Key::Home:
            return move(0);
        case Key::End:
            return move(text_.size());
        case Key::SelectAll:
            anchor_ = 0;
            caret_ = text_.size();
            return Refresh();
        case Key::Backspace:
        case Key::Delete:
            if (readOnly) return;
            if (anchor_ == caret_) {
                if (key == Key::Backspace) {
                    // With nothing selected, the anchor moves over one character and the usual
                    // deletion does the rest. At the start of the text both offsets stay 0 and
                    // nothing is deleted.
                    anchor_ = PreviousUtf8(text_, caret_);
                } else if (caret_ < text_.size()) {
                    DecodeUtf8(text_, anchor_);
                }
            }
            return DeleteSelection();
        case Key::Enter:
            if (multiLine && !readOnly) return Insert("\n");
            return Unfocus();
        case Key::Copy:
        case Key::Cut:
            // A password never leaves the field.
            if (clipboard == nullptr || masked || anchor_ == caret_) return;
            clipboard->SetText(SelectedText());
            if (key == Key::Cut && !readOnly) DeleteSelection();
            return;
        case Key::Paste:
            // Pasted text passes the same filter and limit as typed text.
            if (clipboard != nullptr) Insert(clipboard->GetText());
            return;
        default:
            return;
    }
}

void InputField::OnPointer(PointerEventKind kind, const PointerEventData& data) {
    if (kind != kPointerClick) return;
    Focus();
    Label* label = textLabel.TryGet();
    if (label == nullptr || text_.empty()) return;
    auto* rect = label->Owner().GetComponent<RectTransform>();
    glm::vec2 local;
    if (rect == nullptr || !rect->CanvasToLocal(data.position, local)) return;
    // The layout measures y down from the top of the label, while the rectangle's y runs up.
    const glm::vec2 inBox{local.x - rect->Rect().min.x, rect->Rect().Max().y - local.y};
    caret_ = anchor_ = TextOffset(label->LastLayout().OffsetAt(inBox));
    Refresh();
}

std::size_t InputField::TextOffset(std::size_t displayOffset) const {
    // Back from the shown text to the field's own: the first text offset whose display offset reaches it.
    std::size_t at = 0;
    while (at < text_.size() && DisplayOffset(at) < displayOffset) DecodeUtf8(text_, at);
    return at;
}

std::size_t InputField::LineStep(int lines) const {
    const Label* label = textLabel.TryGet();
    if (label == nullptr) return caret_;
    const TextLayout& layout = label->LastLayout();
    const glm::vec3 at = layout.CaretAt(static_cast<std::uint32_t>(DisplayOffset(caret_)));
    // Aims at the middle of the neighbouring line: from a line at 40 with height 20, one line up
    // gives 40 - 10 = 30. Past the first or last line the caret goes to the start or end of the
    // text.
    const float y = at.y + at.z * (0.5f + static_cast<float>(lines));
    if (y < 0.0f) return 0;
    if (y > layout.Measured().y) return text_.size();
    return TextOffset(layout.OffsetAt({at.x, y}));
}

std::size_t InputField::DisplayOffset(std::size_t textOffset) const {
    textOffset = std::min(textOffset, text_.size());
    std::size_t shown = contentType == ContentType::Password
                            ? CountUtf8(std::string_view(text_).substr(0, textOffset)) * kMaskCharacter.size()
                            : textOffset;
    // The composition sits at the caret, so only offsets beyond the caret shift. Code that needs
    // the place after it adds its size.
    if (!composition_.empty() && textOffset > caret_) shown += composition_.size();
    return shown;
}

void InputField::Refresh() {
    display_.clear();
    const auto shownPart = [&](std::size_t from, std::size_t to) {
        if (contentType != ContentType::Password) {
            display_.append(text_, from, to - from);
            return;
        }
        for (std::size_t n = CountUtf8(std::string_view(text_).substr(from, to - from)); n > 0; --n) {
            display_.append(kMaskCharacter);
        }
    };
    shownPart(0, caret_);
    display_ += composition_;
    shownPart(caret_, text_.size());
    if (Label* label = textLabel.TryGet()) {
        label->style.markup = false;  // typed text is never markup
        if (!multiLine) label->style.overflow = TextOverflow::Overflow;
        label->SetText(display_);
    }
    if (Label* hint = placeholder.TryGet()) hint->Owner().SetActive(text_.empty() && composition_.empty());
    // Measures the caret in the label's layout, so it has to follow SetText().
    KeepCaretInView();
}

void InputField::KeepCaretInView() {
    Label* label = textLabel.TryGet();
    if (label == nullptr || multiLine) return;
    auto* rect = label->Owner().GetComponent<RectTransform>();
    const Object* parent = label->Owner().Parent();
    const auto* area = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    if (rect == nullptr || area == nullptr) return;
    float shift = 0.0f;
    const glm::vec2 room = area->Size();
    // An unfocused field keeps a shift of 0 and shows its text from the start.
    if (focused_ && room.x > 0.0f) {
        constexpr float kCaretRoom = 6.0f;
        const TextLayout& layout = label->Layout(room);
        const auto at = static_cast<std::uint32_t>(DisplayOffset(caret_) + composition_.size());
        // A caret at 250 in a room of 200 gives 250 + 6 - 200 = 56, and the label slides left by
        // that much. The opposite insets below keep its width.
        shift = std::max(0.0f, layout.CaretAt(at).x + kCaretRoom - room.x);
    }
    rect->Stretch(-shift, 0.0f, shift, 0.0f);
}

void InputCaret::Fill(UiPainter& painter, const RectTransform& rect) {
    InputField* owner = field.TryGet();
    if (owner == nullptr || !owner->Focused()) return;
    Label* label = owner->textLabel.TryGet();
    if (label == nullptr) return;
    const TextLayout& layout = label->Layout(rect.Size());
    const glm::vec2 topLeft{rect.Rect().min.x, rect.Rect().Max().y};
    const auto box = [&](std::size_t from, std::size_t to, float height, glm::vec4 colour, bool underline) {
        const glm::vec3 a = layout.CaretAt(static_cast<std::uint32_t>(from));
        const glm::vec3 b = layout.CaretAt(static_cast<std::uint32_t>(to));
        // Falls back to 1.2 times the text size when the layout reports no line height.
        const float lineHeight = a.z > 0.0f ? a.z : label->style.size * 1.2f;
        if (a.y != b.y) return;  // across lines: drawn line by line below
        // For the underline the top drops to the foot of the line: with height 3 on a line of 40,
        // the box spans 37 to 40 below the line's top.
        const float top = topLeft.y - a.y - (underline ? lineHeight - height : 0.0f);
        painter.Rect({}, {topLeft.x + a.x, top - (underline ? height : lineHeight)}, {topLeft.x + b.x, top},
                     {0, 0, 1, 1}, PackColor(colour));
    };
    const std::size_t lo = std::min(owner->SelectionAnchor(), owner->Caret());
    const std::size_t hi = std::max(owner->SelectionAnchor(), owner->Caret());
    if (lo != hi) {
        // One rectangle per line the selection covers.
        const std::size_t from = owner->DisplayOffset(lo), to = owner->DisplayOffset(hi);
        for (const LaidLine& line : layout.Lines()) {
            const std::size_t a = std::max<std::size_t>(from, line.begin);
            std::size_t b = std::min<std::size_t>(to, line.end);
            // The offset after a line break can belong to the next line, and box() draws nothing
            // when its ends differ in y, so the break is left out.
            if (b > a && b == line.end && b > 0 && owner->DisplayText()[b - 1] == '\n') --b;
            if (a < b) box(a, b, 0.0f, owner->selectionColor, false);
        }
    }
    const std::size_t caretAt = owner->DisplayOffset(owner->Caret());
    if (!owner->Composition().empty()) {
        box(caretAt, caretAt + owner->Composition().size(), 3.0f, owner->caretColor, true);
    }
    // The caret blinks on real time, so it blinks while the game is paused too.
    const bool on = std::fmod(Time().unscaledTime, 1.06) < 0.53;
    if (on && lo == hi) {
        const glm::vec3 at = layout.CaretAt(static_cast<std::uint32_t>(caretAt + owner->Composition().size()));
        const float lineHeight = at.z > 0.0f ? at.z : label->style.size * 1.2f;
        const float x = topLeft.x + at.x;
        painter.Rect({}, {x - width * 0.5f, topLeft.y - at.y - lineHeight}, {x + width * 0.5f, topLeft.y - at.y},
                     {0, 0, 1, 1}, PackColor(owner->caretColor));
    }
}

}  // namespace engine

/*
 * Builds the kit's input controls from the engine's own widgets, hiding each plain face and
 * putting kit skins in its place. The labelled text field, the slider and the drop-down go through
 * Labelled, which splits a column piece into a caption and an area, and then fill that area;
 * FieldIn does without the caption and fills whatever object it is given. The toggle lays out its
 * own row and draws separate off and on looks. No state is kept here between calls: the returned
 * reference is the caller's way to the control.
 */
#include "ui/kit/fields.h"

#include "engine/scene/object.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit_parts.h"

namespace kit {
namespace {

// Height of the caption strip. For a control 100 high, Labelled makes a block 152 high: the words
// take the top 52 and the control's area the 100 below them.
constexpr float kCaption = 52.0f;

// A column piece: the words above, the control's area below. Returns the area.
engine::Object& Labelled(engine::Object& column, std::string_view label, float controlHeight) {
    engine::RectTransform& block = engine::MakeWidget(column, std::string(label));
    FixSize(block.Owner(), kCaption + controlHeight);
    engine::RectTransform& words = engine::MakeWidget(block.Owner(), "Caption");
    words.anchorMin = {0.0f, 1.0f};
    words.anchorMax = {1.0f, 1.0f};
    words.pivot = {0.5f, 1.0f};
    words.sizeDelta = {0.0f, kCaption};
    Text(words.Owner(), label, theme::text::kLabel, engine::HorizontalAlign::Left, 8.0f);
    engine::RectTransform& area = engine::MakeWidget(block.Owner(), "Control");
    area.Stretch(0.0f, 0.0f, 0.0f, kCaption);
    return area.Owner();
}

// Puts a skin behind everything a factory made on `object`, and makes its plain face invisible (it still takes
// the touches).
void Reskin(engine::Image& face, art::Skin skin) {
    face.color = glm::vec4(0.0f);
    // A child added after the factory's own would be drawn over its labels; as first sibling the
    // skin lies under them.
    SkinImage(face.Owner(), skin).Owner().SetAsFirstSibling();
}

engine::InputField& Field(engine::Object& column, std::string_view label, std::string_view hint,
                          engine::InputField::ContentType type) {
    engine::Object& area = Labelled(column, label, theme::kFieldHeight);
    engine::InputField& field = FieldIn(area, hint);
    field.contentType = type;
    return field;
}

}  // namespace

engine::InputField& FieldIn(engine::Object& area, std::string_view hint) {
    engine::InputField& field = engine::MakeInputField(area, hint, "Field");
    engine::RectOf(field.Owner()).Stretch();
    Reskin(field.Owner().Require<engine::Image>(), art::Skin::Field);
    // Typed text and hint share one style, so the words keep their size and place when the first
    // character replaces the hint. Either handle may be empty and is then passed over.
    for (engine::Label* text : {field.textLabel.TryGet(), field.placeholder.TryGet()}) {
        if (text == nullptr) continue;
        text->style = SettingsOf(theme::text::kRow);
        // SettingsOf asks for Truncate, so this must come after the style is assigned or it would
        // be overwritten.
        text->style.overflow = engine::TextOverflow::Overflow;
    }
    if (auto* text = field.textLabel.TryGet()) text->color = Rgba(art::palette::kTextOnParchment);
    if (auto* hintLabel = field.placeholder.TryGet()) {
        hintLabel->color = Rgba(art::palette::kTextOnParchmentMuted.WithAlpha(0.7f));
    }
    field.caretColor = Rgba(art::palette::kTextOnParchment);
    return field;
}

engine::InputField& TextField(engine::Object& column, std::string_view label, std::string_view hint) {
    return Field(column, label, hint, engine::InputField::ContentType::Standard);
}

engine::InputField& NumberField(engine::Object& column, std::string_view label, std::string_view hint) {
    return Field(column, label, hint, engine::InputField::ContentType::IntegerNumber);
}

engine::Slider& MakeSlider(engine::Object& column, std::string_view label, float minValue, float maxValue, float value,
                           std::function<void(float)> onChange) {
    engine::Object& area = Labelled(column, label, theme::kTouchMinimum);
    engine::Slider& slider = engine::MakeSlider(area, minValue, maxValue, value, "Slider");
    engine::RectOf(slider.Owner()).Stretch();
    // These paths are the names the engine's factory gives the slider's parts. A part that isn't
    // found keeps its plain look, and the slider is still returned.
    engine::Object* track = slider.Owner().Find("Track");
    engine::Object* fill = slider.Owner().Find("Track/Fill");
    engine::Object* handle = slider.Owner().Find("HandleArea/Handle");
    if (track != nullptr) {
        // The slider keeps the full touch height while its visible track is thinner by 76: in an
        // area 120 high the track would be 44 thick.
        engine::RectOf(*track).Stretch(4.0f, 38.0f, 4.0f, 38.0f);
        Reskin(track->Require<engine::Image>(), art::Skin::Track);
    }
    if (fill != nullptr) Reskin(fill->Require<engine::Image>(), art::Skin::TrackFill);
    if (handle != nullptr) Reskin(handle->Require<engine::Image>(), art::Skin::Knob);
    // Added last, so a notification raised while the slider is being built doesn't reach onChange.
    // An empty function is left out, because calling one throws std::bad_function_call.
    if (onChange) slider.onValueChanged.Add(std::move(onChange));
    return slider;
}

engine::Toggle& MakeToggle(engine::Object& column, std::string_view label, bool on,
                           std::function<void(bool)> onChange) {
    engine::RectTransform& row = engine::MakeWidget(column, std::string(label));
    FixSize(row.Owner(), theme::kTouchMinimum);
    Text(row.Owner(), label, theme::text::kRow, engine::HorizontalAlign::Left, 8.0f);
    // Made in the off state; the wanted state is set at the end, once both looks exist.
    engine::Toggle& toggle = engine::MakeToggle(row.Owner(), false, "Toggle");
    engine::RectTransform& rect = engine::RectOf(toggle.Owner());
    // The touch rectangle sits at the row's right edge, 40 wider than the drawn switch and as high
    // as the row.
    rect.Place({1.0f, 0.5f}, {theme::kToggle.x + 40.0f, theme::kTouchMinimum});
    toggle.transition = engine::Selectable::Transition::None;
    engine::Image& face = toggle.Owner().Require<engine::Image>();
    face.color = glm::vec4(0.0f);
    // Off: the trough with the knob at the left. On (the toggle's own graphic): filled, knob at the right.
    engine::RectTransform& off = engine::MakeWidget(toggle.Owner(), "Off", theme::kToggle);
    SkinImage(off.Owner(), art::Skin::Track);
    engine::RectTransform& offKnob = engine::MakeWidget(off.Owner(), "Knob", glm::vec2(theme::kKnob));
    offKnob.Place({0.0f, 0.5f}, glm::vec2(theme::kKnob));
    SkinImage(offKnob.Owner(), art::Skin::Knob);
    // Nothing here hides the off look. It stays below the toggle's graphic, which has the same
    // size and covers it when on, so it has to come first among the siblings.
    off.Owner().SetAsFirstSibling();
    if (engine::Object* check = toggle.graphic.TryGet()) {
        check->Require<engine::Image>().color = glm::vec4(0.0f);
        engine::RectOf(*check).Place({0.5f, 0.5f}, theme::kToggle);
        SkinImage(*check, art::Skin::TrackFill);
        engine::RectTransform& onKnob = engine::MakeWidget(*check, "Knob", glm::vec2(theme::kKnob));
        onKnob.Place({1.0f, 0.5f}, glm::vec2(theme::kKnob));
        SkinImage(onKnob.Owner(), art::Skin::Knob);
    }
    // Sets the starting state without calling listeners; a caller that needs onChange for that
    // state must call it itself.
    toggle.SetIsOnWithoutNotify(on);
    if (onChange) toggle.onValueChanged.Add(std::move(onChange));
    return toggle;
}

engine::Dropdown& MakeDropdown(engine::Object& column, std::string_view label, std::vector<std::string> options,
                               std::function<void(int)> onChange) {
    engine::Object& area = Labelled(column, label, theme::kFieldHeight);
    engine::Dropdown& dropdown = engine::MakeDropdown(area, std::move(options), "Dropdown");
    engine::RectOf(dropdown.Owner()).Stretch();
    Reskin(dropdown.Owner().Require<engine::Image>(), art::Skin::Field);
    if (auto* caption = dropdown.caption.TryGet()) {
        caption->style = SettingsOf(theme::text::kRow);
        caption->color = Rgba(art::palette::kTextOnParchment);
        // The 90 on the right keeps a long option clear of the arrow, whose drawing is 44 across
        // and whose image ends 24 from the edge.
        engine::RectOf(caption->Owner()).Stretch(28.0f, 0.0f, 90.0f, 0.0f);
    }
    engine::Image& arrow = IconImage(dropdown.Owner(), icons::Down, 44.0f);
    // Keeps the size IconImage worked out, which allows for the margin round the drawing; passing
    // 44 here would make the drawing smaller than 44.
    engine::RectOf(arrow.Owner()).Place({1.0f, 0.5f}, engine::RectOf(arrow.Owner()).sizeDelta, {-24.0f, 0.0f});
    if (onChange) dropdown.onValueChanged.Add(std::move(onChange));
    return dropdown;
}

}  // namespace kit

/*
 * Builds the widget trees of the timer rows and of their option buttons. Each row gets a
 * TimerScriptExtension whose handles point at the row's label, bar fill and time text, so later
 * updates go through the script and not through a search of the tree. The two ink rows share
 * InkTimerRow, while the building screen's row has its own layout with the same wiring. No option
 * button is made here with the row: the script is given BuildTimerOptionRow and
 * BuildTimerOptionButton and runs them when a feature adds its options.
 */
#include "core/timers/timer_rows.h"

#include "art/icons/icon_catalogue.h"
#include "art/skins/skins.h"
#include "core/timers/timer_options_bar.h"
#include "core/timers/timer_script.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/buttons.h"
#include "ui/kit/kit_parts.h"
#include "ui/kit/theme.h"
#include "ui/text/marquee_template.h"
#include "ui/text/marquee_text_manager1.h"

namespace core {

namespace {

namespace theme = kit::theme;

// Shared by the ink row's label, bar and options slot, so a change here moves the left edge of the
// options along with the bar's right end.
constexpr float kBarWidth = 362.0f;
constexpr float kIcon = 72.0f;
constexpr theme::TextStyle kRowLabel{engine::Typeface::Strong, 38.0f, theme::colour::kTextOnInk};
constexpr theme::TextStyle kScreenLabel{engine::Typeface::Strong, 38.0f, theme::colour::kTextOnParchment};
constexpr theme::TextStyle kCounter{engine::Typeface::Strong, 30.0f, theme::colour::kTextOnInk};

// A bar: the well, the Go fill that the countdown moves, the time centred on it.
struct Bar {
    // Plain pointers, meant to last only until the row builder has stored them in the script's
    // handles.
    engine::Image* fill;
    engine::Label* time;
};
Bar MakeBar(engine::Object& parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 at) {
    engine::RectTransform& rect = engine::MakeWidget(parent, "Bar");
    rect.Place(anchor, size, at);
    kit::SkinImage(rect.Owner(), art::Skin::Well);
    engine::RectTransform& track = engine::MakeWidget(rect.Owner(), "Track");
    // The inset track keeps the fill within the border of the well; the fill then stretches over
    // the track and not over the whole bar.
    track.Stretch(theme::kProgressInset, theme::kProgressInset, theme::kProgressInset, theme::kProgressInset);
    engine::Image& fill = engine::MakeImage(track.Owner(), art::Skins::Shared().Get(art::Skin::ProgressFill).sprite,
                                            glm::vec4(1.0f), "Fill");
    engine::RectOf(fill.Owner()).Stretch();
    // A filled image shows a part of itself according to `fillAmount`, so progress is drawn
    // without resizing the rectangle. It starts at 0, an empty bar, until something sets it.
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    // Neither the fill nor the time text takes touches, so the bar does not catch a press meant
    // for what lies beneath it.
    fill.raycastTarget = false;
    engine::Label& time =
        kit::Text(rect.Owner(), "", theme::text::kBadge, engine::HorizontalAlign::Center, 0.0f, "Time");
    time.raycastTarget = false;
    return {&fill, &time};
}

// The row's label: one line that scrolls when it is wider than its place.
ui::MarqueeTextManager1& MakeRowLabel(engine::Object& parent, glm::vec2 anchor, glm::vec2 size, glm::vec2 at,
                                      const theme::TextStyle& style = kRowLabel) {
    ui::MarqueeTextManager1& label = ui::MakeMarqueeLabel(parent, size, style, "Label");
    engine::RectOf(label.Owner()).Place(anchor, size, at);
    return label;
}

// An ink row of `height` with an icon, the label over the bar, and a slot at the right for the options.
engine::Object& InkTimerRow(engine::Object& parent, std::string name, std::string_view icon, float height) {
    engine::RectTransform& rect = engine::MakeWidget(parent, std::move(name), {1040.0f, height});
    kit::FixSize(rect.Owner(), height);
    kit::SkinImage(rect.Owner(), art::Skin::PanelInk);
    // The script goes on the row's own object, which is also what the builder returns, so a caller
    // can ask the returned object for it directly.
    auto& script = rect.Owner().AddComponent<TimerScriptExtension>();
    engine::RectTransform& iconSlot = engine::MakeWidget(rect.Owner(), "IconSlot");
    iconSlot.Place({0.0f, 0.5f}, glm::vec2(kIcon), {24.0f, 0.0f});
    kit::IconImage(iconSlot.Owner(), icon, kIcon);
    // Anchor and pivot at the left middle: the positions are left edges.
    script.timerTextMarquee = MakeRowLabel(rect.Owner(), {0.0f, 0.5f}, {kBarWidth + 20.0f, 52.0f}, {110.0f, 28.0f});
    // Label and bar share the left edge at 110 and sit on either side of the row's middle line,
    // the label 28 above it and the bar 26 below.
    const Bar bar = MakeBar(rect.Owner(), {0.0f, 0.5f}, {kBarWidth, theme::kProgressHeight}, {110.0f, -26.0f});
    script.timerFillImage = bar.fill;
    script.timerValueText = bar.time;
    engine::RectTransform& options = engine::MakeWidget(rect.Owner(), "Options");
    // The slot starts 24 past the bar's right end: 110 + 362 + 24 = 496 from the left. In a row
    // 1040 wide, with 16 kept free at the right, that leaves 528 for the buttons.
    options.Stretch(110.0f + kBarWidth + 24.0f, 0.0f, 16.0f, 0.0f);
    script.TimerBar = options.Owner();
    // Both functions are stored, not called. Without the first, the script logs a warning and
    // makes no option row; without the second, the row it makes stays empty.
    script.timerOptionPanel = BuildTimerOptionRow;
    script.timerOptionButton = BuildTimerOptionButton;
    return rect.Owner();
}

}  // namespace

engine::Object& BuildTimerProgressRow(engine::Object& parent) {
    return InkTimerRow(parent, "ProgressBar", icons::Build, theme::kTimerBar);
}

// Differs from the progress row only in its object name and icon; size, layout and wiring come
// from InkTimerRow, so a change there reaches both.
engine::Object& BuildAllianceHelpTimerRow(engine::Object& parent) {
    return InkTimerRow(parent, "AllianceHelpTimerProgressBar", icons::Help, theme::kTimerBar);
}

engine::Object& BuildBuildingScreenTimerRow(engine::Object& parent) {
    constexpr float kHeight = 150.0f;
    engine::RectTransform& rect = engine::MakeWidget(parent, "BuildingScreenTimerPrefab", {1000.0f, kHeight});
    kit::FixSize(rect.Owner(), kHeight);
    kit::SkinImage(rect.Owner(), art::Skin::Row);
    auto& script = rect.Owner().AddComponent<TimerScriptExtension>();
    engine::RectTransform& body = engine::MakeWidget(rect.Owner(), "Body");
    // These insets leave 944 of the 1000 width and 118 of the 150 height for the label, bar and
    // options.
    body.Stretch(28.0f, 16.0f, 28.0f, 16.0f);
    // The label hangs from the top left of the body and the bar stands on the bottom left, so the
    // space between them follows from the body's height.
    script.timerTextMarquee = MakeRowLabel(body.Owner(), {0.0f, 1.0f}, {620.0f, 52.0f}, {0.0f, 0.0f}, kScreenLabel);
    const Bar bar = MakeBar(body.Owner(), {0.0f, 0.0f}, {620.0f, theme::kProgressHeight}, {0.0f, 6.0f});
    script.timerFillImage = bar.fill;
    script.timerValueText = bar.time;
    engine::RectTransform& options = engine::MakeWidget(body.Owner(), "Options");
    // Label and bar are 620 wide, so a left inset of 640 keeps a gap of 20 and leaves 304 of the
    // body's 944 for the buttons.
    options.Stretch(640.0f, 0.0f, 0.0f, 0.0f);
    script.TimerBar = options.Owner();
    script.timerOptionPanel = BuildTimerOptionRow;
    script.timerOptionButton = BuildTimerOptionButton;
    return rect.Owner();
}

engine::Object& BuildTimerOptionRow(engine::Object& parent) {
    engine::RectTransform& rect = engine::MakeWidget(parent, "OptionRow");
    rect.Stretch();
    auto& row = rect.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    // Layout spacing is the gap between neighbouring edges, so one button's width is taken off the
    // pitch. Buttons `kTouchMinimum` wide then have their centres exactly one pitch apart.
    row.spacing = theme::kRoundButtonPitch - theme::kTouchMinimum;
    row.childAlignment = glm::vec2(1.0f, 0.5f);  // against the right edge
    // The group only positions the buttons; each keeps the size its builder gave it.
    row.controlChildWidth = row.controlChildHeight = false;
    row.padding.top = 14.0f;  // the disc sits above its lip and shadow: lower it to look centred
    return rect.Owner();
}

engine::Object& BuildTimerOptionButton(engine::Object& parent) {
    engine::Button& button = kit::RoundButton(parent, kit::ButtonKind::Plain, icons::SpeedUp, {});
    auto& option = button.Owner().AddComponent<TimerOptionsBar>();
    // Depends on the kit's round button having a child named "Icon" that carries an Image;
    // renaming that child in the kit means changing this lookup too.
    option.timerOptionIcon = button.Owner().FindDeep("Icon")->GetComponent<engine::Image>();
    engine::RectTransform& under = engine::MakeWidget(button.Owner(), "Counter");
    under.Place({0.5f, 0.0f}, {160.0f, 34.0f}, {0.0f, 6.0f});
    engine::Label& counter = kit::ShadowedText(under.Owner(), "", kCounter, art::Colour::Hex(0x000000, 0.7f), 2.0f);
    counter.raycastTarget = false;
    option.timerDescriptionText = counter;
    option.timerDescriptionHolder = under.Owner();
    // The counter starts hidden, so an option with nothing to count shows no text under its disc.
    // The script keeps the holder as well as the label, so both can be reached when a counter is
    // wanted.
    under.Owner().SetActive(false);
    return button.Owner();
}

// An icon that is not listed, SpeedUp among them, falls through to the plain skin, so a new icon
// needs an entry only when it should have another colour.
art::Skin TimerOptionSkin(std::string_view icon) {
    if (icon == icons::Help || icon == icons::Check || icon == icons::Alliance) return art::Skin::RoundGo;
    if (icon == icons::Cross) return art::Skin::RoundStop;
    if (icon == icons::Gift) return art::Skin::RoundGold;
    return art::Skin::RoundPlain;
}

}  // namespace core

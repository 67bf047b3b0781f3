/*
 * Fills one column of a full-screen page with three demonstrations that share no state. Each
 * section builds its widgets, adds behaviour components to them and sets the components' fields.
 * Where a tap drives a demonstration, it either switches an object on or off or calls a method of
 * a component. Those lambdas run long after the section function has returned, so they capture
 * handles by value and test them before use.
 */
#include "toolkit_effects.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/widgets/widget_factory.h"
#include "ui/effects/plop_appear.h"
#include "ui/effects/resource_alpha_switcher.h"
#include "ui/effects/rotate_hour_glass.h"
#include "ui/effects/scale_from_zero_trigger.h"
#include "ui/effects/scale_ping_pong.h"
#include "ui/effects/settings_ui.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/text/shn_converter.h"

namespace {

// A parchment panel that opens with the heart-beat scale and closes by scaling out, then hides itself.
void PopupSection(engine::Object& column, engine::Object& canvasRoot) {
    kit::Heading(column, "Popup");
    // The popup hangs from the canvas root, not from the column, so it takes no slot among the
    // sections and needs a position of its own.
    engine::RectTransform& popup = engine::MakeWidget(canvasRoot, "ScalingPopup", {kit::theme::kPopupWidth, 520.0f});
    popup.anchoredPosition = {0.0f, -420.0f};  // over the empty foot of the page, below the demonstrations
    // Inactive until the button asks for it. The trigger below is therefore added and given its
    // values before the first activation, which is the moment playOnEnable depends on.
    popup.Owner().SetActive(false);
    engine::Object& panel = kit::Panel(popup.Owner(), kit::PanelKind::Parchment);
    engine::Object& body = kit::Column(panel, 24.0f, kit::theme::kPopupPadding);
    kit::Heading(body, "A letter");
    engine::RectTransform& words = kit::Block(body, "Words", {0.0f, 140.0f});
    kit::Text(words.Owner(), "It opens past its size and settles; closing, it shrinks away.", kit::theme::text::kBody)
        .style.overflow = engine::TextOverflow::Wrap;
    auto& trigger = popup.Owner().AddComponent<ui::ScaleFromZeroTrigger>();
    trigger.playOnEnable = true;
    trigger.ignoreDisable = true;
    trigger.heartBeatMagnitude = 1.08f;
    trigger.scaleSpeed = 14.0f;
    engine::Handle<ui::ScaleFromZeroTrigger> handle(trigger);
    engine::Object& closeRow = kit::Row(body, kit::theme::kGap);
    kit::FixSize(closeRow, kit::theme::kButtonHeight);
    kit::StopButton(closeRow, "Close", [handle] {
        // Taps are ignored while a transition is running, so a second tap on Close cannot start
        // the reverse again halfway. The handler does not deactivate the popup itself; that is
        // left to the trigger.
        if (handle && !handle->IsOnTransit()) handle->PlayReverse();
    });
    engine::Handle<engine::Object> popupObject(popup.Owner());
    engine::Object& openRow = kit::Row(column, kit::theme::kGap);
    kit::FixSize(openRow, kit::theme::kButtonHeight);
    kit::PrimaryButton(openRow, "Open popup", [popupObject] {
        // Opening is only an activation: no play method is called here, so clearing playOnEnable
        // above would leave the popup without its opening movement.
        if (popupObject) popupObject->SetActive(true);
    });
}

// Five stocks; a button empties or refills the food, whose icon blinks while it is empty.
void ResourceSection(engine::Object& column) {
    kit::Heading(column, "Resources");
    engine::RectTransform& bar = kit::Block(column, "ResourceBar", {0.0f, kit::theme::kResourceBar + 20.0f});
    kit::SkinImage(bar.Owner(), art::Skin::InkFill);
    engine::Object& row = kit::Row(bar.Owner(), 8.0f);
    engine::RectOf(row).Stretch(12.0f, 0.0f, 12.0f, 0.0f);
    auto& switcher = bar.Owner().AddComponent<ui::ResourceAlphaSwitcher>();
    switcher.color1 = glm::vec4(1.0f);
    switcher.color2 = {1.0f, 0.35f, 0.3f, 0.25f};
    // Icons and stocks are matched by index, and food has to stay first: amounts[0] is taken as
    // the food label below, and the loop passes index 0 for the entry that the buttons address as
    // ResourceAlphaSwitcher::Food.
    const std::array<std::string_view, 5> icons = {icons::Food, icons::Wood, icons::Stone, icons::Ore, icons::Silver};
    // The zero makes food start out exhausted, so its icon blinks before any button is tapped.
    const std::array<std::int64_t, 5> stocks = {0, 1'234'567, 48'200, 999'995, 3'100};
    static constexpr kit::theme::TextStyle kAmount{engine::Typeface::Strong, 36.0f, kit::theme::colour::kTextOnInk};
    std::array<engine::Handle<engine::Label>, 5> amounts;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        engine::RectTransform& cell = engine::MakeWidget(row, std::string(icons[i]));
        kit::ShareWidth(cell.Owner());
        engine::Image& icon = kit::IconImage(cell.Owner(), icons[i], 56.0f);
        engine::RectOf(icon.Owner()).Place({0.0f, 0.5f}, engine::RectOf(icon.Owner()).sizeDelta, {36.0f, 0.0f});
        engine::Label& amount = kit::Text(cell.Owner(), ui::SHNConverter::GetShorthandNotation(stocks[i]), kAmount);
        amount.style.overflow = engine::TextOverflow::Overflow;
        // The icon is 56 wide and placed at 36, so it ends at 92 at the furthest; an inset of 100
        // keeps the figure clear of it.
        engine::RectOf(amount.Owner()).Stretch(100.0f, 0.0f, 0.0f, 0.0f);
        amounts[i] = amount;
        // The image list for index i has to exist before CheckFinishStatus is called with that
        // index.
        switcher.resourceImageLists.push_back({icon});
        switcher.CheckFinishStatus(stocks[i], static_cast<int>(i));
    }
    engine::Handle<ui::ResourceAlphaSwitcher> handle(switcher);
    engine::Handle<engine::Label> food = amounts[0];
    engine::Object& buttons = kit::Row(column, kit::theme::kGap);
    kit::FixSize(buttons, kit::theme::kButtonHeight);
    // Keeps icon and figure in step: the same stock goes to the switcher and to the label, 0 from
    // one button and 12'500 from the other. Each button holds its own copy of this lambda, and
    // each handle is tested separately.
    auto setFood = [handle, food](std::int64_t stock) {
        if (handle) handle->CheckFinishStatus(stock, ui::ResourceAlphaSwitcher::Food);
        if (food) food->SetText(ui::SHNConverter::GetShorthandNotation(stock));
    };
    kit::StopButton(buttons, "Spend food", [setFood] { setFood(0); });
    kit::PrimaryButton(buttons, "Refill", [setFood] { setFood(12'500); });
}

// The cog spins when tapped, the hourglass turns, the badge pops in on each tap and the gift breathes.
void MotionSection(engine::Object& column) {
    kit::Heading(column, "Motion");
    engine::Object& row = kit::Row(column, 0.0f);
    kit::FixSize(row, kit::theme::kTouchMinimum + 40.0f);
    engine::Button& cog = kit::RoundButton(row, kit::ButtonKind::Plain, icons::Settings, {});
    auto& settings = cog.Owner().AddComponent<ui::SettingsUI>();
    // The button's picture is looked up by name; if no "Icon" is found, settingsImage stays unset.
    if (engine::Object* icon = cog.Owner().FindDeep("Icon")) settings.settingsImage = engine::RectOf(*icon);
    cog.onClick.Add(settings, engine::Bind(settings, &ui::SettingsUI::OnClickSettingsButton));

    engine::RectTransform& glassCell = engine::MakeWidget(row, "Hourglass");
    engine::Image& glass = kit::IconImage(glassCell.Owner(), icons::Time, 84.0f);
    glass.Owner().AddComponent<ui::RotateHourGlass>().speedRot = 120.0f;

    engine::RectTransform& badgeCell = engine::MakeWidget(row, "Badge");
    // The badge sits in a spot inside its cell, and only the spot is switched off and on. The cell
    // stays active and keeps its place in the row.
    engine::RectTransform& badgeSpot = engine::MakeWidget(badgeCell.Owner(), "Spot", {60.0f, 60.0f});
    kit::CountBadge(badgeSpot.Owner(), 3);
    badgeSpot.Owner().AddComponent<ui::PlopAppear>();
    engine::Handle<engine::Object> badge(badgeSpot.Owner());
    engine::Button& again = kit::RoundButton(row, kit::ButtonKind::Go, icons::Plus, [badge] {
        if (!badge) return;
        // The badge is normally active already, so activating it alone would change nothing.
        // Switching it off first gives PlopAppear a new activation to play on.
        badge->SetActive(false);
        badge->SetActive(true);
    });
    (void)again;

    engine::RectTransform& giftCell = engine::MakeWidget(row, "Gift");
    engine::Image& gift = kit::IconImage(giftCell.Owner(), icons::Gift, 96.0f);
    auto& breath = gift.Owner().AddComponent<ui::ScalePingPong>();
    breath.min = 0.9f;
    breath.max = 1.05f;
    breath.speed = 0.3f;
}

}  // namespace

// The sections appear in the order of these calls. The popup is created last, after the screen it
// has to lie over.
void BuildToolkitEffectsPage(engine::Object& canvasRoot) {
    kit::ScreenFrame screen = kit::FullScreen(canvasRoot, "Effects", {});
    engine::Object& column = kit::Column(*screen.body, 18.0f, kit::theme::kScreenMargin);
    ResourceSection(column);
    MotionSection(column);
    PopupSection(column, canvasRoot);
}

/*
 * Lays out the gameplay screen as two full-size views, castle and kingdom, with the bars as their
 * siblings, so that hiding a view leaves the bars in place. Each bar's helper builds its parts and
 * writes the ones that change into the shared GameplayHud, which goes back to the caller as a set
 * of handles. The buttons carry no behaviour of their own: each names an Opener, whose action is
 * looked up at the tap. BindOpener also settles a button's visibility at that moment, so an action
 * filled later answers a tap but does not by itself show the button.
 */
#include "app/scenes/gameplay_hud.h"

#include "app/scenes/hud_openers.h"
#include "art/icons/icon_catalogue.h"
#include "engine/scene/object.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "ui/effects/resource_alpha_switcher.h"
#include "ui/kit/bars.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/kit/press_motion.h"

namespace app {
namespace {

using kit::theme::kBottomBar;
using kit::theme::kResourceBar;
using kit::theme::kTopBar;

// Lays the bar's pieces side by side; `fill` stretches them to the bar's height (the bottom bar's buttons).
engine::Object& RowIn(engine::Object& bar, float left, float right, float spacing, bool fill = false) {
    // The layout group goes on the bar itself, not on a child, so whatever is added to the bar
    // afterwards becomes a piece of the row, in the order it is made.
    auto& row = bar.AddComponent<engine::HorizontalLayoutGroup>();
    row.padding = {left, right, 0.0f, 0.0f};
    row.spacing = spacing;
    row.childAlignment = engine::LayoutAlignment::MiddleCenter;
    row.childForceExpandWidth = true;
    row.childForceExpandHeight = fill;
    return bar;
}

// A well of the top bar that opens a screen: the well's art is 92 high, so it sits in a clear touch area the
// full 132 high, which takes the press (and its motion).
engine::Label& TouchWell(engine::Object& bar, std::string_view icon, float width, Opener opener) {
    engine::Image& hit = engine::MakeColorRect(bar, glm::vec4(0.0f), std::string(icon));
    engine::RectOf(hit.Owner()).sizeDelta = {width, kit::theme::kTouchMinimum};
    kit::FixSize(hit.Owner(), kit::theme::kTouchMinimum, width);
    engine::Button& button = hit.Owner().AddComponent<engine::Button>();
    // The action is looked up at the tap, so a feature may fill it after the well is built. Unlike
    // BindOpener, this never hides the well: with no action its figure still shows and a tap does
    // nothing.
    button.onClick.Add(button, [opener] {
        if (OpenerAction(opener)) OpenerAction(opener)();
    });
    hit.Owner().AddComponent<kit::PressMotion>();
    return kit::ValueWell(hit.Owner(), icon, "0", width, {});
}

// Builds two bars, the top bar and the resource bar below it, which is offset by the top bar's
// height. The order of the calls is the order of the pieces in each row.
void TopBar(engine::Object& root, GameplayHud& hud) {
    engine::Object& bar = kit::InkBar(root, "TopBar", kTopBar, kit::BarEdge::Top);
    RowIn(bar, 14.0f, 14.0f, 10.0f);
    engine::Button& profile = kit::RoundButton(bar, kit::ButtonKind::Plain, icons::Hero, {});
    profile.Owner().SetName("Profile");
    BindOpener(profile, Opener::Profile);
    hud.power = &TouchWell(bar, icons::Power, 260.0f, Opener::Power);
    engine::Button& vip = kit::MakeButton(bar, kit::ButtonKind::Stop, "VIP 0", {}, 180.0f);
    vip.Owner().SetName("VIP");
    BindOpener(vip, Opener::Vip);
    hud.gold = &TouchWell(bar, icons::Gold, 220.0f, Opener::Shop);
    // Legend coins are only counted here; nothing opens from them.
    hud.legendCoins = &kit::ValueWell(bar, icons::LegendCoins, "0", 220.0f, {});

    engine::Object& stocks = kit::InkBar(root, "ResourceBar", kResourceBar, kit::BarEdge::Top, kTopBar);
    RowIn(stocks, 8.0f, 8.0f, 0.0f, true);
    // The order is a contract: index i is used for the cell, for hud.resources and for the
    // switcher's list alike. Stone, for example, is 2 in all three, so a reordering here must
    // match whoever reads them by number.
    const std::array<std::string_view, 5> kinds = {icons::Food, icons::Wood, icons::Stone, icons::Ore, icons::Silver};
    auto& switcher = stocks.AddComponent<ui::ResourceAlphaSwitcher>();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        engine::Label& amount = kit::ResourceCell(stocks, kinds[i], "0");
        // The figure takes the cell's width right of its icon, so that "1.23M" is shown whole.
        engine::RectOf(amount.Owner()).Stretch(kit::theme::kResourceIcon + 26.0f, 0.0f, 4.0f, 0.0f);
        hud.resources[i] = &amount;
        // The icon is the label's sibling, so it is reached through the cell that holds both. If
        // none is found a null entry is still pushed, which keeps the switcher's list in step with
        // the stocks.
        engine::Object* icon = amount.Owner().Parent()->Find("Icon");
        switcher.resourceImageLists.push_back({icon != nullptr ? icon->GetComponent<engine::Image>() : nullptr});
    }
    hud.resourceAlphaSwitcher = &switcher;
}

// The round openers down the right side, under the gift.
void SideOpeners(engine::Object& castle) {
    // Anchored to the right edge over the view's full height, then shortened and lowered by the
    // same amount. If the two bars took 200 together, the column would start 224 below the top and
    // be 224 shorter than the view, so its foot stays on the lower edge.
    engine::RectTransform& side = engine::MakeWidget(castle, "SideOpeners");
    side.anchorMin = {1.0f, 0.0f};
    side.anchorMax = {1.0f, 1.0f};
    side.pivot = {1.0f, 1.0f};
    side.sizeDelta = {kit::theme::kTouchMinimum, -(kTopBar + kResourceBar + 24.0f)};
    side.anchoredPosition = {-16.0f, -(kTopBar + kResourceBar + 24.0f)};
    auto& column = side.Owner().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 12.0f;
    column.childAlignment = engine::LayoutAlignment::UpperCenter;
    struct Side {
        const char* name;
        std::string_view icon;
        kit::ButtonKind kind;
        Opener opener;
    };
    // Top to bottom on screen. An entry whose action is still empty when it is bound is switched
    // off by BindOpener.
    const Side openers[] = {
        {"Gift", icons::Gift, kit::ButtonKind::Stop, Opener::Gift},
        {"PackOffers", icons::Shop, kit::ButtonKind::SpendGold, Opener::PackOffers},
        {"Hero", icons::Hero, kit::ButtonKind::Plain, Opener::Hero},
        {"TroopRoster", icons::MarchSize, kit::ButtonKind::Plain, Opener::TroopRoster},
        {"Watchtower", icons::Shield, kit::ButtonKind::Plain, Opener::Watchtower},
    };
    for (const Side& opener : openers) {
        engine::Button& button = kit::RoundButton(side.Owner(), opener.kind, opener.icon, {});
        button.Owner().SetName(opener.name);
        BindOpener(button, opener.opener);
    }
}

// The strip stands on the bottom bar, lifted by that bar's height. Its button sits on the strip's
// own object, so when the Chat opener is unfilled at binding, BindOpener hides the whole strip,
// chat line included.
void ChatStrip(engine::Object& root, GameplayHud& hud) {
    engine::RectTransform& strip = engine::MakeWidget(root, "ChatStrip");
    strip.anchorMin = {0.0f, 0.0f};
    strip.anchorMax = {1.0f, 0.0f};
    strip.pivot = {0.5f, 0.0f};
    strip.sizeDelta = {0.0f, kit::theme::kChatBar};
    strip.anchoredPosition = {0.0f, kBottomBar};
    engine::MakeColorRect(strip.Owner(), kit::Rgba(kit::theme::colour::kChatStrip), "Shade");
    // The shade is fetched again by the name given one line up, and the result is dereferenced
    // unchecked, so the two names must stay equal.
    engine::RectOf(*strip.Owner().Find("Shade")).Stretch();
    engine::Button& open = strip.Owner().AddComponent<engine::Button>();
    BindOpener(open, Opener::Chat);
    engine::Image& mark = kit::IconImage(strip.Owner(), icons::Chat, kit::theme::kWellIcon);
    engine::RectOf(mark.Owner()).Place({0.0f, 0.5f}, glm::vec2(kit::theme::kWellIcon), {30.0f, 0.0f});
    hud.chatLine = &kit::Text(strip.Owner(), "", kit::theme::text::kStatus, engine::HorizontalAlign::Left, 120.0f);
}

// The items run left to right in the order of the table. The view switch is the one whose caption
// is kept, since its wording depends on the view being shown.
void BottomBar(engine::Object& root, GameplayHud& hud) {
    engine::Object& bar = kit::InkBar(root, "BottomBar", kBottomBar, kit::BarEdge::Bottom);
    RowIn(bar, 8.0f, 8.0f, 0.0f, true);
    struct Item {
        std::string_view icon;
        const char* caption;
        Opener opener;
    };
    const Item items[] = {
        {icons::Map, "Map", Opener::ViewSwitch},         {icons::Quests, "Quests", Opener::Quests},
        {icons::Items, "Items", Opener::Items},          {icons::Mail, "Mail", Opener::Mail},
        {icons::Alliance, "Alliance", Opener::Alliance}, {icons::More, "More", Opener::More},
    };
    for (const Item& item : items) {
        engine::Button& button = kit::BarButton(bar, item.icon, item.caption, {});
        BindOpener(button, item.opener);
        if (item.opener == Opener::ViewSwitch) {
            std::vector<engine::Label*> labels;
            button.Owner().GetComponentsInChildren(labels, true);
            for (engine::Label* label : labels) {
                // The caption is recognised by its object's name, "Text". With no such label the
                // handle stays empty, and with several the last one found is kept.
                if (label->Owner().Name() == "Text") hud.viewSwitchCaption = label;
            }
        }
    }
}

}  // namespace

// Timer panels and side openers are children of the castle view and disappear with it, while the
// three bar helpers work on the canvas root. The returned handles point into the tree under that
// root.
GameplayHud BuildGameplayHud(engine::Object& canvasRoot) {
    GameplayHud hud;
    engine::RectTransform& castle = engine::MakeWidget(canvasRoot, "CastleView");
    castle.Stretch();
    hud.castleView = &castle.Owner();
    engine::RectTransform& timers = engine::MakeWidget(castle.Owner(), "TimerPanels");
    timers.anchorMin = {0.0f, 1.0f};
    timers.anchorMax = {1.0f, 1.0f};
    timers.pivot = {0.0f, 1.0f};
    // Leaves room for the side openers. With a touch minimum of 132 the area is 180 narrower than
    // the view and starts at 16, so it ends 164 from the right edge; the openers begin 148 from
    // it, which leaves a gap of 16.
    timers.sizeDelta = {-(kit::theme::kTouchMinimum + 48.0f), 600.0f};
    timers.anchoredPosition = {16.0f, -(kTopBar + kResourceBar + 24.0f)};
    hud.timerPanels = &timers.Owner();
    SideOpeners(castle.Owner());

    engine::RectTransform& kingdom = engine::MakeWidget(canvasRoot, "KingdomView");
    kingdom.Stretch();
    // Starts hidden, so the castle is the view seen first.
    kingdom.Owner().SetActive(false);
    hud.kingdomView = &kingdom.Owner();

    TopBar(canvasRoot, hud);
    ChatStrip(canvasRoot, hud);
    BottomBar(canvasRoot, hud);
    return hud;
}

}  // namespace app

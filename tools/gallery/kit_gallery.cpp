/*
 * Builds five sample screens of the kit side by side under one "KitGallery" object and shows one
 * at a time. BuildKitGallery runs the page functions in order; each gets its frame from
 * GalleryScreen, whose back and next buttons call ShowKitGalleryPage, and that switches the
 * screens on and off by child index. A screen's number is thus its place in kPages, the index it
 * hands to GalleryScreen and its position among the children, and the three must agree. Names,
 * prices and amounts are fixed sample text, and many handlers are left empty.
 */
#include "kit_gallery.h"

#include <array>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/ui_system.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace {

// The titles of the screens, in the order BuildKitGallery makes them. The length also sets where
// the back and next buttons wrap round, so a title without a screen would lead a button to an
// index that ShowKitGalleryPage refuses.
constexpr std::array<const char*, 5> kPages = {"Shop", "Stronghold", "Controls", "State", "Map popup"};

engine::Object* Pages(engine::Object& canvasRoot) { return canvasRoot.Find("KitGallery"); }

// Each screen's back button shows the one before; a next button at the title bar's right end (unless the
// screen keeps that place for its gold) the one after.
kit::ScreenFrame GalleryScreen(engine::Object& pages, int index, bool next = true) {
    engine::Object& canvasRoot = *pages.Parent();
    // The buttons keep a handle, not a reference, and ask it at each tap: if the canvas is gone by
    // then, the tap does nothing.
    engine::Handle<engine::Object> root(canvasRoot);
    auto show = [root](int page) {
        if (engine::Object* canvas = root.TryGet()) ShowKitGalleryPage(*canvas, page);
    };
    const int count = KitGalleryPageCount();
    // Adding count - 1 steps back without going below zero, as -1 % 5 is -1 in C++. From screen 0
    // it gives (0 + 4) % 5 = 4, the last one; from screen 3 it gives 7 % 5 = 2.
    kit::ScreenFrame screen = kit::FullScreen(pages, kPages[static_cast<std::size_t>(index)],
                                              [show, index, count] { show((index + count - 1) % count); });
    if (next) {
        // Steps forward with the same wrap, so screen 4 leads to (4 + 1) % 5 = 0. The shop, which
        // passes next = false, has no such button and is left by its back button, which leads to
        // the map popup.
        engine::Button& button = kit::RoundButton(*screen.titleRight, kit::ButtonKind::Plain, icons::Forward,
                                                  [show, index, count] { show((index + 1) % count); });
        engine::RectOf(button.Owner()).Place({1.0f, 0.5f}, glm::vec2(kit::theme::kTouchMinimum));
    }
    return screen;
}

// The gold the player holds, in the title bar's well.
void GoldWell(kit::ScreenFrame& screen) {
    engine::RectTransform& well = engine::MakeWidget(*screen.titleRight, "Gold", {236.0f, 72.0f});
    well.Stretch();
    kit::SkinImage(well.Owner(), art::Skin::Well);
    engine::Image& coin = kit::IconImage(well.Owner(), icons::Gold, 62.0f);
    // Place wants a size, so the one IconImage gave the coin is read back and handed in again;
    // only the anchor and the shift of 8 units from the left edge are new.
    engine::RectOf(coin.Owner()).Place({0.0f, 0.5f}, engine::RectOf(coin.Owner()).sizeDelta, {8.0f, 0.0f});
    static const kit::theme::TextStyle kGold{engine::Typeface::Strong, 46.0f, art::palette::kTextOwn};
    kit::Text(well.Owner(), "2,450", kGold, engine::HorizontalAlign::Right, 22.0f);
}

void ShopPage(engine::Object& pages) {
    kit::ScreenFrame screen = GalleryScreen(pages, 0, false);
    GoldWell(screen);
    // Moves the whole right-hand slot, and the gold well inside it, 150 units to the left. Only x
    // is written, so the height the frame chose for the slot stays.
    engine::RectOf(*screen.titleRight).anchoredPosition.x = -150.0f;
    // The handler is empty and the rows below are made once, so choosing a tab filters nothing
    // here.
    kit::ScreenTabs(screen, {"All", "Speed-ups", "Resources", "War"}, {});
    engine::RectTransform& area = engine::MakeWidget(*screen.body, "Items");
    area.Stretch(28.0f, 0.0f, 28.0f, 0.0f);
    kit::ListParts list = kit::List(area.Owner(), "Nothing for sale here.", kit::theme::kShopRowGap);
    // Amounts and prices are ready-made text, not numbers: nothing is added up or checked against
    // the gold in the well.
    struct Item {
        const char* icon;
        kit::TileColour tile;
        const char* name;
        const char* line;
        const char* owned;
        const char* price;
    };
    const Item items[] = {
        {"fast-forward-button", kit::TileColour::Blue, "Speed-up, 1 hour", "Shortens any timer by 1 hour.", "12",
         "120"},
        {"grain", kit::TileColour::Green, "Food, 50K", "Adds 50K food to your stores.", "3", "80"},
        {"log", kit::TileColour::Green, "Wood, 50K", "Adds 50K wood to your stores.", "0", "80"},
        {"checked-shield", kit::TileColour::Purple, "Shield, 8 hours", "Protects your city from attack.", "1", "500"},
        {"stone-block", kit::TileColour::Green, "Stone, 50K", "Adds 50K stone to your stores.", "2", "100"},
        {"ore", kit::TileColour::Blue, "Ore, 50K", "Adds 50K ore to your stores.", "5", "140"},
        {"metal-bar", kit::TileColour::Purple, "Silver, 20K", "Adds 20K silver to your stores.", "0", "200"},
    };
    for (const Item& item : items) {
        // The std::string is needed because two plain character pointers can't be joined with +.
        // The first row reads "Owned: 12".
        kit::ShopRow(*list.rows, item.icon, item.tile, item.name, item.line, std::string("Owned: ") + item.owned,
                     item.price, {});
    }
    // The purchase popup over it all.
    kit::PopupFrame popup = kit::Popup(*screen.root, "Confirm purchase");
    // The popup hangs on the screen's root rather than on its body, so it goes out of sight with
    // the shop when another screen is shown.
    engine::RectTransform& offer = engine::MakeWidget(*popup.body, "Offer");
    kit::FixSize(offer.Owner(), 232.0f);
    kit::SkinImage(offer.Owner(), art::Skin::Row);
    engine::Object& tile = kit::IconTile(offer.Owner(), "checked-shield", kit::TileColour::Purple, 172.0f);
    engine::RectOf(tile).Place({0.0f, 0.5f}, glm::vec2(172.0f), {32.0f, 0.0f});
    engine::RectTransform& words = engine::MakeWidget(offer.Owner(), "Words");
    // The insets follow from the tile: it starts at 32 and is 172 wide, so it ends at 204, and the
    // words begin 34 units further on, at 238. Above and below, 232 - 30 - 30 leaves 172, the
    // tile's own height, and the three lines of 56 take 168 of it. A change to the tile or the
    // row's height means new insets.
    words.Stretch(238.0f, 30.0f, 20.0f, 30.0f);
    auto& stack = words.Owner().AddComponent<engine::VerticalLayoutGroup>();
    stack.childForceExpandWidth = true;
    const std::pair<const char*, kit::theme::TextStyle> lines[] = {
        {"Shield, 8 hours", {engine::Typeface::Strong, 50.0f, art::palette::kTextOnParchment}},
        {"Protects your city from attack.", kit::theme::text::kMuted},
        {"Owned: 1", kit::theme::text::kBody}};
    for (const auto& [text, style] : lines)
        kit::Text(kit::Block(words.Owner(), "Line", {0.0f, 56.0f}).Owner(), text, style);
    engine::RectTransform& ask = kit::Block(*popup.body, "Question", {0.0f, 72.0f});
    kit::Text(ask.Owner(), "Buy this item for 500 gold?",
              {engine::Typeface::Body, 44.0f, art::palette::kTextOnParchment}, engine::HorizontalAlign::Center);
    engine::Object& buttons = kit::Row(*popup.body);
    kit::FixSize(buttons, kit::theme::kButtonHeight);
    // Both buttons merely close the popup, and buying takes no gold. The lambdas copy the frame,
    // since the local one is gone when a button is tapped.
    kit::PlainButton(buttons, "Cancel", [popup] { kit::ClosePopup(popup); });
    kit::SpendGoldButton(buttons, "500", [popup] { kit::ClosePopup(popup); }, "Buy");
    // The back key closes the popup while it shows.
    engine::UiSystem::Current().Input().onBack.Add(*popup.root, [popup] {
        // ActiveInHierarchy is false as well when the shop itself is hidden, so the back key
        // pressed on another screen doesn't close a popup nobody sees.
        if (popup.root && popup.root->ActiveInHierarchy()) kit::ClosePopup(popup);
    });
}

void UpgradePage(engine::Object& pages) {
    kit::ScreenFrame screen = GalleryScreen(pages, 1);
    engine::Object& footer = kit::Footer(screen);
    kit::FooterSpendGoldButton(footer, "Instant", "640", {});
    kit::FooterButton(footer, kit::ButtonKind::Go, "Upgrade", {});

    // The building's picture stands above the parchment; here, its sky and the level panel.
    engine::RectTransform& picture = engine::MakeWidget(*screen.body, "Picture");
    // Both anchors lie on the top edge, so the picture keeps the full width of the body and a
    // fixed height of 620, hanging from the top.
    picture.anchorMin = {0.0f, 1.0f};
    picture.anchorMax = {1.0f, 1.0f};
    picture.pivot = {0.5f, 1.0f};
    picture.sizeDelta = {0.0f, 620.0f};
    engine::MakeColorRect(picture.Owner(), kit::Rgba(art::Colour::Hex(0x8FC2E8)), "Sky").Owner();
    // The rectangle is found again by its name, so the string here and the one given to
    // MakeColorRect must stay alike; the result is used without a null test.
    engine::RectOf(*picture.Owner().Find("Sky")).Stretch();
    engine::Object& level = kit::Panel(picture.Owner(), kit::PanelKind::Ink);
    // Panel returns the object that takes the content, which sits inside the frame, so it is the
    // parent that gets the size and place: 414 by 268, 40 in from the right and 42 up from the
    // bottom. The blocks within need 60 + 10 + 140 = 210 of that height.
    engine::RectOf(*level.Parent()).Place({1.0f, 0.0f}, {414.0f, 268.0f}, {-40.0f, 42.0f});
    engine::Object& about = kit::Column(level, 10.0f);
    static const kit::theme::TextStyle kLevel{engine::Typeface::Display, 44.0f, art::palette::kTextOnInk};
    kit::Text(kit::Block(about, "Level", {0.0f, 60.0f}).Owner(), "Level 12 > 13", kLevel,
              engine::HorizontalAlign::Center);
    static const kit::theme::TextStyle kAbout{engine::Typeface::Body, 36.0f, art::palette::kTextOnInk};
    engine::Label& blurb = kit::Text(kit::Block(about, "About", {0.0f, 140.0f}).Owner(),
                                     "The seat of your rule, home of your court and heart of the realm.", kAbout,
                                     engine::HorizontalAlign::Center, 8.0f);
    blurb.style.overflow = engine::TextOverflow::Wrap;

    engine::RectTransform& lower = engine::MakeWidget(*screen.body, "Details");
    // The last inset is the top one and equals the picture's height, so the details begin where
    // the picture ends. Change both numbers together.
    lower.Stretch(0.0f, 0.0f, 0.0f, 620.0f);
    engine::Object& column = kit::Column(lower.Owner(), kit::theme::kRowGap, kit::theme::kScreenMargin);
    engine::RectOf(column).Stretch(kit::theme::kScreenMargin, 20.0f, kit::theme::kScreenMargin, 0.0f);
    kit::Divider(column);
    kit::Heading(column, "Requirements");
    kit::RequirementRow(column, icons::Food, "Food", "12.4K", "8K", true);
    kit::RequirementRow(column, icons::Wood, "Wood", "1.23M", "14K", true);
    // The flag is set by hand and not worked out from the texts, so it has to agree with them:
    // 5.2K held against 9.5K needed is false, while 12.4K against 8K is true. This is the one row
    // that shows an unmet requirement.
    kit::RequirementRow(column, icons::Stone, "Stone", "5.2K", "9.5K", false);
    kit::RequirementRow(column, icons::Ore, "Ore", "86.5K", "4K", true);
    kit::Heading(column, "Rewards");
    kit::InfoRow(column, icons::Power, "Power", "+3,200");
    kit::InfoRow(column, icons::MarchSize, "March size", "+1,500");
    kit::ValueRow(column, icons::Time, "Time: 06:40:00");
}

void ControlsPage(engine::Object& pages) {
    kit::ScreenFrame screen = GalleryScreen(pages, 2);
    engine::Object& column = kit::Column(*screen.body, 18.0f, kit::theme::kScreenMargin);
    kit::Heading(column, "Buttons");
    engine::Object& first = kit::Row(column, kit::theme::kGap);
    kit::FixSize(first, kit::theme::kButtonHeight);
    kit::PrimaryButton(first, "Go", {});
    kit::PlainButton(first, "Plain", {});
    kit::StopButton(first, "Stop", {});
    engine::Object& second = kit::Row(column, kit::theme::kGap);
    kit::FixSize(second, kit::theme::kButtonHeight);
    kit::SpendGoldButton(second, "640", {});
    // Made like any other button and then switched off, to show the disabled look; the same is
    // done with the last round button below.
    kit::PrimaryButton(second, "Locked", {}).SetInteractable(false);
    engine::Object& round = kit::Row(column, 0.0f);
    kit::FixSize(round, kit::theme::kTouchMinimum);
    kit::RoundButton(round, kit::ButtonKind::Plain, icons::SpeedUp, {});
    kit::RoundButton(round, kit::ButtonKind::Go, icons::Help, {});
    kit::RoundButton(round, kit::ButtonKind::Stop, icons::Cross, {});
    kit::RoundButton(round, kit::ButtonKind::SpendGold, icons::Gift, {});
    kit::RoundButton(round, kit::ButtonKind::Plain, icons::Settings, {}).SetInteractable(false);

    kit::Heading(column, "Fields");
    kit::TextField(column, "Name", "Your lord's name");
    kit::NumberField(column, "Amount");
    kit::MakeSlider(column, "Troops to send", 0.0f, 100.0f, 40.0f);
    kit::MakeToggle(column, "Sound", true);
    kit::MakeDropdown(column, "Language", {"English", "Deutsch", "Français"});
}

void StatePage(engine::Object& pages) {
    kit::ScreenFrame screen = GalleryScreen(pages, 3);
    engine::Object& column = kit::Column(*screen.body, 18.0f, kit::theme::kScreenMargin);
    kit::Heading(column, "Progress");
    // The fill and the text are independent of each other: changing the fraction leaves the time
    // as it is.
    kit::MakeProgressBar(column, 0.62f, "01:24:07");
    engine::RectTransform& marks = kit::Block(column, "Marks", {0.0f, 72.0f});
    engine::Object& level = engine::MakeWidget(marks.Owner(), "LevelSpot", {60.0f, 60.0f}).Owner();
    // The spots are set by hand along the block, at 40, 140 and 420 from its left edge. The first
    // two are 60 wide and end at 100 and 200, so a wider spot needs the next ones moved.
    engine::RectOf(level).Place({0.0f, 0.5f}, {60.0f, 60.0f}, {40.0f, 0.0f});
    kit::LevelBadge(level, 12);
    engine::Object& count = engine::MakeWidget(marks.Owner(), "CountSpot", {60.0f, 60.0f}).Owner();
    engine::RectOf(count).Place({0.0f, 0.5f}, {60.0f, 60.0f}, {140.0f, 0.0f});
    kit::CountBadge(count, 3);
    engine::Object& plate = engine::MakeWidget(marks.Owner(), "PlateSpot", {300.0f, 60.0f}).Owner();
    engine::RectOf(plate).Place({0.0f, 0.5f}, {300.0f, 60.0f}, {420.0f, 0.0f});
    kit::NamePlate(plate, "[OAK] Maren").color = kit::Rgba(art::palette::kTextAlly);
    kit::Heading(column, "Pages");
    kit::MakePager(column, 5, {});
    kit::Heading(column, "An empty list");
    // No rows are added, so this list shows its placeholder text. The next one gets the same text
    // but three rows, for comparison.
    kit::List(column, "No letters yet.", kit::theme::kRowGap, 200.0f);
    kit::Heading(column, "A list");
    kit::ListParts list = kit::List(column, "No letters yet.", kit::theme::kRowGap, 340.0f);
    kit::InfoRow(*list.rows, icons::Mail, "From [OAK] Maren", "2m");
    kit::InfoRow(*list.rows, icons::Alliance, "Alliance news", "1h");
    kit::InfoRow(*list.rows, icons::Monster, "Boar hunt report", "3h");
}

void MapPopupPage(engine::Object& pages) {
    kit::ScreenFrame screen = GalleryScreen(pages, 4);
    engine::MakeColorRect(*screen.body, kit::Rgba(art::Colour::Hex(0x7DAE48)), "Land");
    engine::RectOf(*screen.body->Find("Land")).Stretch();
    kit::PopupFrame popup = kit::TilePopup(*screen.body, "Quarry", {640.0f, 1100.0f});
    // This popup hangs on the body, not on the root as in the shop, so the title bar with its back
    // and next buttons lies outside it.
    popup.root->Require<engine::Image>().color = glm::vec4(0.0f);  // the map stays in view
    engine::RectTransform& about = kit::Block(*popup.body, "About", {0.0f, 100.0f});
    engine::Object& tile = kit::IconTile(about.Owner(), icons::Stone, kit::TileColour::Ink, 88.0f);
    engine::RectOf(tile).Place({0.0f, 0.5f}, glm::vec2(88.0f));
    engine::RectTransform& words = engine::MakeWidget(about.Owner(), "Words");
    // The tile is 88 wide at the left edge, so an inset of 112 leaves a gap of 24. The two lines,
    // 52 and 44 high, fill 96 of the block's 100.
    words.Stretch(112.0f, 0.0f, 0.0f, 0.0f);
    auto& stack = words.Owner().AddComponent<engine::VerticalLayoutGroup>();
    stack.childForceExpandWidth = true;
    static const kit::theme::TextStyle kAmount{engine::Typeface::Strong, 42.0f, art::palette::kTextOnParchment};
    kit::Text(kit::Block(words.Owner(), "Amount", {0.0f, 52.0f}).Owner(), "Stone: 48.0K", kAmount);
    kit::Text(kit::Block(words.Owner(), "Where", {0.0f, 44.0f}).Owner(), "Level 3 · X: 415, Y: 286",
              kit::theme::text::kMuted);
    engine::Object& buttons = kit::Row(*popup.body, 24.0f);
    kit::FixSize(buttons, kit::theme::kButtonHeight);
    kit::PlainButton(buttons, "Info", {});
    kit::PrimaryButton(buttons, "Gather", {});
}

}  // namespace

// Counts the titles rather than the children, because GalleryScreen asks while the screens are
// still being made and the child count would be too low. The int keeps the wrap arithmetic signed.
int KitGalleryPageCount() { return static_cast<int>(kPages.size()); }

// Checks against the children really present, after the null test that makes reading them
// possible, and on a bad index leaves the current screen as it was. Hidden screens are kept, not
// rebuilt, so a popup closed in the shop is still closed on return.
void ShowKitGalleryPage(engine::Object& canvasRoot, int page) {
    engine::Object* pages = Pages(canvasRoot);
    if (pages == nullptr || page < 0 || page >= static_cast<int>(pages->ChildCount())) {
        engine::LogError("kit gallery: no page {}", page);
        return;
    }
    for (std::size_t i = 0; i < pages->ChildCount(); ++i) pages->Child(i).SetActive(static_cast<int>(i) == page);
}

// The order of the calls fixes each screen's child index and must match the number inside each
// page function. The final call is needed to hide the other four, which would otherwise lie active
// on top of one another. Call it once per canvas, as the screens are looked up by the name
// "KitGallery".
void BuildKitGallery(engine::Object& canvasRoot) {
    engine::RectTransform& pages = engine::MakeWidget(canvasRoot, "KitGallery");
    pages.Stretch();
    ShopPage(pages.Owner());
    UpgradePage(pages.Owner());
    ControlsPage(pages.Owner());
    StatePage(pages.Owner());
    MapPopupPage(pages.Owner());
    ShowKitGalleryPage(canvasRoot, 0);
}

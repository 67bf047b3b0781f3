/*
 * Lays out the building screens, hidden, and hands their widgets to BuildingManager and
 * ResourceManager. The two lists come first: each entry they make is also added to the city's
 * lookup table, and the modifier screen later walks that table to give every listed building a
 * panel. The description and upgrade screens share one sheet layout, whose handles are then stored
 * in separate city fields. Nodes, buttons and close callbacks switch whole screens on and off
 * afterwards. Last, one row pool receives separately named templates for the two sheets.
 */
#include "city/screens/building_screens_layout.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/icons/icons.h"
#include "city/buildings/building_manager.h"
#include "city/city_enums.h"
#include "city/resources/resource_manager.h"
#include "city/screens/achievements_elements_neo.h"
#include "city/screens/building_icons.h"
#include "city/screens/building_selection_element_neo.h"
#include "city/screens/prerequistes_elements_neo.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "ui/effects/building_portrait.h"
#include "ui/kit/bars.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/kit/picture.h"
#include "ui/navigation/object_pool.h"
#include "ui/navigation/ui_node.h"

namespace city {
namespace {

using B = EnumData::Buildings;

// The kinds each list offers, in the order a player reads them.
constexpr B kUrban[] = {B::Academy,     B::Barracks,   B::Hospital,  B::Forge,  B::Storehouse, B::Treasury, B::Embassy,
                        B::Marketplace, B::Watchtower, B::HallOfWar, B::Prison, B::Altar,      B::Gymnos};
constexpr B kRural[] = {B::Farm, B::LoggingCamp, B::Quarry, B::Mine, B::Villa};

// Rows one under another inside a column, as tall as they are together.
engine::Object& Stack(engine::Object& column, std::string name) {
    // The fitter takes the height from the rows' preferred sizes, so a stack grows as rows are
    // added and needs no fixed height.
    engine::RectTransform& rect = engine::MakeWidget(column, std::move(name));
    auto& rows = rect.Owner().AddComponent<engine::VerticalLayoutGroup>();
    rows.spacing = 12.0f;
    rows.childForceExpandWidth = true;
    rect.Owner().AddComponent<engine::ContentSizeFitter>().vertical = engine::ContentSizeFitter::Fit::PreferredSize;
    return rect.Owner();
}

engine::Sprite IconSprite(std::string_view icon) { return art::Icons::Shared().Get(icon); }

// Fills the canvas and starts inactive, so nothing shows until a node or a button activates it.
engine::Object& Screen(engine::Object& canvasRoot, std::string name) {
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, std::move(name));
    holder.Stretch();
    holder.Owner().SetActive(false);
    return holder.Owner();
}

// A node that shows `show` and hides `hide`.
engine::Handle<ui::UINode> Node(engine::Object& home, std::string name, const std::vector<engine::Object*>& show,
                                const std::vector<engine::Object*>& hide) {
    // Either list may be empty: a node can purely open or purely close.
    engine::Object& object = home.AddChild(std::move(name));
    auto& node = object.AddComponent<ui::UINode>();
    for (engine::Object* each : show) node.objects2Enable.emplace_back(*each);
    for (engine::Object* each : hide) node.objects2Disable.emplace_back(*each);
    return node;
}

// The callback outlives this call, so it keeps a handle and looks the screen up on each run; once
// the screen is gone it does nothing.
std::function<void()> Hide(engine::Object& screen) {
    return [handle = engine::Handle<engine::Object>(screen)] {
        if (engine::Object* shown = handle.TryGet()) shown->SetActive(false);
    };
}

// One entry of a building list: icon, name and description, and the button that opens its description.
void ListEntry(engine::Object& rows, B kind, BuildingManager& city) {
    // This one name is the caption, the icon key, the button's object name and the building_id of
    // the table entry, so the four stay in step.
    const std::string name(NameOf(kind));
    engine::Object& panel = kit::Panel(rows, kit::PanelKind::Parchment, 232.0f);
    panel.SetName(name + " Entry");
    // The component sits on the panel's parent, so a lookup on the panel itself does not find it.
    auto& element = panel.Parent()->AddComponent<BuildingSelectionElementNeo>();
    element.buildingEnum = kind;
    engine::Object& tile = kit::IconTile(panel, BuildingIcon(name), kit::TileColour::Ink, 150.0f);
    tile.Require<engine::RectTransform>().Place({0.0f, 0.5f}, glm::vec2(150.0f), {12.0f, 0.0f});
    engine::RectTransform& words = engine::MakeWidget(panel, "Words");
    // The tile takes 12 + 150 = 162 from the left and the button 12 + 250 = 262 from the right;
    // insets of 190 and 290 leave 28 free beside each.
    words.Stretch(190.0f, 10.0f, 290.0f, 10.0f);
    engine::Object& column = kit::Column(words.Owner(), 4.0f);
    element.buildingNameText = kit::Text(column, name, kit::theme::text::kName);
    kit::FixSize(element.buildingNameText->Owner(), 56.0f);
    element.descriptionText = kit::Text(column, "", kit::theme::text::kMuted);
    // Fixed heights keep entries alike whatever the text: 56, the gap of 4 and 120 make 180,
    // within the 212 that a 232 panel has left after insets of 10.
    kit::FixSize(element.descriptionText->Owner(), 120.0f);
    // The icon is found by its child name; without such a child buildingImage stays empty.
    if (engine::Object* icon = tile.Find("Icon")) element.buildingImage = icon->GetComponent<engine::Image>();
    engine::Button& select = kit::PrimaryButton(
        panel, "Select", engine::Bind(element, &BuildingSelectionElementNeo::OpenBuildingDescriptionScreen));
    // Every entry's caption reads "Select", so the button's object takes the building's name to
    // tell it from the others.
    select.Owner().SetName(name);
    select.Owner().Require<engine::RectTransform>().Place({1.0f, 0.5f}, {250.0f, 136.0f}, {-12.0f, 0.0f});
    city.buildingSelectionElementListGO.emplace_back(element);
    // The last field, the building's own panel, stays empty here; BuildBuildingScreens fills it
    // once the modifier screen has a place for it.
    city.buildingIdToSpriteAndSpecificUIElementList.push_back({name, IconSprite(BuildingIcon(name)), {}});
}

engine::Object& BuildingList(engine::Object& canvasRoot, const std::string& title, std::span<const B> kinds,
                             BuildingManager& city) {
    engine::Object& screen = Screen(canvasRoot, title);
    kit::ScreenFrame frame = kit::FullScreen(screen, title, Hide(screen));
    kit::ListParts list = kit::List(kit::PageMargin(frame), "Every building of this kind stands in your city");
    // Entries appear in array order, and the city's two lists grow in that same order.
    for (const B kind : kinds) ListEntry(*list.rows, kind, city);
    return screen;
}

// The figures part of the description and upgrade screens: picture, name, level, words, then the requirement and
// reward columns and the times.
struct Sheet {
    engine::Handle<ui::BuildingPortrait> picture;
    // Carries a fixed caption such as "Next level"; the building's own name goes to title.
    engine::Handle<engine::Label> name;
    engine::Handle<engine::Label> level;
    engine::Handle<engine::Label> text;
    engine::Handle<engine::Object> requirements;  // the headings
    engine::Handle<engine::Object> rewards;
    engine::Handle<engine::Object> rows;  // where the rows go
    engine::Handle<engine::Label> time;
    engine::Handle<engine::Label> realTime;
    // The amount label inside the instant button, or empty if the button has none.
    engine::Handle<engine::Label> price;
    engine::Handle<engine::Button> normal;
    engine::Handle<engine::Button> instant;
    engine::Handle<engine::Label> title;
};

// The head of a building's screens: the building's picture, with an ink plate for the words over its right side.
struct Head {
    engine::Handle<ui::BuildingPortrait> picture;
    // A plain pointer, because callers use it only while they lay out the screen; the picture is a
    // handle because the city keeps it.
    engine::Object* words = nullptr;  // a column inside the plate
};

// The plate is centred in height, 28 in from the right edge: a plate of 330 on a picture of 560
// leaves 115 above and below it.
Head BuildHead(engine::Object& column, float height, glm::vec2 plate) {
    ui::BuildingPortrait& picture = kit::BuildingPicture(column, "", height);
    engine::RectTransform& plateRect = engine::MakeWidget(picture.Owner(), "Plate");
    plateRect.Place({1.0f, 0.5f}, plate, {-28.0f, 0.0f});
    engine::Object& inside = kit::Panel(plateRect.Owner(), kit::PanelKind::Ink);
    return {picture, &kit::Column(inside, 6.0f)};
}

// Builds one whole sheet and returns handles to the parts that change. Texts start empty and the
// price at "0"; the caller decides which city fields receive them. The two callbacks are moved
// into the footer buttons.
Sheet BuildSheet(engine::Object& screen, std::string_view normalCaption, std::function<void()> onNormal,
                 std::function<void()> onInstant) {
    Sheet sheet;
    kit::ScreenFrame frame = kit::FullScreen(screen, "", Hide(screen));
    sheet.title = frame.title;
    engine::Object& footer = kit::Footer(frame);
    sheet.instant = kit::FooterSpendGoldButton(footer, "Instant", "0", std::move(onInstant));
    if (engine::Object* amount = sheet.instant->Owner().FindDeep("Amount")) {
        sheet.price = amount->GetComponent<engine::Label>();
    }
    sheet.normal = kit::FooterButton(footer, kit::ButtonKind::Go, normalCaption, std::move(onNormal));
    kit::ListParts scroll = kit::List(kit::PageMargin(frame), "");
    // Picture, times, headings and pooled rows all go into this one list column, so they form a
    // single run from top to bottom.
    engine::Object& column = *scroll.rows;
    Head head = BuildHead(column, 560.0f, {460.0f, 330.0f});
    sheet.picture = head.picture;
    engine::Object& words = *head.words;
    sheet.name = kit::Text(words, "", kit::theme::text::kStatus);
    kit::FixSize(sheet.name->Owner(), 52.0f);
    sheet.level = kit::Text(words, "", kit::theme::text::kWellFigure);
    kit::FixSize(sheet.level->Owner(), 56.0f);
    sheet.text = kit::Text(words, "", kit::theme::text::kBarCaption);
    // With the two labels above, 52 + 56 + 140 and two gaps of 6 make 260, which fits the plate's
    // height of 330.
    kit::FixSize(sheet.text->Owner(), 140.0f);
    // The time as the table gives it, then as the player's research and boosts make it.
    sheet.time = kit::InfoRow(column, icons::Time, "Time").figure;
    sheet.realTime = kit::InfoRow(column, icons::Timer, "With your boosts").figure;
    // The two headings: each setup moves them last in turn, so that its rows follow their heading.
    kit::Heading(column, "Requirements");
    // The heading is picked up as the column's last child, so this must directly follow the
    // Heading call; a widget added in between would be taken instead.
    sheet.requirements = column.Child(column.ChildCount() - 1);
    kit::Heading(column, "Rewards");
    sheet.rewards = column.Child(column.ChildCount() - 1);
    // The rows' parent is the very column that holds the headings. As siblings, a heading moved to
    // the end is followed by the rows added after it.
    sheet.rows = column;
    return sheet;
}

// The row templates of the requirement and reward panels of one screen.
void RowTemplates(ui::ObjectPool& pool, const Sheet& sheet, std::string_view requirement, std::string_view reward) {
    // The pool keeps a function that makes a row, not a finished one. The sheet's column is stored
    // with it, which is how rows of the same look reach the right screen.
    pool.Pool.push_back({std::string(requirement),
                         [](engine::Object& parent) -> engine::Object& {
                             engine::Object& row = kit::RequirementRow(parent, icons::Build, "", true);
                             auto& filler = row.AddComponent<PrerequistesElementsNeo>();
                             if (engine::Object* text = row.Find("Words/Text"))
                                 filler.valueText = text->GetComponent<engine::Label>();
                             // Both child paths must match the names the kit gives its row parts;
                             // if one is missing, that handle stays empty and the row is still
                             // made.
                             if (engine::Object* icon = row.Find("IconSquare/Icon")) {
                                 filler.prerequisteElementImage = icon->GetComponent<engine::Image>();
                             }
                             // The row's look is changed through this callback, and statusImage is
                             // left unset. The handle makes a late call on a destroyed row do
                             // nothing.
                             filler.showMet = [handle = engine::Handle<engine::Object>(row)](bool met) {
                                 if (engine::Object* shown = handle.TryGet()) kit::SetRequirementMet(*shown, met);
                             };
                             return row;
                         },
                         0, sheet.rows});
    pool.Pool.push_back({std::string(reward),
                         [](engine::Object& parent) -> engine::Object& {
                             // A reward shows its value in the row's text part, unlike the time
                             // rows of the sheet, which use the figure part.
                             kit::InfoRowParts parts = kit::InfoRow(parent, icons::Power, "");
                             auto& filler = parts.row->AddComponent<AchievementsElementsNeo>();
                             filler.valueText = parts.text;
                             if (engine::Object* icon = parts.row->Find("IconSquare/Icon")) {
                                 filler.achievementSprite = icon->GetComponent<engine::Image>();
                             }
                             return *parts.row;
                         },
                         0, sheet.rows});
}

}  // namespace

// Meant to run once per city: the entry list, the lookup table and the pool are only appended to,
// so a second call would add every building again.
void BuildBuildingScreens(engine::Object& canvasRoot, BuildingManager& city, ResourceManager& resources) {
    engine::Object& urban = BuildingList(canvasRoot, "Urban Buildings", kUrban, city);
    engine::Object& rural = BuildingList(canvasRoot, "Rural Buildings", kRural, city);

    // These screens are created empty before any is filled, because the order callbacks need the
    // full set.
    engine::Object& modifier = Screen(canvasRoot, "Building");
    engine::Object& upgrade = Screen(canvasRoot, "Upgrade");
    engine::Object& description = Screen(canvasRoot, "Build");
    // The nodes hang beside the screens, not inside them, so hiding a screen leaves its nodes
    // active.
    engine::Object& nodes = canvasRoot.AddChild("Building Nodes");
    std::vector<engine::Object*> all{&urban, &rural, &modifier, &upgrade, &description};

    // The order buttons close every building screen: the answer ends the selection.
    const engine::Handle<BuildingManager> self(city);
    // Makes the callback for one button: order(false) places a normal order, order(true) an
    // instant one. Each callback copies the list, since the local vector ends with this function.
    const auto order = [self, all](bool instant) {
        return [self, all, instant] {
            // Screens are hidden before the manager is called, so a screen that call might open is
            // not closed again by this loop.
            for (engine::Object* screen : all) screen->SetActive(false);
            if (BuildingManager* live = self.TryGet())
                instant ? live->InstantEditAddBuilding() : live->EditAddBuilding();
        };
    };

    // ---- description
    Sheet build = BuildSheet(description, "Build", order(false), order(true));
    // The node hides nothing, so a list that was open stays active and is there again when the
    // description closes.
    city.descriptionPanelNode = Node(nodes, "Description Node", {&description}, {});
    city.buildingPictureInDescriptionScreen = build.picture;
    // The frame's title shows the building's name, which leaves the sheet's name label free for
    // the fixed caption set below.
    city.buildingNameDescriptionPanel = build.title;
    city.buildingDescriptionText = build.text;
    city.buildingDescriptionLevelText = build.level;
    city.originalTimeText = build.time;
    city.realTimeText = build.realTime;
    city.instantBuildCostText = build.price;
    city.buildButton = build.normal;
    city.instantBuildButton = build.instant;
    city.prerequistePanel = build.requirements;
    city.rewardPanel = build.rewards;
    if (build.name) build.name->SetText("Build");

    // ---- upgrade
    Sheet next = BuildSheet(upgrade, "Upgrade", order(false), order(true));
    // The same parts as above go to the upgrade's own fields, so both sheets can hold different
    // content. This screen gets no opening node: the modifier's Upgrade button shows it directly.
    city.buildingPictureInUpgradeScreen = next.picture;
    city.buildingNameUpgradePanel = next.title;
    city.buildingUpgradeDescriptionText = next.text;
    city.buildingUpgradeLevelText = next.level;
    city.upgradeOriginalTime = next.time;
    city.upgradeRealText = next.realTime;
    city.upgradeInstantBuildCostText = next.price;
    city.upgradeButton = next.normal;
    city.instantUpgradeButton = next.instant;
    city.upgradePrerequistePanel = next.requirements;
    city.upgradeRewardPanel = next.rewards;
    if (next.name) next.name->SetText("Next level");

    // ---- modifier
    kit::ScreenFrame frame = kit::FullScreen(modifier, "", Hide(modifier));
    city.modifierScreenBuildingNameText = frame.title;
    engine::Object& footer = kit::Footer(frame);
    city.deconstructionButton = kit::FooterButton(footer, kit::ButtonKind::Stop, "Deconstruct",
                                                  engine::Bind(city, &BuildingManager::DeconstructBuilding));
    engine::Handle<engine::Object> upgradeScreen(upgrade);
    engine::Handle<engine::Object> modifierScreen(modifier);
    city.mainUpgradeButton =
        kit::FooterButton(footer, kit::ButtonKind::Go, "Upgrade", [self, upgradeScreen, modifierScreen] {
            // The upgrade screen is already active and the modifier hidden when UpdateButton runs.
            // Each handle is checked alone, so a missing one does not stop the other steps.
            if (engine::Object* shown = upgradeScreen.TryGet()) shown->SetActive(true);
            if (engine::Object* hidden = modifierScreen.TryGet()) hidden->SetActive(false);
            if (BuildingManager* live = self.TryGet()) live->UpdateButton();
        });
    engine::Object& column = kit::Column(*frame.body, 18.0f, kit::theme::kScreenMargin);
    Head head = BuildHead(column, 440.0f, {220.0f, 150.0f});
    city.modifierScreenPicture = head.picture;
    engine::Object& words = *head.words;
    // Only the figure below is handed to the city; this caption never changes. 52, the gap of 6
    // and 60 make 118, within the plate's 150.
    kit::FixSize(kit::Text(words, "Level", kit::theme::text::kBarCaption).Owner(), 52.0f);
    city.modifierScreenBuildingLevelText = kit::Text(words, "", kit::theme::text::kWellFigure);
    kit::FixSize(city.modifierScreenBuildingLevelText->Owner(), 60.0f);
    engine::Label& about = kit::Text(column, "", kit::theme::text::kBody);
    kit::FixSize(about.Owner(), 160.0f);
    city.modifierScreenDescriptionText = about;
    // The stocks once more, for deciding on an upgrade without leaving the screen.
    engine::Object& stocks = kit::Panel(column, kit::PanelKind::Ink, 110.0f);
    engine::RectTransform& cellsRect = engine::MakeWidget(stocks, "Cells");
    cellsRect.Stretch();
    auto& line = cellsRect.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    line.spacing = 0.0f;
    // Forced expansion shares spare width among the cells, so the row fills the panel without
    // fixed cell widths.
    line.childForceExpandWidth = line.childForceExpandHeight = true;
    engine::Object& cells = cellsRect.Owner();
    // Each icon is paired with a pointer to the ResourceManager field for its amount, so one loop
    // serves all the stocks. A new stock needs a line here and a label field there.
    const std::pair<std::string_view, engine::Handle<engine::Label> ResourceManager::*> kStocks[] = {
        {icons::Food, &ResourceManager::foodModText},
        {icons::Wood, &ResourceManager::woodModText},
        {icons::Stone, &ResourceManager::stoneModText},
        {icons::Ore, &ResourceManager::oreModText},
        {icons::Silver, &ResourceManager::silverModText}};
    for (const auto& [icon, text] : kStocks) {
        engine::Label& amount = kit::ResourceCell(cells, icon, "0");
        // The left inset is the icon's width plus 20, which keeps the amount from running under
        // the icon.
        engine::RectOf(amount.Owner()).Stretch(kit::theme::kResourceIcon + 20.0f, 0.0f, 0.0f, 0.0f);
        resources.*text = amount;
    }
    // Each building's own panel: the features that run a building fill theirs.
    engine::Object& panels = Stack(column, "Own Panels");
    // The table already holds the entries the two lists added. The loop goes by reference because
    // it writes each panel back: "Farm" gets "Farm Panel".
    for (auto& entry : city.buildingIdToSpriteAndSpecificUIElementList) {
        engine::Object& own = Stack(panels, entry.building_id + " Panel");
        // Panels start hidden, so opening the modifier screen does not by itself show every
        // building's panel at once.
        own.SetActive(false);
        entry.specificGameObjectUIElement = own;
    }
    // These kinds are in neither list, so they get table entry and panel together. This comes
    // after the loop above, which would otherwise give them a second panel and overwrite the
    // first.
    for (const B kind : {B::Wall, B::Stronghold, B::Graveyard}) {
        const std::string name(NameOf(kind));
        engine::Object& own = Stack(panels, name + " Panel");
        own.SetActive(false);
        city.buildingIdToSpriteAndSpecificUIElementList.push_back({name, IconSprite(BuildingIcon(name)), own});
    }
    city.modifierPanelNode = Node(nodes, "Modifier Node", {&modifier}, {});
    // Closes the upgrade screen too, since the player may have moved on to it from the modifier.
    city.closeModifierScreenUINode = Node(nodes, "Close Modifier Node", {}, {&modifier, &upgrade});
    city.urbanBuildingUINode = Node(nodes, "Urban Node", {&urban}, {});
    city.ruralBuildingUINode = Node(nodes, "Rural Node", {&rural}, {});

    // ---- the panels' rows and pictures
    engine::Object& poolHome = canvasRoot.AddChild("Resource Rows");
    // One pool serves both sheets, so the template names must differ between them; its own object
    // only carries the component, as the rows go into the sheets' columns.
    auto& pool = poolHome.AddComponent<ui::ObjectPool>();
    RowTemplates(pool, build, NameOf(EnumData::BuildingElementUI::PrerequisitesElementPrefab),
                 NameOf(EnumData::BuildingElementUI::AchievementsElementPrefab));
    RowTemplates(pool, next, NameOf(EnumData::BuildingElementUI::PrerequisitesElementForUpgradePrefab),
                 NameOf(EnumData::BuildingElementUI::AchievementsElementForUpgradePrefab));
    resources.resourcePool = pool;
    resources.foodSprite = IconSprite(icons::Food);
    resources.woodSprite = IconSprite(icons::Wood);
    resources.oreSprite = IconSprite(icons::Ore);
    resources.silverSprite = IconSprite(icons::Silver);
    resources.stoneSprite = IconSprite(icons::Stone);
    resources.goldSprite = IconSprite(icons::Gold);
    resources.legenderyCoinsSprite = IconSprite(icons::LegendCoins);
    resources.xpSprite = IconSprite(icons::Hero);
    resources.powerSprite = IconSprite(icons::Power);
    resources.modifyingParamterSprite = IconSprite(icons::Up);
    resources.greenSprite = IconSprite(icons::Check);
    resources.redSprite = IconSprite(icons::Cross);
    resources.prisonKeySprite = IconSprite(icons::Lock);
    resources.legendaryBannerSprite = IconSprite(icons::Alliance);
    // This icon is asked for by its literal name, so a rename in the icon set has to be repeated
    // here.
    resources.bloddySkullSprite = IconSprite("death-skull");
}

}  // namespace city

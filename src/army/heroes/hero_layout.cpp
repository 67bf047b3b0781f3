/*
 * Builds the hero, selection and rename screens and gives the hero manager handles to the labels,
 * images and figures it fills later. The roots are made first, because the close actions and steps
 * of one screen show or hide another. The builders then fill each screen's body, and the manager's
 * panel handlers write into the widgets stored here. Opening a screen shows it and then refreshes
 * its panels from the manager's present heroes.
 */
#include "army/heroes/hero_layout.h"

#include <array>
#include <string_view>

#include "army/heroes/hero_manager.h"
#include "army/heroes/hero_view_screen.h"
#include "art/army/army_models.h"
#include "art/icons/icon_catalogue.h"
#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/effects/building_portrait.h"
#include "ui/kit/kit.h"
#include "ui/kit/picture.h"

namespace army {
namespace {

// The hero kinds the scene has a figure for, by `stats_key`.
struct HeroKind {
    // Also the figure's first id, by which setHeros matches it to a row of the hero table; a
    // figure whose key has no row stays out of the manager's list.
    std::string_view statsKey;
    std::string_view icon;
};
constexpr std::array<HeroKind, 4> kHeroKinds = {{
    {"hero_aldric", "swordman"},
    {"hero_brenna", "bowman"},
    {"hero_corwin", "pikeman"},
    {"hero_dagny", "mounted-knight"},
}};

// Side of the large hero pictures. The grave overlay and the selection stage use it too, so a
// change here resizes them together.
constexpr float kPortrait = 360.0f;

// The template of a hero's figure in one pose, as the march markers make it.
core::Prefab HeroModel(std::string_view statsKey, art::HeroPose pose, std::string_view suffix) {
    // The suffix keeps a kind's two templates apart by name: "hero_aldric" with "_run" gives
    // "hero_aldric_run". The builder owns a copy of the key, because it can run long after the
    // view passed in has ended.
    return {std::string(statsKey) + std::string(suffix),
            [key = std::string(statsKey), pose](engine::Object& parent) -> engine::Object& {
                return art::BuildHeroModel(parent, key, pose);
            }};
}
constexpr float kStatus = 96.0f;

// Adds a row that reads 0 and returns the handle of its number, for the panel handlers to
// overwrite.
engine::Handle<engine::Label> Figure(engine::Object& column, std::string_view icon, std::string_view name) {
    return kit::InfoRow(column, icon, name, "0").figure;
}

// Shared by the player's hero and the browsed one, so both panels list the same figures in the
// same order and can be compared.
void FillDescription(engine::Object& column, HeroDescriptionData& panel) {
    panel.heroHealthText = Figure(column, "heart-plus", "Health");
    panel.heroAttackPowerText = Figure(column, "broadsword", "Attack");
    panel.heroDefensePowerText = Figure(column, "round-shield", "Defence");
    panel.heroMarchSpeedText = Figure(column, "run", "March speed");
    panel.heroGatheringSpeedText = Figure(column, "mining", "Gathering speed");
    panel.heroLoadCapacityText = Figure(column, "knapsack", "Load");
}

// The drawing of an icon tile, which sits on the tile's skin.
engine::Image* IconIn(engine::Object& tile) {
    engine::Image* icon = nullptr;
    // The last image among the direct children wins, so a skin added before the drawing is passed
    // over. The result is null when no child has an image.
    for (engine::Object& child : tile.Children()) {
        if (auto* image = child.GetComponent<engine::Image>()) icon = image;
    }
    return icon;
}

engine::Object& ScreenRoot(engine::Object& screens, std::string_view name) {
    engine::RectTransform& holder = engine::MakeWidget(screens, std::string(name));
    holder.Stretch();
    return holder.Owner();
}

// A scrolling column that fills a screen's body, its rows clear of the screen's edges.
engine::Object& Scrolling(engine::Object& body) {
    engine::Object* rows = kit::List(body, "").rows.TryGet();
    // Without a list the rows go straight into the body, so the caller has something to fill
    // either way.
    if (rows == nullptr) return body;
    if (auto* column = rows->GetComponent<engine::VerticalLayoutGroup>()) {
        column->padding.left = column->padding.right = kit::theme::kRowPadding;
        column->padding.top = kit::theme::kRowPadding;
    }
    return *rows;
}

// Makes a step that swaps two screens when its GoNextNode is called. The first object just carries
// the component; the other two are what it shows and hides.
ui::UINode& Step(engine::Object& on, engine::Object& show, engine::Object& hide) {
    auto& node = on.AddComponent<ui::UINode>();
    node.objects2Enable = {engine::Handle<engine::Object>(show)};
    node.objects2Disable = {engine::Handle<engine::Object>(hide)};
    return node;
}

// Lays out the player's hero from top to bottom: portrait and name, figures, experience, gear.
// Texts such as "No hero" and "0 / 0" stand until a fetched record fills the panels.
void BuildHeroPanel(engine::Object& body, HeroManager& heroes, HeroScreens& screens) {
    engine::Object& column = Scrolling(body);
    engine::Object& head = kit::Row(column, 24.0f);
    // The figure of the player's hero, with its kind's icon on the lower corner.
    ui::BuildingPortrait& picture = kit::HeroPicture(head, "", kPortrait, "Hero Portrait");
    heroes.heroPicture = picture;
    engine::Object& portrait = picture.Owner();
    engine::Object& kind = kit::IconTile(portrait, icons::Hero, kit::TileColour::Ink, kStatus);
    // Corner 0,0 takes a positive inset, while the status tile at corner 1,1 takes a negative one,
    // so both tiles are moved inward over the picture.
    engine::RectOf(kind).Place({0.0f, 0.0f}, glm::vec2(kStatus), {12.0f, 12.0f});
    kind.SetName("Hero Kind");
    // The tile's skin is an image too, so the drawing is picked out here; setCurrentHero swaps its
    // sprite for the icon of the hero's kind.
    heroes.heroImage = IconIn(kind);
    engine::Object& rip = kit::IconTile(portrait, "skull-crossed-bones", kit::TileColour::Purple, kPortrait);
    rip.SetName("Hero RIP");
    // As large as the portrait, so it covers the whole picture when KillHero shows it. ApplyState
    // hides it again once there is a hero.
    rip.SetActive(false);
    heroes.imageHeroRip = rip;
    engine::Object& names = kit::Column(head, 10.0f);
    CurrentHeroDescriptionData& mine = heroes.currentHeroDescriptionData;
    mine.heroNameText = kit::NamePlate(names, "No hero");
    mine.heroLevelText = Figure(names, icons::Hero, "Level");
    // The status sits on the portrait's corner.
    engine::Object& status = kit::IconTile(portrait, icons::Check, kit::TileColour::Green, kStatus);
    engine::RectOf(status).Place({1.0f, 1.0f}, glm::vec2(kStatus), {-12.0f, -12.0f});
    status.SetName("Hero Status");
    // SetStatusIcon changes this drawing later; the check mark is just the starting picture.
    heroes.currentHeroStatusImage = IconIn(status);
    FillDescription(column, mine);

    kit::Heading(column, "Experience");
    CurrentHeroBoostData& boost = heroes.currentHeroBoostData;
    kit::ProgressBar& bar = kit::MakeProgressBar(column, 0.0f, "0 / 0");
    boost.heroXPSlider = bar;
    boost.currentXPByRequiredXPText = bar.text;

    kit::Heading(column, "Gear boosts");
    // The three slots keep their size, centred, so that each one's mark sits on its own disc.
    engine::Object& slots = kit::Row(column, 96.0f);
    slots.SetName("Gear Cabinet");
    if (auto* row = slots.GetComponent<engine::HorizontalLayoutGroup>()) {
        row->childForceExpandWidth = false;
        row->controlChildWidth = false;
    }
    screens.gearSlots = slots;
    engine::Object& boosts = kit::Column(column, 8.0f);
    boost.gearAttackBoostText = Figure(boosts, "crossed-swords", "Attack");
    boost.gearDefenceBoostText = Figure(boosts, "checked-shield", "Defence");
    boost.gearMonsterAttackBoostText = Figure(boosts, icons::Monster, "Monster attack");
    boost.gearConstructionBoostText = Figure(boosts, icons::Build, "Construction");
    boost.gearTrainTroopText = Figure(boosts, "rally-the-troops", "Training");
    boost.gearResearchBoostText = Figure(boosts, "open-book", "Research");
}

// Fills the stage with one figure for each hero kind, which the arrows leaf through, and puts the
// browsed hero's name and figures below it.
void BuildSelection(engine::Object& body, HeroManager& heroes, engine::Object& footer) {
    engine::Object& column = Scrolling(body);
    engine::Object& stage = kit::Row(column, 24.0f);
    kit::RoundButton(stage, kit::ButtonKind::Plain, icons::Back, engine::Bind(heroes, &HeroManager::onPreviousItem))
        .Owner()
        .SetName("Previous Hero");
    engine::Object& figures = engine::MakeWidget(stage, "Hero Figures", {kPortrait, kPortrait}).Owner();
    for (const HeroKind& kind : kHeroKinds) {
        ui::BuildingPortrait& picture = kit::HeroPicture(figures, kind.statsKey, 0.0f, std::string(kind.statsKey));
        engine::Object& figure = picture.Owner();
        // The picture was made with size 0 because it takes its size from the holder here, 360 by
        // 360.
        engine::RectOf(figure).Stretch();
        // The figures lie on top of one another, so they start hidden, and showCurrentHero or
        // Browse turns one on.
        figure.SetActive(false);
        Hero& hero = figure.AddComponent<Hero>();
        // Has to be the stats_key at first: setHeros looks the figure up by it and then replaces
        // it with the static row's _id.
        hero.id = std::string(kind.statsKey);
        hero.heroIconSprite = std::string(kind.icon);
        hero.runModel = HeroModel(kind.statsKey, art::HeroPose::Running, "_run");
        hero.capturedModel = HeroModel(kind.statsKey, art::HeroPose::Captured, "_captured");
        // The lookup installed by onInit walks this list, so a figure left out could not be found
        // there. The order is free, as a hero's index comes from the table.
        heroes.sceneHeroes.emplace_back(hero);
    }
    kit::RoundButton(stage, kit::ButtonKind::Plain, icons::Forward, engine::Bind(heroes, &HeroManager::onNextItem))
        .Owner()
        .SetName("Next Hero");
    heroes.newHeroDescriptionData.heroNameText = kit::NamePlate(column, "");
    FillDescription(column, heroes.newHeroDescriptionData);
    kit::FooterButton(footer, kit::ButtonKind::Go, "Choose Hero", engine::Bind(heroes, &HeroManager::selectHero));
}

void BuildRename(engine::Object& body, HeroViewScreen& view) {
    engine::Object& column = kit::Column(body, 14.0f, 24.0f);
    view.heroName = kit::NamePlate(column, "");
    engine::InputField& input = kit::TextField(column, "New name", "Type a name");
    view.nameInput = input;
    // The view hears of each change to the text, while Done reads the field itself when pressed.
    input.onValueChanged.Add(view, [&view](const std::string& text) { view.OnValueChanged(text); });
    view.done = kit::PrimaryButton(column, "Done", [handle = engine::Handle<HeroViewScreen>(view)] {
        HeroViewScreen* screen = handle.TryGet();
        engine::InputField* field = screen != nullptr ? screen->nameInput.TryGet() : nullptr;
        // Also covers a screen that is gone, since the field is then null as well.
        if (field != nullptr) screen->changeName(*field);
    });
}

}  // namespace

// Works in the order the parts depend on: roots, hero screen, selection with its steps, and last
// the rename screen, whose view the Rename button needs. The gear row's handle is set inside
// BuildHeroPanel.
HeroScreens BuildHeroScreens(engine::Object& screens, HeroManager& heroes) {
    HeroScreens built;
    engine::Object& heroRoot = ScreenRoot(screens, "Hero Screen");
    engine::Object& selectionRoot = ScreenRoot(screens, "Hero Selection Screen");
    engine::Object& renameRoot = ScreenRoot(screens, "Hero Rename Screen");
    built.hero = heroRoot;
    built.selection = selectionRoot;
    built.rename = renameRoot;
    // The button actions run long after this call, so they hold handles to the roots and test them
    // on each press.
    const engine::Handle<engine::Object> heroHandle(heroRoot);
    const engine::Handle<engine::Object> selectionHandle(selectionRoot);
    const engine::Handle<engine::Object> renameHandle(renameRoot);

    kit::ScreenFrame hero = kit::FullScreen(heroRoot, "Hero", [heroHandle] {
        if (auto* root = heroHandle.TryGet()) root->SetActive(false);
    });
    engine::Object& heroFooter = kit::Footer(hero);
    BuildHeroPanel(*hero.body, heroes, built);
    kit::FooterButton(heroFooter, kit::ButtonKind::Go, "Change Hero", [handle = engine::Handle<HeroManager>(heroes)] {
        if (HeroManager* owner = handle.TryGet()) OpenHeroSelection(*owner);
    });

    const engine::Handle<HeroManager> owner(heroes);
    // Back from the choice is back to the player's hero, as closing it after a change is.
    kit::ScreenFrame selection = kit::FullScreen(selectionRoot, "Choose a Hero", [owner, selectionHandle, heroHandle] {
        if (auto* root = selectionHandle.TryGet()) root->SetActive(false);
        if (auto* root = heroHandle.TryGet()) root->SetActive(true);
        if (HeroManager* live = owner.TryGet()) {
            // Browsing moves currentHero and not selectedHero, so the panel returns to the
            // player's own hero. With none, this panel keeps its content while the boost panel is
            // still refreshed.
            if (Hero* hero = live->selectedHero.TryGet()) live->selectedHeroDetails(hero);
            live->setCurrentHeroBoost();
        }
    });
    BuildSelection(*selection.body, heroes, kit::Footer(selection));
    // OpenHeroSelectionScreen runs each step in this list, here a single one that shows the
    // selection and hides the hero screen.
    heroes.changeHeroUINodeArr = {Step(selectionRoot, selectionRoot, heroRoot)};
    // Closing the selection shows the player's hero again, whose record the change then refetches.
    heroes.closeHeroSelectionScreen = Step(heroRoot, heroRoot, selectionRoot);

    kit::ScreenFrame rename = kit::FullScreen(renameRoot, "Rename Hero", [renameHandle, heroHandle] {
        if (auto* root = renameHandle.TryGet()) root->SetActive(false);
        if (auto* root = heroHandle.TryGet()) root->SetActive(true);
    });
    HeroViewScreen& view = renameRoot.AddComponent<HeroViewScreen>();
    BuildRename(*rename.body, view);
    kit::FooterButton(heroFooter, kit::ButtonKind::Plain, "Rename",
                      [renameHandle, heroHandle, owner, screen = engine::Handle<HeroViewScreen>(view)] {
                          // The plate shows the name the hero goes by now.
                          const HeroManager* live = owner.TryGet();
                          const engine::Label* name =
                              live != nullptr ? live->currentHeroDescriptionData.heroNameText.TryGet() : nullptr;
                          const HeroViewScreen* shown = screen.TryGet();
                          engine::Label* plate = shown != nullptr ? shown->heroName.TryGet() : nullptr;
                          // Copied at each press, because the name may have changed since the last
                          // visit. If a label is gone the plate keeps its text and the screen
                          // still opens.
                          if (name != nullptr && plate != nullptr) plate->SetText(name->Text());
                          if (auto* root = heroHandle.TryGet()) root->SetActive(false);
                          if (auto* root = renameHandle.TryGet()) root->SetActive(true);
                      });

    heroRoot.SetActive(false);
    selectionRoot.SetActive(false);
    renameRoot.SetActive(false);
    return built;
}

// The screens are swapped first, then the browsed hero's figure is shown and its panel filled.
// With no browsed hero the screen opens without turning a figure on.
void OpenHeroSelection(HeroManager& heroes) {
    heroes.OpenHeroSelectionScreen();
    heroes.showCurrentHero(true);
}

void OpenHeroScreen(const HeroScreens& screens, HeroManager& heroes) {
    if (engine::Object* root = screens.hero.TryGet()) root->SetActive(true);
    // The handlers unpack exactly a Hero pointer from a std::any, so this must not become a
    // pointer to const, which they would drop.
    if (Hero* hero = heroes.selectedHero.TryGet()) heroes.selectedHeroDetails(hero);
    heroes.setCurrentHeroBoost();
}

}  // namespace army

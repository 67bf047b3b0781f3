/*
 * Builds the watchtower's widgets and hooks them to the manager and the row scripts.
 * BuildWatchTowerScreen makes the warning list and the pool of row templates, and stores that pool
 * in the manager. BuildWatchTowerPanel then finds the benefit template in the pool and points it
 * at the panel's own list, so it has to run after the screen is built. WarningRow and BenefitRow
 * are handed to the pool as builders, while TroopLine is handed to each warning row, which calls
 * it as troops are filled in. The screen and the glow both start inactive.
 */
#include "marches/watchtower/watch_tower_layout.h"

#include <string>
#include <utility>

#include "art/icons/icon_catalogue.h"
#include "city/screens/building_benefits_script.h"
#include "engine/json/json_enum_names.h"
#include "engine/scene/object.h"
#include "engine/widgets/edge_glow.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "marches/watchtower/watch_tower_data_script.h"
#include "marches/watchtower/watch_tower_manager.h"
#include "marches/watchtower/watch_tower_troop_line.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/navigation/object_pool.h"

namespace marches {
namespace {

using EnumData::WatchtowerPool;
namespace text = kit::theme::text;

constexpr float kBarHeight = 64.0f;
constexpr float kLineHeight = 56.0f;
constexpr float kBarIcon = 48.0f;
constexpr float kSplit = 0.6f;
constexpr float kBenefitLevel =
    220.0f;  // "Level: 24" before the benefit  // where a bar's right-hand words begin, as a share of its width

// Plain pointers for use while a row is being built; the row's component keeps handles made from
// them.
struct BarParts {
    engine::Object* bar = nullptr;
    engine::Label* left = nullptr;
    engine::Label* right = nullptr;
};

// Across the parent from `from` to `to` (shares of its width), inset by `left` and `right`, full height.
void Span(engine::RectTransform& rect, float from, float to, float left, float right) {
    rect.anchorMin = {from, 0.0f};
    rect.anchorMax = {to, 1.0f};
    // With the pivot on the left edge, the anchored x below is simply the left inset.
    rect.pivot = {0.0f, 0.5f};
    // The size is relative to the anchored width, hence the minus sign. In a parent 1000 wide,
    // shares 0 to 0.6 with insets 76 and 8 give 600 - 84 = 516, starting at 76.
    rect.sizeDelta = {-(left + right), 0.0f};
    rect.anchoredPosition = {left, 0.0f};
}

// One bar of a warning row: an icon, words at the left, words at the right.
BarParts Bar(engine::Object& parent, std::string name, std::string_view icon, const kit::theme::TextStyle& leftStyle,
             const kit::theme::TextStyle& rightStyle, float height) {
    engine::RectTransform& bar = engine::MakeWidget(parent, std::move(name));
    kit::FixSize(bar.Owner(), height);
    engine::RectTransform& mark = kit::Block(bar.Owner(), "Icon Place", glm::vec2(kBarIcon));
    mark.Place({0.0f, 0.5f}, glm::vec2(kBarIcon), {kBarIcon / 2.0f, 0.0f});
    kit::IconImage(mark.Owner(), icon, kBarIcon);
    engine::RectTransform& leftPlace = engine::MakeWidget(bar.Owner(), "Left");
    // The left inset is 48 + 28 = 76, which keeps the words clear of the icon.
    Span(leftPlace, 0.0f, kSplit, kBarIcon + 28.0f, 8.0f);
    engine::RectTransform& rightPlace = engine::MakeWidget(bar.Owner(), "Right");
    // Starts at the same share where the left words end; the two insets of 8 leave a gap of 16
    // between them.
    Span(rightPlace, kSplit, 1.0f, 8.0f, 0.0f);
    // Both labels start empty and are written when the row is filled.
    return {&bar.Owner(), &kit::Text(leftPlace.Owner(), "", leftStyle),
            &kit::Text(rightPlace.Owner(), "", rightStyle, engine::HorizontalAlign::Right)};
}

// Has the signature that WatchTowerDataScript::troopLine expects. The component added here is what
// AddTroopLine looks up to write the type and the count; without it the line would stay blank.
engine::Object& TroopLine(engine::Object& parent) {
    const BarParts parts = Bar(parent, "Troop Line", icons::MarchSize, text::kRow, text::kFigure, kLineHeight);
    auto& line = parts.bar->AddComponent<WatchTowerTroopLine>();
    line.troopTypeText = *parts.left;
    line.troopCountText = *parts.right;
    return *parts.bar;
}

// A warning: who comes and why, from where and when, with what troops and which hero.
engine::Object& WarningRow(engine::Object& parent) {
    engine::RectTransform& row =
        engine::MakeWidget(parent, std::string(engine::NameOf(WatchtowerPool::WatchTowerNotificationPrefab)));
    kit::SkinImage(row.Owner(), art::Skin::Row);
    auto& column = row.Owner().AddComponent<engine::VerticalLayoutGroup>();
    column.padding = {kit::theme::kRowPadding, kit::theme::kRowPadding, 18.0f, 18.0f};
    column.spacing = 8.0f;
    column.childForceExpandWidth = true;
    // The handles set below are the script's only way to the widgets. One left unset would not
    // fail, but its text or bar would silently never change.
    auto& script = row.Owner().AddComponent<WatchTowerDataScript>();

    const BarParts who = Bar(row.Owner(), "Sender", icons::Power, text::kName, text::kLabel, kBarHeight);
    script.userNameBar = *who.bar;
    script.userNameText = *who.left;
    script.marchPurposeText = *who.right;
    const BarParts where = Bar(row.Owner(), "Coming", icons::Location, text::kRow, text::kFigure, kBarHeight);
    script.coordinatesBar = *where.bar;
    script.userCoordinatesText = *where.left;
    script.arrivalTimeText = *where.right;

    engine::RectTransform& troops = engine::MakeWidget(row.Owner(), "Troops");
    auto& lines = troops.Owner().AddComponent<engine::VerticalLayoutGroup>();
    lines.spacing = 2.0f;
    lines.childForceExpandWidth = true;
    // The bar and the parent of the lines are the same object, so hiding it hides the lines as
    // well. ClearTroopLines destroys all children of this object, so nothing but troop lines may
    // be put in it.
    script.troopBar = troops.Owner();
    script.troopLineParent = troops.Owner();
    script.troopLine = TroopLine;

    const BarParts hero = Bar(row.Owner(), "Hero", icons::Hero, text::kRow, text::kFigure, kBarHeight);
    script.heroBar = *hero.bar;
    script.heroNameText = *hero.left;
    script.heroLevelText = *hero.right;
    return row.Owner();
}

// A level of the watchtower and what it reveals from that level on.
engine::Object& BenefitRow(engine::Object& parent) {
    engine::RectTransform& row = kit::Block(
        parent, std::string(engine::NameOf(WatchtowerPool::WatchTowerBenefitsPrefab)), {0.0f, kit::theme::kRowHeight});
    kit::SkinImage(row.Owner(), art::Skin::Row);
    auto& script = row.Owner().AddComponent<city::BuildingBenefitsScript>();
    engine::RectTransform& level = engine::MakeWidget(row.Owner(), "Level");
    // Both anchors lie on the left edge, so the width comes from the insets alone: the padding
    // cancels out and -(-220) leaves a fixed 220.
    Span(level, 0.0f, 0.0f, kit::theme::kRowPadding, -kBenefitLevel - kit::theme::kRowPadding);
    script.levelText = kit::Text(level.Owner(), "", text::kFigure);
    engine::RectTransform& words = engine::MakeWidget(row.Owner(), "Benefit");
    // Begins 16 past the end of the level's column and takes the rest of the row up to the right
    // padding.
    Span(words, 0.0f, 1.0f, kit::theme::kRowPadding + kBenefitLevel + 16.0f, kit::theme::kRowPadding);
    script.benefitsText = kit::Text(words.Owner(), "", text::kRow);
    return row.Owner();
}

}  // namespace

engine::Object& BuildWatchTowerScreen(engine::Object& canvasRoot, WatchTowerManager& tower) {
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, "Watchtower Warnings");
    holder.Stretch();
    engine::Object& root = holder.Owner();
    // The close action holds a handle and not a reference, so calling it after the screen is gone
    // does nothing.
    const engine::Handle<engine::Object> self(root);
    kit::ScreenFrame screen = kit::FullScreen(root, "Watchtower", [self] {
        if (engine::Object* shown = self.TryGet()) shown->SetActive(false);
    });
    engine::RectTransform& place = engine::MakeWidget(*screen.body, "Warnings");
    const float margin = kit::theme::kScreenMargin / 2.0f;
    place.Stretch(margin, margin, margin, margin);
    kit::ListParts list = kit::List(place.Owner(), "No marches are coming towards your castle.", kit::theme::kRowGap);

    auto& pool = root.AddComponent<ui::ObjectPool>();
    // The benefit rows' list is the watchtower's panel, which sets the parent when it is built.
    pool.Pool.push_back({std::string(engine::NameOf(WatchtowerPool::WatchTowerBenefitsPrefab)), BenefitRow, 0, {}});
    pool.Pool.push_back(
        {std::string(engine::NameOf(WatchtowerPool::WatchTowerNotificationPrefab)), WarningRow, 0, list.rows});
    // The manager takes its warning and benefit rows from this pool; until it is set, warnings are
    // stored without a row and benefits are not listed.
    tower.watchTowerObjectPool = pool;
    root.SetActive(false);
    return root;
}

void BuildWatchTowerGlow(engine::Object& canvasRoot, WatchTowerManager& tower) {
    engine::RectTransform& place = engine::MakeWidget(canvasRoot, "Watchtower Glow");
    place.Stretch();
    auto& glow = place.Owner().AddComponent<engine::EdgeGlow>();
    // A starting colour only: a march with a known purpose replaces it, while an unknown purpose
    // leaves whatever colour was last set.
    glow.color = tower.attackingMarch;
    tower.screenColorGlowImage = glow;
    place.Owner().SetActive(false);
}

void BuildWatchTowerPanel(engine::Object& panel, WatchTowerManager& tower, std::function<void()> openWarnings) {
    kit::PlainButton(panel, "Warnings", std::move(openWarnings));
    kit::Heading(panel, "Benefits");
    kit::ListParts list = kit::List(panel, "The watchtower's levels are not known yet.", kit::theme::kRowGap, 620.0f);
    ui::ObjectPool* pool = tower.watchTowerObjectPool.TryGet();
    // Without the pool the button, heading and empty list still stand, but benefit rows have no
    // parent set.
    if (pool == nullptr) return;
    for (ui::PoolUnit& unit : pool->Pool) {
        // Only the benefit template is redirected; warning rows keep the list given to them by the
        // screen.
        if (unit.name == engine::NameOf(WatchtowerPool::WatchTowerBenefitsPrefab)) unit.parent = list.rows;
    }
}

}  // namespace marches

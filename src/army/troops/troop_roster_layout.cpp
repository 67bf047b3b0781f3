/*
 * Builds the roster screen, hidden at first, and hands TroopManager the scroll view, object pool
 * and root it works with. The header and kind templates are registered in the pool by name, and
 * the manager later asks for them by those names to fill the list. Each template builds its
 * widgets and stores them in the script on its outermost object, so the script can fill them in
 * later. The manager has to outlive this call only as the receiver of those handles; no list
 * content is made here.
 */
#include "army/troops/troop_roster_layout.h"

#include <string>
#include <utility>

#include "army/troops/troop_manager.h"
#include "army/troops/troop_stats_holder.h"
#include "army/troops/troopchar.h"
#include "art/icons/icon_catalogue.h"
#include "engine/base/event.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/navigation/object_pool.h"
#include "ui/scroll/scroll_list_template.h"

namespace army {
namespace {

constexpr float kHeaderHeight = 140.0f;
constexpr float kKindHeight = 110.0f;
constexpr float kIcon = 84.0f;

// A picture at the left of a row, `inset` from its edge.
engine::Image& LeftIcon(engine::Object& row, std::string_view icon, float size, float inset, std::string name) {
    engine::RectTransform& place = kit::Block(row, std::move(name), glm::vec2(size));
    // The offset runs to the picture's centre, hence the half size: a size of 84 with no inset
    // puts the centre at 42.
    place.Place({0.0f, 0.5f}, glm::vec2(size), {inset + size / 2.0f, 0.0f});
    return kit::IconImage(place.Owner(), icon, size);
}

engine::Label& Words(engine::Object& row, float left, float right, const kit::theme::TextStyle& style,
                     engine::HorizontalAlign align, std::string name) {
    engine::RectTransform& place = engine::MakeWidget(row, std::move(name));
    // The text area spans the full row height between the two side margins, and its text starts
    // empty for the script to set.
    place.Stretch(left, 0.0f, right, 0.0f);
    return kit::Text(place.Owner(), "", style, align);
}

// A type's header: its icon and name, the total, the fold arrow; tapping it folds and unfolds its kinds.
engine::Object& HeaderTemplate(engine::Object& parent) {
    engine::Object& panel = kit::Panel(parent, kit::PanelKind::Ink, kHeaderHeight);
    // The panel may sit inside an outer object. The script belongs on that outer one, because it
    // is what the pool hands out and AddTypeHeader looks for Troopchar on it; without a parent the
    // panel itself serves.
    engine::Object& header = panel.Parent() != nullptr ? *panel.Parent() : panel;
    header.SetName("TroopTypePrefab");
    auto& script = header.AddComponent<Troopchar>();
    // A fully transparent rectangle over the whole header gives taps something to land on, also
    // where no picture or text stands.
    engine::Image& touch = engine::MakeColorRect(header, glm::vec4(0.0f), "Touch");
    engine::RectOf(touch.Owner()).Stretch();
    touch.Owner().SetSiblingIndex(0);  // under the panel, so the wall control over it takes its own taps
    auto& button = header.AddComponent<engine::Button>();
    button.onClick.Add(script, engine::Bind(script, &Troopchar::OpenTroopDataType));
    script.troopTypeIconImage = LeftIcon(panel, "troop-type-infantry", kIcon, 0.0f, "Type Icon");
    script.troopTypeNameText =
        Words(panel, kIcon + 60.0f, 420.0f, kit::theme::text::kStatus, engine::HorizontalAlign::Left, "Type");
    // The right margin of 330 keeps the figure clear of the wall button, centred 170 from the
    // right edge, and of the arrow, which takes up 8 to 72 from it.
    script.troopCountText =
        Words(panel, 380.0f, 330.0f, kit::theme::text::kWellFigure, engine::HorizontalAlign::Right, "Count");
    // At the barracks' tier wall, the type's tiers go up on it.
    engine::Button& wall =
        kit::RoundButton(panel, kit::ButtonKind::Plain, icons::Up, engine::Bind(script, &Troopchar::RefreshWall));
    wall.Owner().SetName("ShowOnWall");
    engine::RectOf(wall.Owner()).Place({1.0f, 0.5f}, glm::vec2(kit::theme::kRoundButton), {-170.0f, 0.0f});
    // Hidden from the start; the script holds the object and can show it when the wall is in use.
    wall.Owner().SetActive(false);
    script.wallButton = wall.Owner();
    engine::RectTransform& arrow = kit::Block(panel, "Arrow", {64.0f, 64.0f});
    arrow.Place({1.0f, 0.5f}, {64.0f, 64.0f}, {-40.0f, 0.0f});
    // Folded: it points on; it turns down when the type unfolds, about its own centre.
    script.arrowImage = kit::IconImage(arrow.Owner(), icons::Forward, 52.0f).Owner();
    return header;
}

// One kind under its header: picture with its tier number, name and count.
engine::Object& KindTemplate(engine::Object& parent) {
    // The object's name is the pool key as well, and the script sits on this same object, where
    // the roster looks for TroopStatsHolder.
    engine::RectTransform& row = kit::Block(parent, "SelectedTroopTypePrefab", {0.0f, kKindHeight});
    kit::SkinImage(row.Owner(), art::Skin::Row);
    auto& script = row.Owner().AddComponent<TroopStatsHolder>();
    script.troopIconImage = LeftIcon(row.Owner(), "infantry_peasants", kIcon, kit::theme::kRowPadding, "Kind Icon");
    // The tier's mark stands beside the picture, clear of it.
    constexpr float kTier = 60.0f;
    engine::RectTransform& tier = kit::Block(row.Owner(), "Tier", glm::vec2(kTier));
    // Past the padding, the picture takes 84, a gap 16 and half the mark 30, so the mark's centre
    // lies at 130 and its right edge at 160.
    tier.Place({0.0f, 0.5f}, glm::vec2(kTier), {kit::theme::kRowPadding + kIcon + 16.0f + kTier / 2.0f, 0.0f});
    script.troopTierNumberImage = kit::IconImage(tier.Owner(), "troop-tier-1", kTier);
    // The name starts 216 past the padding, which leaves 56 between it and the tier mark.
    script.troopNameText = Words(row.Owner(), kit::theme::kRowPadding + kIcon + kTier + 72.0f, 300.0f,
                                 kit::theme::text::kRow, engine::HorizontalAlign::Left, "Name");
    script.troopCountText = Words(row.Owner(), 300.0f, kit::theme::kRowPadding, kit::theme::text::kFigure,
                                  engine::HorizontalAlign::Right, "Count");
    return row.Owner();
}

}  // namespace

engine::Object& BuildTroopRoster(engine::Object& canvasRoot, TroopManager& troops) {
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, "Troop Roster");
    holder.Stretch();
    engine::Object& root = holder.Owner();
    // The close action captures a handle, not a reference, so it does nothing if the screen has
    // been destroyed by then.
    const engine::Handle<engine::Object> self(root);
    kit::ScreenFrame screen = kit::FullScreen(root, "Troops", [self] {
        // Closing only hides the screen; its pool and rows stay for the next opening.
        if (engine::Object* shown = self.TryGet()) shown->SetActive(false);
    });
    engine::RectTransform& place = engine::MakeWidget(*screen.body, "Roster");
    place.Stretch(kit::theme::kScreenMargin / 2.0f, kit::theme::kScreenMargin / 2.0f, kit::theme::kScreenMargin / 2.0f,
                  kit::theme::kScreenMargin / 2.0f);
    const ui::ScrollViewParts list = ui::MakeScrollViewMod0(place.Owner(), {}, kit::theme::kRowGap);
    troops.scrollViewMod = list.view;
    auto& pool = root.AddComponent<ui::ObjectPool>();
    // Both templates share list.rows as their parent, which the roster relies on when it places a
    // kind by its header's sibling index.
    pool.Pool.push_back({"TroopTypePrefab", HeaderTemplate, 0, list.rows});
    pool.Pool.push_back({"SelectedTroopTypePrefab", KindTemplate, 0, list.rows});
    // Until this is set, the manager finds no pool and AddTypeHeader can only log an error and
    // return null.
    troops.barrackPool = pool;
    troops.rosterScreen = root;
    root.SetActive(false);
    return root;
}

}  // namespace army

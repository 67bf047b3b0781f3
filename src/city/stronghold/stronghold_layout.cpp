/*
 * Builds the widgets of the stronghold panel and hands the manager the handles it needs to fill
 * them. BuildStrongholdPanel lays out two scroll lists behind tabs and registers one factory per
 * row kind in an object pool. The row functions above it serve as those factories: they attach an
 * element component that points at the labels and images inside the row, and leave the changing
 * texts empty for later. The panel has to be built before the manager asks for rows, because the
 * manager reaches the pool through the handle set at the end.
 */
#include "city/stronghold/stronghold_layout.h"

#include "art/icons/icon_catalogue.h"
#include "art/skins/skin.h"
#include "city/city_enums.h"
#include "city/screens/active_boost_element.h"
#include "city/skins/castle_skin_element.h"
#include "city/stronghold/heading_element.h"
#include "city/stronghold/stronghold_element.h"
#include "city/stronghold/stronghold_manager_deux.h"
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

namespace city {
namespace {

using Pool = EnumData::StrongholdPool;

constexpr float kListHeight = 700.0f;
constexpr float kBoostRow = 104.0f;
constexpr float kSkinRow = 156.0f;
constexpr float kArrow = 44.0f;

// The row is picked up as the parent's last child, so nothing else may be added to the parent
// between the first two lines. The label found inside it becomes headingText, through which the
// manager writes.
engine::Object& HeadingRow(engine::Object& parent) {
    kit::Heading(parent, "");
    engine::Object& row = parent.Child(parent.ChildCount() - 1);
    auto& heading = row.AddComponent<HeadingElement>();
    heading.headingText = row.GetComponentInChildren<engine::Label>(true);
    return row;
}

// A boost line: one or two lines of words on a row's parchment.
engine::Object& BoostRow(engine::Object& parent) {
    engine::RectTransform& row = engine::MakeWidget(parent, "ActiveBoost");
    kit::FixSize(row.Owner(), kBoostRow);
    kit::SkinImage(row.Owner(), art::Skin::Row);
    auto& element = row.Owner().AddComponent<ActiveBoostElement>();
    element.activeBoostText =
        kit::Text(row.Owner(), "", kit::theme::text::kBody, engine::HorizontalAlign::Left, kit::theme::kRowPadding);
    return row.Owner();
}

// A building kind (or one plot of it): icon, name and level; the kind's row folds its plots out on a tap.
engine::Object& BuildingRow(engine::Object& parent, bool kind) {
    // Name and level start empty; both labels are kept in the element so that a reused row can be
    // refilled without searching. IconSquare, Words and Skin are looked up by name, and one that
    // is not found just skips its own setup.
    kit::InfoRowParts parts = kit::InfoRow(parent, icons::Build, "", "");
    engine::Object& row = *parts.row;
    auto& element = row.AddComponent<StrongholdElement>();
    element.buildingText = parts.text;
    element.buildingLevelText = parts.figure;
    if (engine::Object* square = row.Find("IconSquare")) {
        element.buildingElementUIImage = square->GetComponentInChildren<engine::Image>(true);
    }
    // A plot's row ends here: it gets no arrows and no button, so its arrow fields stay unset.
    if (!kind) return row;
    if (engine::Object* words = row.Find("Words")) {
        // The right inset is kRowPadding + 44 + 36: the padding, the arrow's width and a gap of
        // 36, which keeps the words' box clear of the arrow.
        engine::RectOf(*words).Stretch(9.0f + kit::theme::kRowIconTile.x + 22.0f, 0.0f,
                                       kit::theme::kRowPadding + kArrow + 36.0f, 0.0f);
    }
    engine::RectTransform& arrows = engine::MakeWidget(row, "Arrows");
    arrows.Place({1.0f, 0.5f}, glm::vec2(kArrow), {-kit::theme::kRowPadding - kArrow * 0.5f, 0.0f});
    element.sideArrow = kit::IconImage(arrows.Owner(), icons::Back, kArrow, art::IconLook::Painted, "Side").Owner();
    engine::Image& down = kit::IconImage(arrows.Owner(), icons::Down, kArrow, art::IconLook::Painted, "Down");
    // The two arrows share one holder, so a new row starts folded with just the side arrow
    // showing.
    down.Owner().SetActive(false);
    element.downArrow = down.Owner();
    if (engine::Object* skin = row.Find("Skin")) {
        if (auto* image = skin->GetComponent<engine::Image>()) image->raycastTarget = true;  // the whole row takes it
    }
    engine::Button& button = row.AddComponent<engine::Button>();
    button.onClick.Add(element, [&element] { element.ShowBuildings(); });
    return row;
}

// The name's box is inset by 160 on the left for the picture and by 300 on the right for the 260
// wide button; changing either size means changing these insets too.
engine::Object& SkinRow(engine::Object& parent) {
    engine::RectTransform& row = engine::MakeWidget(parent, "CastleSkin");
    kit::FixSize(row.Owner(), kSkinRow);
    kit::SkinImage(row.Owner(), art::Skin::Row);
    auto& element = row.Owner().AddComponent<CastleSkinElement>();
    engine::RectTransform& picture = engine::MakeWidget(row.Owner(), "Picture");
    picture.Place({0.0f, 0.5f}, glm::vec2(120.0f), {20.0f, 0.0f});
    element.castleSkinIcon = kit::IconImage(picture.Owner(), "castle", 110.0f);
    engine::RectTransform& words = engine::MakeWidget(row.Owner(), "Words");
    words.Stretch(160.0f, 0.0f, 300.0f, 0.0f);
    element.castleSkinName = kit::Text(words.Owner(), "", kit::theme::text::kName);
    engine::RectTransform& apply = engine::MakeWidget(row.Owner(), "Apply");
    apply.Place({1.0f, 0.5f}, {260.0f, kit::theme::kTouchMinimum}, {-150.0f, 0.0f});
    element.applySkinButton = kit::PrimaryButton(apply.Owner(), "Apply", [&element] { element.ApplyNewSkin(); });
    engine::RectOf(element.applySkinButton->Owner()).Stretch();
    return row.Owner();
}

}  // namespace

void BuildStrongholdPanel(engine::Object& panel, StrongholdManagerDeux& stronghold) {
    stronghold.strongholdDescriptionScreen = panel;
    engine::RectTransform& tabHolder =
        engine::MakeWidget(panel, "Lists", {0.0f, kit::theme::kTab.y + kit::theme::kActiveTabRise});
    engine::Object& lists = kit::Column(panel, 0.0f);
    ui::ScrollViewParts boosts = ui::MakeScrollViewMod0(lists, "", kit::theme::kRowGap, kListHeight);
    ui::ScrollViewParts buildings = ui::MakeScrollViewMod0(lists, "", kit::theme::kRowGap, kListHeight);
    // The boosts show first, in line with tab 0 in the callback below.
    buildings.root->SetActive(false);
    // The tab callback can run long after this function has returned, so it holds handles and
    // skips a list that is gone by then.
    const engine::Handle<engine::Object> boostList = boosts.root, buildingList = buildings.root;
    kit::Tabs(tabHolder.Owner(), {"Boosts", "Buildings"}, [boostList, buildingList](int tab) {
        if (engine::Object* list = boostList.TryGet()) list->SetActive(tab == 0);
        if (engine::Object* list = buildingList.TryGet()) list->SetActive(tab == 1);
    });
    stronghold.boostPrefabHolder = boosts.rows;

    auto& pool = panel.AddComponent<ui::ObjectPool>();
    // Registers a row kind under its enum name, the same NameOf key that the manager's Row uses to
    // fetch it, together with the list the row belongs in. The factories capture nothing, so they
    // keep no reference to this function's locals.
    const auto unit = [&pool](Pool kind, const engine::Handle<engine::Object>& parent, auto make) {
        pool.Pool.push_back({std::string(NameOf(kind)), make, 0, parent});
    };
    unit(Pool::BuildingSpecifics, buildings.rows,
         [](engine::Object& parent) -> engine::Object& { return BuildingRow(parent, true); });
    unit(Pool::ViewAllBuildingsPrefab, buildings.rows,
         [](engine::Object& parent) -> engine::Object& { return BuildingRow(parent, false); });
    unit(Pool::BoostsHeadingPrefab, boosts.rows,
         [](engine::Object& parent) -> engine::Object& { return HeadingRow(parent); });
    unit(Pool::ActiveBoostsPrefab, boosts.rows,
         [](engine::Object& parent) -> engine::Object& { return BoostRow(parent); });
    unit(Pool::BuildingHeadingPrefab, buildings.rows,
         [](engine::Object& parent) -> engine::Object& { return HeadingRow(parent); });
    unit(Pool::SwitchCastleSkinPrefab, buildings.rows,
         [](engine::Object& parent) -> engine::Object& { return SkinRow(parent); });
    stronghold.strongholdObjectPool = pool;
}

}  // namespace city

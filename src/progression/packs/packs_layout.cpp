/*
 * Builds the pack offer screen and wires it into IAPManager: where cards go, how a card and its
 * reward rows are made, and how a card is sized. The templates only create empty widgets and hand
 * them to the populator scripts, which fill them later. Heights are worked out by hand in fitCard
 * from the constants below, so a change to a card's blocks or gaps has to be made there as well.
 */
#include "progression/packs/packs_layout.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget_factory.h"
#include "progression/packs/iap_manager.h"
#include "progression/packs/individual_pack_data_populator.h"
#include "progression/packs/individual_reward_data_populator.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace progression {
namespace {

constexpr float kBanner = 260.0f;
// The height fitCard counts for every fixed or reward row.
constexpr float kRow = 92.0f;
constexpr float kRowGap = 14.0f;
constexpr float kRewardNameMinimum = 26.0f;
constexpr std::string_view kLegendCoins = "gems";

// Returns the first component of type T whose object has exactly this name, or null when there is
// none.
template <class T>
T* FindIn(engine::Object& root, const std::string& name) {
    std::vector<T*> found;
    root.GetComponentsInChildren(found, true);
    for (T* component : found) {
        if (component->Owner().Name() == name) return component;
    }
    return nullptr;
}

// A reward row: the alliance rewards keep this template's picture.
engine::Object& RewardRowTemplate(engine::Object& parent) {
    kit::InfoRowParts parts = kit::InfoRow(parent, icons::Alliance, "", "");
    auto& row = parts.row->AddComponent<IndividualRewardDataPopulator>();
    row.rewardsName = parts.text;
    // A gear's name carries its description and category: it shrinks onto two lines rather than lose the category.
    parts.text->style.bestFit = true;
    parts.text->style.minSize = kRewardNameMinimum;
    row.rewardCount = parts.figure;
    // InfoRowParts is used here only for the row and its two texts, so the picture is found by its
    // object's name, "Icon".
    row.rewardsIcon = FindIn<engine::Image>(*parts.row, "Icon");
    return *parts.row;
}

// Both texts start empty; the card's script writes them, or hides the row, once the pack is known.
IndividualPackDataPopulator::FixedRow FixedRow(engine::Object& column, std::string_view icon) {
    kit::InfoRowParts parts = kit::InfoRow(column, icon, "", "");
    return {parts.row, parts.text, parts.figure};
}

// A card: the banner with its taglines, the description, the rows and the price, on the pack's background.
engine::Object& PackCardTemplate(engine::Object& parent) {
    engine::Object& panel = kit::Panel(parent, kit::PanelKind::Parchment, 1000.0f);
    // The script goes on the panel's parent when there is one, so that naming the card and fitting
    // its height act on the outer object rather than on the inner panel.
    engine::Object& card = panel.Parent() != nullptr ? *panel.Parent() : panel;
    card.SetName("PackCard");
    auto& script = card.AddComponent<IndividualPackDataPopulator>();

    // The low alpha of 0.35 keeps the background picture faint behind the card's texts.
    engine::Image& background = engine::MakeColorRect(panel, glm::vec4(1.0f, 1.0f, 1.0f, 0.35f), "Background");
    engine::RectOf(background.Owner()).Stretch();
    // The picture is decoration and takes no pointer input.
    background.raycastTarget = false;
    script.packBGImage = background;

    engine::Object& column = kit::Column(panel, kRowGap);
    engine::RectTransform& bannerPlace = kit::Block(column, "Banner", {0.0f, kBanner});
    engine::Image& banner = engine::MakeColorRect(bannerPlace.Owner(), glm::vec4(0.12f, 0.16f, 0.28f, 1.0f), "Picture");
    engine::RectOf(banner.Owner()).Stretch();
    banner.raycastTarget = false;
    script.packBannerImage = banner;
    engine::RectTransform& top = engine::MakeWidget(bannerPlace.Owner(), "TaglineTop");
    // The insets confine each tagline to its own half of the banner: 260 less 130 on one side and
    // 20 on the other leaves 110 of height.
    top.Stretch(24.0f, kBanner / 2.0f, 24.0f, 20.0f);
    script.packTagLineTop =
        kit::ShadowedText(top.Owner(), "", kit::theme::text::kScreenTitle, art::Colour::Hex(0x000000, 0.7f), 3.0f);
    engine::RectTransform& bottom = engine::MakeWidget(bannerPlace.Owner(), "TaglineBottom");
    bottom.Stretch(24.0f, 20.0f, 24.0f, kBanner / 2.0f);
    script.packTagLineBottom =
        kit::ShadowedText(bottom.Owner(), "", kit::theme::text::kStatus, art::Colour::Hex(0x000000, 0.7f), 2.0f);

    script.packDescription = kit::Text(kit::Block(column, "Description", {0.0f, 90.0f}).Owner(), "",
                                       kit::theme::text::kBody, engine::HorizontalAlign::Center);
    script.goldInPack = FixedRow(column, icons::Gold);
    script.legendCoinsInPack = FixedRow(column, kLegendCoins);
    // Starts with no height, as the number of rewards is not known yet; fitCard sets it once the
    // rows exist.
    engine::RectTransform& rows = kit::Block(column, "Rewards", {0.0f, 0.0f});
    auto& rowColumn = rows.Owner().AddComponent<engine::VerticalLayoutGroup>();
    rowColumn.spacing = kRowGap;
    rowColumn.childForceExpandWidth = true;
    script.rewardsPrefabSpawner = engine::Handle<engine::Object>(rows.Owner());
    script.rewardPrefab = RewardRowTemplate;

    engine::RectTransform& pricePlate = kit::Block(column, "Price", {0.0f, 110.0f});
    engine::Image& plate =
        engine::MakeColorRect(pricePlate.Owner(), kit::Rgba(kit::theme::colour::kChatStrip), "Plate");
    engine::RectOf(plate.Owner()).Stretch();
    plate.raycastTarget = false;
    // Left empty by PopulateFields; IAPManager writes the price after fitting the card.
    script.packPrice =
        kit::Text(pricePlate.Owner(), "", kit::theme::text::kWellFigure, engine::HorizontalAlign::Center);
    return card;
}

}  // namespace

// Has to run before the manager's Start, which reads the spawner and the template set here. The
// screen is returned hidden, and the caller is the one to show it.
engine::Object& BuildPackScreen(engine::Object& canvasRoot, IAPManager& iap) {
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, "PackOffers");
    holder.Stretch();
    engine::Object& root = holder.Owner();
    // The button callbacks hold handles instead of references, so a click after the screen or the
    // manager is gone does nothing.
    engine::Handle<engine::Object> self(root);
    kit::ScreenFrame screen = kit::FullScreen(root, "Special Offers", [self] {
        if (auto* shown = self.TryGet()) shown->SetActive(false);
    });
    engine::Object& footer = kit::Footer(screen);
    engine::Handle<IAPManager> manager(iap);
    kit::FooterButton(footer, kit::ButtonKind::Plain, "Back to Top", [manager] {
        if (auto* owner = manager.TryGet()) owner->GoldButton();
    });
    engine::RectTransform& place = engine::MakeWidget(*screen.body, "Cards");
    place.Stretch(kit::theme::kScreenMargin / 2.0f, 0.0f, kit::theme::kScreenMargin / 2.0f, 0.0f);
    kit::ListParts list = kit::List(place.Owner(), "No offers today. Come back soon.", 28.0f);
    iap.IAP_PacksSpawner = list.rows;
    iap.packsScrollView = list.list->GetComponent<engine::ScrollView>();
    iap.IAP_PackPrefab = PackCardTemplate;
    iap.fitCard = [](IndividualPackDataPopulator& card) {
        // The card grows with its rows: banner, description, the fixed rows shown, the reward rows' block, the
        // price, and the gaps between them and between the reward rows.
        int rewardRows = 0;
        if (auto* place = card.rewardsPrefabSpawner.TryGet()) {
            // Only active rows take up height, so hidden ones are left out of the count.
            for (engine::Object& row : place->Children()) rewardRows += row.ActiveSelf() ? 1 : 0;
            // Three rows need 3 * 92 + 2 * 14 = 304; with none the block collapses to zero instead
            // of a negative gap.
            kit::FixSize(*place, rewardRows > 0 ? rewardRows * kRow + (rewardRows - 1) * kRowGap : 0.0f);
        }
        int fixedRows = 0;
        for (const auto* fixed : {&card.goldInPack, &card.legendCoinsInPack}) {
            if (const auto* row = fixed->row.TryGet(); row != nullptr && row->ActiveSelf()) ++fixedRows;
        }
        const int rows = rewardRows + fixedRows;
        // The banner, description, rewards block and price make four blocks, hence three gaps plus
        // one per visible fixed row. The rewards block counts even when empty, and max keeps zero
        // rewards from taking a gap away.
        const int gaps = (fixedRows + 3) + std::max(rewardRows - 1, 0);
        const float padding = kit::theme::kPopupPadding;
        // With both fixed rows and three rewards there are 5 rows and 5 + 2 = 7 gaps: 260 + 90 +
        // 110 + 460 + 98 = 1018, plus the padding. The 90 and 110 repeat the heights of the
        // Description and Price blocks in PackCardTemplate and must change with them.
        kit::FixSize(card.Owner(), padding + kBanner + 90.0f + 110.0f + rows * kRow + gaps * kRowGap);
    };
    root.SetActive(false);
    return root;
}

}  // namespace progression

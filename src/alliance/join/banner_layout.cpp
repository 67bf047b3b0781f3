/*
 * Builds the banner picture used on screens and the popup in which a player chooses one.
 * BannerPicture lays out trim, field and emblem and links them to an AllianceBannerScript, which
 * colours them later. BuildBannerPicker makes one such picture for each entry of the banner table
 * and reports a click to the hub by number.
 */
#include "alliance/join/banner_layout.h"

#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/join/alliance_banner_script.h"
#include "art/alliance/alliance_banners.h"
#include "art/icons/icons.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace alliance {
namespace {

constexpr float kTallness = 4.0f / 3.0f;
constexpr float kTrimWidth = 0.07f;  // of the banner's width
constexpr float kPickerBanner = 170.0f;
// A picture of 170 in a cell of 200 leaves 30 of free width in each cell.
constexpr float kPickerCell = 200.0f;

}  // namespace

// The size is the width; the height follows at 4:3, so 170 wide is about 227 tall. Until SetBanner
// is called, the picture shows placeholder colours.
AllianceBannerScript& BannerPicture(engine::Object& parent, float size) {
    const glm::vec2 box{size, size * kTallness};
    engine::RectTransform& place = kit::Block(parent, "Banner", box);
    place.Place({0.5f, 0.5f}, box);
    auto& banner = place.Owner().AddComponent<AllianceBannerScript>();
    engine::Image& trim =
        engine::MakeColorRect(place.Owner(), kit::Rgba(art::Colour::Hex(art::ui_colors::Well)), "Trim");
    engine::RectOf(trim.Owner()).Stretch();
    trim.raycastTarget = false;
    // For a width of 170 the inset is 11.9, doubled to 23.8 for one argument below. What the field
    // leaves uncovered shows as the trim.
    const float inset = size * kTrimWidth;
    engine::Image& field =
        engine::MakeColorRect(place.Owner(), kit::Rgba(art::Colour::Hex(art::ui_colors::InkBottom)), "Field");
    engine::RectOf(field.Owner()).Stretch(inset, inset * 2.0f, inset, inset);
    field.raycastTarget = false;
    engine::Image& emblem = kit::IconImage(place.Owner(), icons::Alliance, size * 0.6f, art::IconLook::White, "Emblem");
    emblem.color = glm::vec4(1.0f, 1.0f, 1.0f, 0.2f);  // a faint emblem until a banner is set
    // Without these links SetBanner would still return true but paint nothing.
    banner.trim = trim;
    banner.field = field;
    banner.myImageIcon = emblem;
    return banner;
}

engine::Object& BuildBannerPicker(engine::Object& canvasRoot, AllianceManagerDeux& hub) {
    kit::PopupFrame popup = kit::Popup(canvasRoot, "Choose a Banner");
    popup.root->SetName("BannerPicker");
    // The height holds three rows; at four columns that is room for twelve banners.
    engine::RectTransform& grid = kit::Block(*popup.body, "Banners", {0.0f, 3.0f * kPickerCell * kTallness});
    auto& cells = grid.Owner().AddComponent<engine::GridLayoutGroup>();
    cells.cellSize = {kPickerCell, kPickerCell * kTallness};
    cells.fixedColumns = 4;
    cells.childAlignment = {0.5f, 1.0f};
    engine::Handle<AllianceManagerDeux> owner(hub);
    const int count = static_cast<int>(art::AllianceBanners().size());
    for (int number = 0; number < count; ++number) {
        engine::RectTransform& cell = engine::MakeWidget(grid.Owner(), "Banner" + std::to_string(number));
        // Invisible, but it takes the clicks for the whole cell, because the trim and field of the
        // picture have theirs switched off.
        engine::Image& touch = engine::MakeColorRect(cell.Owner(), glm::vec4(0.0f), "Touch");
        engine::RectOf(touch.Owner()).Stretch();
        auto& button = cell.Owner().AddComponent<engine::Button>();
        BannerPicture(cell.Owner(), kPickerBanner).SetBanner(number);
        // The number is captured by value, so each button keeps its own and not the loop's last
        // one.
        button.onClick.Add(hub, [owner, number] {
            if (AllianceManagerDeux* shown = owner.TryGet()) shown->SelectBanner(number);
        });
    }
    engine::Handle<engine::Object> root(popup.root);
    kit::PlainButton(*popup.body, "Close", [root] {
        if (engine::Object* shown = root.TryGet()) shown->SetActive(false);
    });
    // The picker is returned hidden, and Close merely hides it again, so the same popup can be
    // reopened.
    popup.root->SetActive(false);
    return *popup.root;
}

}  // namespace alliance

/*
 * Builds the VIP screen's widget tree and hands the manager what it fills later. BuildVipScreen
 * stores two sorts of thing in VIPManager: handles to labels, bars and parents, and template
 * functions the manager calls for a level or a pack. It has to run before InitialiseVip, which
 * skips buttons and packs whose parent or template is unset. The screen's callbacks reach the
 * manager and the panels through handles tested at the tap, so a target that is gone makes the tap
 * do nothing. Tabs, carousel pages and indicator dots are matched by index, so their build order
 * matters.
 */
#include "progression/vip/vip_layout.h"

#include <memory>
#include <string>
#include <vector>

#include "core/timers/timer_rows.h"
#include "engine/render/animator.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "progression/research/enum_text.h"
#include "progression/vip/benefits_scripts.h"
#include "progression/vip/vip_level_info_script.h"
#include "progression/vip/vip_manager.h"
#include "progression/vip/vip_point_sub_script.h"
#include "progression/vip/vip_script.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/navigation/object_pool.h"
#include "ui/navigation/ui_node.h"
#include "ui/scroll/carousel_template.h"
#include "ui/scroll/quelm_scroll_view.h"

namespace progression {
namespace {

constexpr float kLevelButton = 150.0f;
constexpr float kPageWidth = 640.0f;
// The carousel strip takes this same height, and the benefits block is what remains of it after
// 340 for the title, buttons and gaps.
constexpr float kPageHeight = 860.0f;

// Gives the text a block of fixed height in the column and puts the label on that block. The
// returned reference is what callers store in a handle to change the text later.
engine::Label& Line(engine::Object& column, std::string_view text, const kit::theme::TextStyle& style, float height,
                    engine::HorizontalAlign align = engine::HorizontalAlign::Center) {
    return kit::Text(kit::Block(column, "Line", {0.0f, height}).Owner(), text, style, align);
}

// A level button: its number, and a lock while the points don't reach it.
engine::Object& LevelButtonTemplate(engine::Object& parent) {
    // The "0" is a placeholder; InitialiseVip writes the real level number through levelText.
    engine::Button& button = kit::MakeButton(parent, kit::ButtonKind::Plain, "0", {}, kLevelButton);
    auto& script = button.Owner().AddComponent<VIPScript>();
    // The callback holds a plain reference to the script on the same button, so it must not run
    // once that component is gone.
    button.onClick.Add(script, [&script] { script.OpenVIPLevel(); });
    std::vector<engine::Label*> labels;
    button.Owner().GetComponentsInChildren(labels, true);
    // The button's text is drawn by more than one label. The one named TextShadow is passed over,
    // so levelText ends on the face label; if several others exist, the last one wins.
    for (engine::Label* label : labels) {
        if (label->Owner().Name() != "TextShadow") script.levelText = label;
    }
    engine::Image& lock = kit::IconImage(button.Owner(), icons::Lock, 44.0f);
    engine::RectOf(lock.Owner()).Place({1.0f, 1.0f}, {52.0f, 52.0f}, {-10.0f, -10.0f});
    // The handle is to the lock's object, not its image, so the whole lock can be shown or hidden.
    script.levelLockedImage = engine::Handle<engine::Object>(lock.Owner());
    return button.Owner();
}

// A pack row: a point pack's Buy, or a validity pack's Activate.
engine::Object& PackTemplate(engine::Object& parent) {
    // One template serves both pack lists, so each row gets both a buy button and an activate
    // button, with a handle to each in addPointGO and subGO.
    kit::ShopRowParts parts = kit::ShopRow(parent, icons::Vip, kit::TileColour::Purple, "Pack", "", "", "0000", {});
    auto& script = parts.row->AddComponent<VIPPointSubScript>();
    script.vipPointText = parts.name;
    // Prices are found by the child name "Amount" in both buttons; renaming that child in the kit
    // would leave the handle without a label to write to.
    script.priceText = parts.buy->Owner().FindComponentNamed<engine::Label>("Amount");
    if (engine::Object* tile = parts.row->Find("Tile"))
        script.packIcon = tile->FindComponentNamed<engine::Image>("Icon");
    parts.buy->onClick.Add(script, [&script] { script.GetPoints(); });
    script.addPointGO = engine::Handle<engine::Object>(parts.buy->Owner());
    script.descriptionText = parts.line;
    // The shop row comes with an owned mark, which has no use on a VIP pack.
    parts.owned->Owner().SetActive(false);
    // Placed by hand at the row's right edge, inset by the row padding, because the shop row
    // itself only brings the buy button.
    engine::Button& activate = kit::SpendGoldButton(*parts.row, "0000", {}, {}, kit::theme::kPriceButtonWidth);
    engine::RectOf(activate.Owner())
        .Place({1.0f, 0.5f}, {kit::theme::kPriceButtonWidth, kit::theme::kButtonHeight},
               {-kit::theme::kRowPadding, 0.0f});
    activate.onClick.Add(script, [&script] { script.GetSubscription(); });
    script.subGO = engine::Handle<engine::Object>(activate.Owner());
    script.subPriceText = activate.Owner().FindComponentNamed<engine::Label>("Amount");
    return *parts.row;
}

// The validity timer's row: the time left on a bar.
engine::Object& ValidityTimerTemplate(engine::Object& parent) { return core::BuildBuildingScreenTimerRow(parent); }

// Adds one reusable carousel page. It belongs to a slot, not to a level:
// VIPLevelInfoScript::Initialise fills it with whichever level the slot shows. Its position in
// levelPageScripts is its position in the carousel, so pages must be added in order.
void LevelPage(const ui::CarouselParts& carousel, VIPManager& vip, const std::function<void(int)>& openTab) {
    engine::Object& card = ui::AddCarouselCard(carousel, {kPageWidth, kPageHeight}, {});
    auto& page = card.AddComponent<VIPLevelInfoScript>();
    vip.levelPageScripts.emplace_back(page);
    engine::Object& column = kit::Column(card, 10.0f, 36.0f);
    page.vipLevelTitleText = &Line(column, "VIP", kit::theme::text::kSection, 70.0f);
    // The block is 860 - 340 = 520 high. Benefit rows are 56 high with 6 between them, so eight
    // take 8 * 56 + 7 * 6 = 490, while nine would need 552.
    engine::RectTransform& benefits = kit::Block(column, "Benefits", {0.0f, kPageHeight - 340.0f});
    auto& stack = benefits.Owner().AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = 6.0f;
    stack.childForceExpandWidth = true;
    stack.childAlignment = engine::LayoutAlignment::UpperCenter;
    auto& pool = card.AddComponent<ui::ObjectPool>();
    ui::PoolUnit unit;
    // Initialise asks the pool for rows by this same enum name; if the two differ, no benefit row
    // is found and the page shows only its title and buttons.
    unit.name = std::string(NameOf(EnumData::VIPPool::Benefits));
    unit.parent = engine::Handle<engine::Object>(benefits.Owner());
    // Makes an empty row for the pool. The text is left blank because a row is reused for
    // different benefits, and benefitsTextUI lets Initialise write the title without searching the
    // row.
    unit.objectToPool = [](engine::Object& under) -> engine::Object& {
        engine::RectTransform& row = kit::Block(under, "Benefit", {0.0f, 56.0f});
        auto& script = row.Owner().AddComponent<BenefitsScripts>();
        script.benefitsTextUI = &kit::Text(row.Owner(), "", kit::theme::text::kBody, engine::HorizontalAlign::Center);
        return row.Owner();
    };
    // The unit is copied into the pool, so it must be complete by this point; later changes to the
    // local would not reach the pool.
    pool.Pool.push_back(unit);
    page.vipObjectPool = pool;
    engine::RectTransform& buttons = kit::Block(column, "Buttons", {0.0f, kit::theme::kButtonHeight});
    page.buttonsHolder = engine::Handle<engine::Object>(buttons.Owner());
    engine::Object& row = kit::Row(buttons.Owner(), 0.0f);
    engine::RectOf(row).Stretch();
    // Index 1 is the Points tab and index 2, used by Activate below, is the Validity tab. Both
    // buttons only lead to a shop tab; they change no points and no VIP state themselves.
    page.addPointButtonGO =
        engine::Handle<engine::Object>(kit::PlainButton(row, "Add Points", [openTab] { openTab(1); }).Owner());
    page.activateVIPLevelGO =
        engine::Handle<engine::Object>(kit::PrimaryButton(row, "Activate", [openTab] { openTab(2); }).Owner());
}

}  // namespace

engine::Object& BuildVipScreen(engine::Object& canvasRoot, VIPManager& vip) {
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, "VIP");
    holder.Stretch();
    engine::Object& root = holder.Owner();
    // The close callback keeps a handle instead of a reference, as it lives on a widget inside the
    // very tree it hides.
    engine::Handle<engine::Object> self(root);
    kit::ScreenFrame screen = kit::FullScreen(root, "VIP", [self] {
        if (auto* shown = self.TryGet()) shown->SetActive(false);
    });
    vip.screenTitleText = screen.title;
    engine::Handle<VIPManager> manager(vip);

    // The tab callback is created before the pages exist. Sharing the vector lets it see pages
    // appended later, and keeps the vector alive after this function returns.
    auto pages = std::make_shared<std::vector<engine::Handle<engine::Object>>>();
    kit::TabBar& tabs = kit::ScreenTabs(screen, {"Levels", "Points", "Validity"}, [manager, pages](int index) {
        // Shows the page whose position equals the tab index and hides the others. The page switch
        // needs no manager; only the refresh that follows does.
        for (std::size_t i = 0; i < pages->size(); ++i) {
            if (auto* page = (*pages)[i].TryGet()) page->SetActive(static_cast<int>(i) == index);
        }
        auto* owner = manager.TryGet();
        if (owner == nullptr) return;
        if (index == 0) owner->OpenVIPLevelScreenButton();
        if (index == 1) owner->OpenVIPPointShopButton();
        if (index == 2) owner->OpenVIPValidityShopButton();
    });
    engine::Handle<kit::TabBar> tabHandle(tabs);
    // Level pages change tab through the bar, so a button inside a page takes the same route as a
    // tap on the tab. It is copied into each button's callback and therefore holds a handle.
    auto openTab = [tabHandle](int index) {
        if (auto* bar = tabHandle.TryGet()) bar->Select(index);
    };
    // Captures the bar by reference, so it may only be used inside this function. The index must
    // be 0 to 2, one for each title given to ScreenTabs.
    auto tabButton = [&tabs](int index) {
        return &tabs.tabs[static_cast<std::size_t>(index)].object->Require<engine::Button>();
    };
    vip.openVIPLevelScreenButton = tabButton(0);
    vip.openVIPPointShopButton = tabButton(1);
    vip.openVIPValidityShopButton = tabButton(2);

    // Levels: the band of points and the level buttons; a level tapped shows its pages in their place.
    engine::RectTransform& levels = engine::MakeWidget(*screen.body, "Levels");
    levels.Stretch();
    // Pushed first, to match tab 0. The Points and Validity pages follow in that order further
    // down.
    pages->emplace_back(levels.Owner());
    // LevelList and LevelPages both stretch over the same area, so only one of them should be
    // active at a time.
    engine::RectTransform& list = engine::MakeWidget(levels.Owner(), "LevelList");
    list.Stretch();
    engine::Object& column = kit::Column(list.Owner(), 14.0f, kit::theme::kScreenMargin);
    engine::Object& band = kit::Panel(column, kit::PanelKind::Parchment, 300.0f);
    engine::Object& bandColumn = kit::Column(band, 6.0f);
    vip.currentLevelText = &Line(bandColumn, "VIP 0", kit::theme::text::kSection, 64.0f);
    vip.currentVIPPointText = &Line(bandColumn, "0", kit::theme::text::kName, 52.0f);
    // The manager sets the fill as a fraction from 0 to 1 in SetUpSliderData; the empty caption
    // leaves the numbers to the labels around the bar.
    vip.uiProgressSlider = &kit::MakeProgressBar(bandColumn, 0.0f, "");
    engine::Object& ends = kit::Row(bandColumn, 20.0f);
    kit::FixSize(ends, 52.0f);
    vip.currentPointText = &kit::Text(ends, "0", kit::theme::text::kMuted, engine::HorizontalAlign::Left);
    vip.nextLevelText = &kit::Text(ends, "VIP 1", kit::theme::text::kMuted, engine::HorizontalAlign::Center);
    vip.nextPointText = &kit::Text(ends, "0", kit::theme::text::kMuted, engine::HorizontalAlign::Right);
    kit::Heading(column, "Levels");
    // Room for two rows: 2 * 150 + 16 = 316, where 16 is the vertical cell spacing below. With six
    // columns that holds 12 level buttons; a thirteenth would start a row outside the block.
    engine::RectTransform& grid = kit::Block(column, "LevelButtons", {0.0f, 2.0f * kLevelButton + 16.0f});
    auto& cells = grid.Owner().AddComponent<engine::GridLayoutGroup>();
    cells.cellSize = {kLevelButton, kLevelButton};
    cells.cellSpacing = {14.0f, 16.0f};
    cells.fixedColumns = 6;
    cells.childAlignment = engine::LayoutAlignment::UpperCenter;
    vip.vipParent = engine::Handle<engine::Object>(grid.Owner());
    // Stored as a function, not called here: InitialiseVip runs it once for each level position,
    // when the size of the level table is known.
    vip.vipPrefab = LevelButtonTemplate;

    engine::RectTransform& pagesArea = engine::MakeWidget(levels.Owner(), "LevelPages");
    pagesArea.Stretch();
    // Opening the node swaps the list for the pages. The "All Levels" button does the reverse by
    // hand, so a panel added to one side has to be added to the other.
    auto& opening = pagesArea.Owner().AddComponent<ui::UINode>();
    opening.objects2Enable = {engine::Handle<engine::Object>(pagesArea.Owner())};
    opening.objects2Disable = {engine::Handle<engine::Object>(list.Owner())};
    vip.vipUINode = engine::Handle<engine::Object>(pagesArea.Owner());
    engine::Object& pageColumn = kit::Column(pagesArea.Owner(), 16.0f, kit::theme::kScreenMargin);
    engine::Handle<engine::Object> listHandle(list.Owner());
    engine::Handle<engine::Object> pagesHandle(pagesArea.Owner());
    kit::PlainButton(pageColumn, "All Levels", [listHandle, pagesHandle] {
        if (auto* shown = listHandle.TryGet()) shown->SetActive(true);
        if (auto* hidden = pagesHandle.TryGet()) hidden->SetActive(false);
    });
    engine::RectTransform& strip = kit::Block(pageColumn, "Strip", {0.0f, kPageHeight});
    ui::CarouselParts carousel = ui::MakeQUELMScrollView(strip.Owner());
    vip.levelPages = carousel.view;
    // The pages keep their size: the centred page's buttons are full-sized touch targets wherever it settles.
    carousel.view->minScale = 1.0f;
    // The number of pages is fixed by dataInOnePageLength, 5 by default, and not by the number of
    // levels. The value must be settled before this call, since the dots below are counted from it
    // too.
    for (int i = 0; i < vip.dataInOnePageLength; ++i) LevelPage(carousel, vip, openTab);
    // Each change of the centred page has the manager redraw the indicator.
    carousel.view->OnSelectedIndexChangedCallback.Add(vip, [manager] {
        if (auto* owner = manager.TryGet()) owner->UpdateIndexIndicator();
    });
    engine::RectTransform& dots = kit::Block(pageColumn, "Indicator", {0.0f, 56.0f});
    auto& dotRow = dots.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    dotRow.spacing = 18.0f;
    dotRow.childAlignment = engine::LayoutAlignment::MiddleCenter;
    // Set before the loop below, which reads diamondEmpty to draw each dot.
    vip.diamondEmpty = "cut-diamond";
    vip.diamondGlowSprite = "gems";
    // One dot for each page, so imageList[i] stands for levelPageScripts[i]. All dots start with
    // the empty icon.
    for (int i = 0; i < vip.dataInOnePageLength; ++i) {
        engine::RectTransform& dot = kit::Block(dots.Owner(), "Dot", {56.0f, 56.0f});
        kit::FixSize(dot.Owner(), 56.0f, 56.0f);
        vip.imageList.emplace_back(kit::IconImage(dot.Owner(), vip.diamondEmpty, 44.0f));
    }
    // Hidden only after everything in it is built, so the screen starts on the level list.
    pagesArea.Owner().SetActive(false);

    // Packs: points, and validity with its timer.
    auto packList = [&](const char* name) -> engine::Object& {
        engine::RectTransform& page = engine::MakeWidget(*screen.body, name);
        page.Stretch(kit::theme::kScreenMargin / 2.0f, 0.0f, kit::theme::kScreenMargin / 2.0f, 0.0f);
        // The push order gives the page its tab index, so packList must be called for Points first
        // and for Validity second.
        pages->emplace_back(page.Owner());
        page.Owner().SetActive(false);
        return page.Owner();
    };
    engine::Object& points = packList("Points");
    vip.vipPointParent = kit::List(points, "No point packs today.", 20.0f).rows;
    engine::Object& validity = packList("Validity");
    engine::Object& validityColumn = kit::Column(validity, 14.0f);
    kit::Text(kit::Block(validityColumn, "Line", {0.0f, 100.0f}).Owner(),
              "While VIP is active, your level's benefits count. Time left:", kit::theme::text::kBody,
              engine::HorizontalAlign::Center);
    engine::RectTransform& timerPlace = kit::Block(validityColumn, "ValidityTimer", {0.0f, 132.0f});
    // The timer row is added later from vipTimerTemplate; the layout group stretches it to the
    // column's width without the template knowing that width.
    timerPlace.Owner().AddComponent<engine::VerticalLayoutGroup>().childForceExpandWidth = true;
    vip.vipTimerParent = engine::Handle<engine::Object>(timerPlace.Owner());
    vip.vipTimerTemplate = ValidityTimerTemplate;
    engine::RectTransform& subs = kit::Block(validityColumn, "Packs", {0.0f, 1100.0f});
    vip.vipSubParent = kit::List(subs.Owner(), "No validity packs today.", 20.0f).rows;
    // The same template goes to both lists; InitialiseVip picks vipPointParent or vipSubParent by
    // the pack's type.
    vip.vipPointSubPref = PackTemplate;
    vip.buyVipPointIcon = std::string(icons::Vip);
    root.SetActive(false);
    return root;
}

void DressVipButton(engine::Object& button, VIPManager& vip) {
    std::vector<engine::Label*> labels;
    button.GetComponentsInChildren(labels, true);
    // Must come before the level badge is made: the loop writes "VIP" into each label found under
    // the button, and would overwrite the badge's number too.
    for (engine::Label* label : labels) kit::SetShadowedText(*label, "VIP");
    engine::Image& crown = kit::IconImage(button, icons::Vip, 46.0f);
    engine::RectOf(crown.Owner()).Place({0.0f, 0.5f}, {52.0f, 52.0f}, {10.0f, 0.0f});
    vip.VIPButtonIcon = crown;
    // Both states use the same crown, so the picture does not change with the state; the blinking
    // overlay is what tells them apart.
    vip.activeVIPIcon = std::string(icons::Vip);
    vip.inactiveVIPImage = std::string(icons::Vip);
    engine::Label& badge = kit::LevelBadge(button, 0);
    // The badge handle is to the number's label, while the thing to move is the shield around it,
    // its parent.
    if (engine::Object* shield = badge.Owner().Parent()) {
        engine::RectOf(*shield).Place({1.0f, 0.5f}, glm::vec2(kit::theme::kLevelBadge), {-10.0f, 0.0f});
    }
    vip.currentVIPLevelTextOnIcon = badge;
    // While VIP is off the crown fades in and out.
    engine::Image& dim = engine::MakeColorRect(button, glm::vec4(0.05f, 0.07f, 0.14f, 0.45f), "Dim");
    engine::RectOf(dim.Owner()).Stretch();
    // The overlay covers the whole button, so it must not catch the taps meant for the button
    // beneath.
    dim.raycastTarget = false;
    auto clip = std::make_shared<engine::AnimationClip>();
    // OnActivation plays the clip by this exact name, and the curve below finds its target by the
    // object name "Dim"; change either only together with its partner.
    clip->name = "VIPInactiveBlackBlink";
    // The overlay is keyed on at 0 and off at 0.6, halfway through the 1.2 loop.
    clip->length = 1.2f;
    clip->loop = true;
    clip->curves.push_back(
        {"Dim", engine::AnimatedProperty::Active, {{0.0f, glm::vec3(1.0f)}, {0.6f, glm::vec3(0.0f)}}});
    auto& animator = button.AddComponent<engine::Animator>();
    animator.AddClip(clip);
    vip.VIPButtonAnimator = animator;
}

}  // namespace progression

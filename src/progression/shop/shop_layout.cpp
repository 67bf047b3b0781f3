/*
 * Builds the shop's widgets and hands the manager everything it needs to drive them: page and
 * button handles, the row template, a lookup from tab to lists, and the hooks that open, close and
 * refresh the view. Tab taps call the manager, which switches pages or lists and calls
 * onShopViewChanged, and that hook brings the tab bars and the title back in line. The callbacks
 * hold the manager and tab bars by handle and do nothing once these are gone. All this must be in
 * place before the manager builds its catalogue, which makes no rows without the template and the
 * lists.
 */
#include "progression/shop/shop_layout.h"

#include <array>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/widget_factory.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "progression/shop/shop_slider_script.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace progression {
namespace {

// One row of any list: an offer with its price and Buy, or an owned item with its count and Use.
engine::Object& ShopRowTemplate(engine::Object& parent) {
    // The texts are placeholders that InitialisePackData or InitialiseItemData replaces. No click
    // action is passed, because the script that handles it can only be added once the row exists.
    kit::ShopRowParts parts = kit::ShopRow(parent, icons::Items, kit::TileColour::Blue, "Item", "", "", "0000", {});
    engine::Object& row = *parts.row;
    auto& script = row.AddComponent<ShopItemScript>();
    script.itemName = parts.name;
    script.itemDescriptionText = parts.line;
    script.itemQuantityText = parts.owned;
    script.itemQuantityObject = engine::Handle<engine::Object>(parts.owned->Owner());
    script.purchaseItemButton = parts.buy;
    // The price sits inside the Buy button, so itemPriceObject and purchaseItemButton lead to the
    // same object. Whoever shows or hides one must give the other the same state, or the later
    // call wins.
    script.itemPriceObject = engine::Handle<engine::Object>(parts.buy->Owner());
    script.itemPriceText = parts.buy->Owner().FindComponentNamed<engine::Label>("Amount");
    // These parts are found by name, so a renamed Coin, Tile or Icon leaves its handle empty, and
    // the row then skips that picture.
    if (engine::Object* coin = parts.buy->Owner().Find("Coin")) {
        script.itemPriceCurrencyIconImage = coin->FindComponentNamed<engine::Image>("Icon");
    }
    if (engine::Object* tile = row.Find("Tile")) script.itemIconImage = tile->FindComponentNamed<engine::Image>("Icon");
    parts.buy->onClick.Add(script, [&script] { script.PurchaseItemButton(); });
    engine::Button& use = kit::MakeButton(row, kit::ButtonKind::Go, "Use", {}, kit::theme::kPriceButtonWidth);
    engine::RectOf(use.Owner())
        .Place({1.0f, 0.5f}, {kit::theme::kPriceButtonWidth, kit::theme::kButtonHeight},
               {-kit::theme::kRowPadding, 0.0f});
    use.onClick.Add(script, [&script] { script.SelectItem(); });
    script.useItemButton = use;
    // A new row starts as an offer; InitialiseItemData shows Use and hides Buy for an owned item.
    use.Owner().SetActive(false);
    return row;
}

// The quantity slider, over the shop.
void BuildSlider(engine::Object& shopRoot, ShopManagerDeux& shop) {
    kit::PopupFrame popup = kit::Popup(shopRoot, "Choose amount");
    auto& slider = popup.root->AddComponent<ShopSliderScript>();
    // The manager keeps this handle so that closing the shop can close the slider too.
    shop.shopSliderScript = slider;
    slider.shopSliderNode = popup.root;
    engine::Object& body = *popup.body;
    engine::RectTransform& picture = kit::Block(body, "Picture", {0.0f, kit::theme::kIconTile});
    engine::Object& tile = kit::IconTile(picture.Owner(), icons::Items, kit::TileColour::Blue, kit::theme::kIconTile);
    engine::RectOf(tile).Place({0.5f, 0.5f}, glm::vec2(kit::theme::kIconTile));
    slider.shopItemImageIcon = tile.FindComponentNamed<engine::Image>("Icon");
    slider.shopItemText = &kit::Text(kit::Block(body, "Name", {0.0f, 64.0f}).Owner(), "", kit::theme::text::kName,
                                     engine::HorizontalAlign::Center);
    slider.shopSliderText = &kit::Text(kit::Block(body, "Amount", {0.0f, 64.0f}).Owner(), "X 1",
                                       kit::theme::text::kName, engine::HorizontalAlign::Center);
    slider.slider =
        &kit::MakeSlider(body, "Amount", 0.0f, 1.0f, 0.0f, [&slider](float) { slider.OnSlideValChanged(); });
    engine::Object& steps = kit::Row(body, kit::theme::kGap);
    kit::FixSize(steps, kit::theme::kButtonHeight);
    kit::PlainButton(steps, "-", [&slider] { slider.Minus(); }).Owner().SetName("Minus");
    kit::PlainButton(steps, "+", [&slider] { slider.Plus(); }).Owner().SetName("Plus");
    slider.selectMaxButton = &kit::PlainButton(steps, "Max", [&slider] { slider.Max(); });
    engine::Object& actions = kit::Row(body, kit::theme::kGap);
    kit::FixSize(actions, kit::theme::kButtonHeight);
    kit::StopButton(actions, "Cancel", [&slider] { slider.Close(); });
    slider.buyItemButton =
        &kit::MakeButton(actions, kit::ButtonKind::SpendGold, "Buy", [&slider] { slider.PurchaseItem(); });
    // Named apart from the rows' own buttons, which are called Buy or Use followed by the item's
    // name.
    slider.buyItemButton->Owner().SetName("Buy Amount");
    slider.useItemButton = &kit::PrimaryButton(actions, "Use", [&slider] { slider.UseItem(); });
    slider.useItemButton->Owner().SetName("Use Amount");
    popup.root->SetActive(false);
}

}  // namespace

engine::Object& BuildShopScreens(engine::Object& canvasRoot, ShopManagerDeux& shop) {
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, "Shop");
    holder.Stretch();
    engine::Object& root = holder.Owner();
    shop.shopRoot = root;
    engine::Handle<ShopManagerDeux> manager(shop);
    // The back button goes through onBack and not straight to closing, because onBack also drops
    // the pending timer action.
    kit::ScreenFrame screen = kit::FullScreen(root, "Shop", [manager] {
        if (auto* owner = manager.TryGet()) owner->onBack();
    });

    // The three screens share one tab choice; the alliance shop refuses a player in no alliance.
    kit::TabBar& screens = kit::ScreenTabs(screen, {"Items", "Shop", "Alliance"}, {});
    engine::Handle<kit::TabBar> screenTabs(screens);
    // Added after the bar is built because the handler needs a handle to that same bar in order to
    // move its selection back.
    screens.onSelect.Add(screens, [manager, screenTabs](int index) {
        auto* owner = manager.TryGet();
        if (owner == nullptr) return;
        if (index == 0) owner->ItemButton();
        if (index == 1) owner->ShopButton();
        if (index == 2) {
            owner->AllianceShopButton();
            const auto* page = owner->allianceShopScreen.TryGet();
            // AllianceShopButton reports no result, so a refusal is recognised by its page still
            // being hidden. The bar has already moved to Alliance by then and is set back to the
            // page that is showing: 1 for the shop, otherwise 0.
            if (page != nullptr && !page->ActiveSelf()) {
                const bool onShop = owner->shopScreen && owner->shopScreen->ActiveSelf();
                if (auto* tabs = screenTabs.TryGet()) tabs->Select(onShop ? 1 : 0);
            }
        }
    });
    auto tabButton = [](kit::TabBar& bar, int index) {
        return engine::Handle<engine::Button>(
            bar.tabs[static_cast<std::size_t>(index)].object->Require<engine::Button>());
    };
    shop.itemButton = tabButton(screens, 0);
    shop.shopButton = tabButton(screens, 1);
    shop.allianceShopButton = tabButton(screens, 2);

    // The index is cast straight to PackSubCatTypes, so these labels must keep the enum's order:
    // the third, SpeedUp, has index 2 and the value 2.
    kit::TabBar& kinds = kit::ScreenTabs(screen, {"Resources", "War", "SpeedUp", "Other"}, [manager](int index) {
        if (auto* owner = manager.TryGet()) owner->SelectShop(static_cast<EnumData::PackSubCatTypes>(index));
    });
    engine::Handle<kit::TabBar> kindTabs(kinds);

    const char* empty[3] = {"You own no items of this kind yet.", "Nothing of this kind is for sale.",
                            "Nothing of this kind is for sale."};
    const char* pageNames[3] = {"Items", "Gold Shop", "Alliance Shop"};
    // Indexed by page first and tab second, which gives twelve lists. The page order of Items,
    // gold shop, alliance shop is shared by the texts, the names and the handles, and
    // BuildCatalogue relies on it when it reads parts.lists 0, 1 and 2.
    std::array<std::array<kit::ListParts, 4>, 3> lists;
    std::array<engine::Handle<engine::Object>*, 3> pages = {&shop.itemScreen, &shop.shopScreen,
                                                            &shop.allianceShopScreen};
    for (std::size_t p = 0; p < 3; ++p) {
        engine::RectTransform& page = engine::MakeWidget(*screen.body, pageNames[p]);
        page.Stretch(kit::theme::kScreenMargin / 2.0f, 0.0f, kit::theme::kScreenMargin / 2.0f, 0.0f);
        *pages[p] = engine::Handle<engine::Object>(page.Owner());
        for (std::size_t t = 0; t < 4; ++t) lists[p][t] = kit::List(page.Owner(), empty[p], 20.0f);
    }
    // Keeps its own copy of the list handles, since the local array ends with this function while
    // the manager calls this later. For SpeedUp, t is 2, so parts.lists[1] is lists[1][2], the
    // gold shop's speed-up list.
    shop.subCatGO = [lists, kindTabs](EnumData::PackSubCatTypes tab) {
        ShopManagerDeux::TabParts parts;
        const auto t = static_cast<std::size_t>(tab);
        if (auto* bar = kindTabs.TryGet()) {
            parts.button = &bar->tabs[t].object->Require<engine::Button>();
        }
        for (std::size_t p = 0; p < 3; ++p) {
            parts.lists[p] = lists[p][t].list;
            parts.contents[p] = lists[p][t].rows;
        }
        return parts;
    };
    shop.rowTemplate = ShopRowTemplate;
    engine::Handle<engine::Label> title = screen.title;
    // Reads the state back from the pages and the manager instead of being told what changed, so
    // it also serves changes made in code, such as the switch to Items in onInit. With neither
    // shop page active, the view counts as Items.
    shop.onShopViewChanged = [manager, screenTabs, kindTabs, title] {
        auto* owner = manager.TryGet();
        if (owner == nullptr) return;
        const bool onShop = owner->shopScreen && owner->shopScreen->ActiveSelf();
        const bool onAlliance = owner->allianceShopScreen && owner->allianceShopScreen->ActiveSelf();
        if (auto* tabs = screenTabs.TryGet()) tabs->Select(onAlliance ? 2 : (onShop ? 1 : 0));
        if (auto* heading = title.TryGet())
            kit::SetShadowedText(*heading, onAlliance ? "Alliance Shop" : (onShop ? "Shop" : "Items"));
        if (auto* tabs = kindTabs.TryGet()) tabs->Select(static_cast<int>(owner->currentSelectedSubcatType));
    };
    shop.shopCloseUINode = [manager] {
        if (auto* owner = manager.TryGet()) {
            // The slider is closed along with the shop, so that it is not still open over the
            // lists when the shop is next shown.
            if (auto* slider = owner->shopSliderScript.TryGet()) slider->Close();
            if (auto* shown = owner->shopRoot.TryGet()) shown->SetActive(false);
        }
    };
    shop.openShopScreen = [manager] {
        if (auto* owner = manager.TryGet()) {
            if (auto* shown = owner->shopRoot.TryGet()) {
                // Over the screen it is opened from (a building's running timer, say), which its back shows again.
                shown->SetAsLastSibling();
                shown->SetActive(true);
            }
        }
    };
    BuildSlider(root, shop);
    // Hidden only after everything is built; openShopScreen is what shows it.
    root.SetActive(false);
    return root;
}

}  // namespace progression

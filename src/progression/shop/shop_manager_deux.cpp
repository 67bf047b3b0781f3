/*
 * Holds the shop's state: it groups the default catalogue, makes a row for each offer it can
 * place, adds rows for what the player owns, and keeps the counts right as items are bought and
 * used. The catalogue must be built before the owned items arrive, because an owned item is shown
 * only if its id has an offer row. Both kinds of row are indexed by shop id, offers in packDataDic
 * and owned items in itemDataDic. What is visible depends on two separate choices, the page
 * (SwitchScreen) and the tab (SelectShop).
 */
#include "progression/shop/shop_manager_deux.h"

#include <algorithm>

#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/json/json_io.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "progression/research/enum_text.h"
#include "progression/shop/feature_links.h"
#include "progression/shop/shop_api.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_slider_script.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/text/shn_converter.h"

namespace progression {
namespace {

// Applied to catalogue entries and owned records alike, so Vip and Gear never get a row.
bool Sold(const std::string& category) { return category == "Shop" || category == "Alliance"; }

// Empty when the name is not one of the four tabs; callers must test it before using it as an
// index into subCatArr.
std::optional<EnumData::PackSubCatTypes> TabOf(const std::string& subCat) {
    return ValueOfName<EnumData::PackSubCatTypes>(subCat);
}

// Adds a row to its group and notes each new key in `order`, because an unordered_map has no
// dependable order to walk. Keys arriving as A, B, A give the order A, B, with two rows under A.
template <class Row>
void Append(std::unordered_map<ShopDataKey, std::vector<Row>, ShopDataKeyHash>& groups, std::vector<ShopDataKey>& order,
            const ShopDataKey& key, Row row) {
    auto [found, added] = groups.try_emplace(key);
    if (added) order.push_back(key);
    found->second.push_back(std::move(row));
}

}  // namespace

// Gives the place for an offer row by its category, and null for any other category, in which case
// BuildCatalogue makes no row.
engine::Object* ShopOptionsData::GetShopOptionsScroller(const std::string& type) const {
    if (type == "Alliance") return allianceContent.TryGet();
    if (type == "Shop") return packContent.TryGet();
    return nullptr;
}

// Switches the tab's list on all three pages together, so changing page later keeps the same tab.
// The tab's button is disabled while its lists are shown.
void ShopOptionsData::ShowLists(bool shown) const {
    for (const auto* list : {&itemSubcatObj, &packSubCatObj, &alliancePackSubCatObj}) {
        if (auto* object = list->TryGet()) object->SetActive(shown);
    }
    if (auto* button = subCatButton.TryGet()) button->SetInteractable(!shown);
}

void ShopManagerDeux::onInit() {
    ItemButton();
    // Must be set before BuildCatalogue, which reads through this pointer.
    allShopData = &AllShopDefaultData::Shared();
    BuildCatalogue();
    useVoucher = [this](const std::string& subcat, const std::string& cat, const std::string& voucherName,
                        const OnRow& onVoucherFound, const OnRow& onVoucherNotFound) {
        VoucherSearch(subcat, cat, voucherName, onVoucherFound, onVoucherNotFound);
    };
    openScreenForVoucher = [this](const std::string&, const std::string&, const std::string& voucherName,
                                  const std::function<void(bool)>& onFound) {
        ScreenForVoucherKind(voucherName, onFound);
    };
    openVoucherForScreen = [this](const std::shared_ptr<core::TimerDataUnit>& timer) { ShopForTimer(timer); };
}

// Works in three passes: group the entries for sale, give each tab its widgets, then make the
// rows. The tabs must come before the rows, since each row is created inside a list found through
// subCatArr.
void ShopManagerDeux::BuildCatalogue() {
    for (const auto& entry : allShopData->data) {
        if (!Sold(entry.category)) continue;
        Append(packDataCollectionDic, packGroupOrder, ShopDataKey{entry.sub_category, entry.category},
               ShopPackDataUnit::From(entry));
    }
    for (std::size_t i = 0; i < subCatArr.size(); ++i) {
        const auto tab = static_cast<EnumData::PackSubCatTypes>(i);
        ShopOptionsData& options = subCatArr[i];
        options.shopDataName = std::string(NameOf(tab));
        options.mysubcattype = tab;
        if (subCatGO) {
            TabParts parts = subCatGO(tab);
            options.subCatButton = parts.button;
            options.itemSubcatObj = parts.lists[0];
            options.packSubCatObj = parts.lists[1];
            options.alliancePackSubCatObj = parts.lists[2];
            options.itemContent = parts.contents[0];
            options.packContent = parts.contents[1];
            options.allianceContent = parts.contents[2];
        }
        // Leaves only the selected tab's lists showing, so exactly one tab is open from the start.
        options.ShowLists(tab == currentSelectedSubcatType);
    }
    for (const auto& key : packGroupOrder) {
        if (key.subcat.empty()) continue;
        for (const auto& offer : packDataCollectionDic[key]) {
            const auto tab = TabOf(offer.subCat);
            if (!tab) {
                engine::LogError("shop: {} has the tab {}, which the shop has not", offer._id, offer.subCat);
                continue;
            }
            if (packDataDic.contains(offer._id)) {
                engine::LogError("shop: {} is in the catalogue twice; the first is kept", offer._id);
                continue;
            }
            engine::Object* parent = subCatArr[static_cast<std::size_t>(*tab)].GetShopOptionsScroller(offer.cat);
            if (parent == nullptr || !rowTemplate) continue;
            engine::Object& object = rowTemplate(*parent);
            auto* row = object.GetComponent<ShopItemScript>();
            if (row == nullptr) continue;
            // A hidden offer is still entered in packDataDic below, so a player who owns such an
            // item still gets a row for it.
            if (offer.consumable == 0) object.SetActive(false);
            row->InitialisePackData(offer);
            packDataDic.emplace(offer._id, engine::Handle<ShopItemScript>(*row));
            row->SetIcon(GetShopDataByType(offer.subSubCat).iconImage);
        }
    }
}

void ShopManagerDeux::GetPurchasedShopItemData() {
    // The handler is set before the request is sent, so it is in place when the answer comes.
    responseData = engine::Bind(*this, &ShopManagerDeux::OnPurchasedItems);
    GetData(APIConst::LIST_PURCHASED_SHOP_ITEMS());
}

void ShopManagerDeux::OnPurchasedItems(const std::string& text) {
    UpdatedShopData answer;
    if (!engine::ReadJson(text, answer)) {
        engine::LogError("shop: the owned items could not be read");
        return;
    }
    // Holds just the groups this answer touches, in the order they first appear; itemGroupOrder is
    // the running list over all calls.
    std::vector<ShopDataKey> order;
    for (const auto& record : answer.data) {
        if (!Sold(record.category) || record.totalitems < 1) continue;
        const ShopDataKey key{record.sub_category, record.category};
        if (std::find(order.begin(), order.end(), key) == order.end()) order.push_back(key);
        Append(itemDataCollectionDic, itemGroupOrder, key, ItemDataUnit::From(record));
    }
    for (const auto& key : order) {
        if (key.subcat.empty()) continue;
        for (const auto& item : itemDataCollectionDic[key]) {
            // An owned id without an offer row is passed over without a log line.
            if (!packDataDic.contains(item.shop_id)) continue;
            if (itemDataDic.contains(item.shop_id)) {
                engine::LogError("shop: {} is owned twice in the answer; the first is kept", item.shop_id);
                continue;
            }
            MakeOwnedRow(item);
        }
    }
}

// Returns null when the tab is unknown, its list is gone or no row can be made. The row is entered
// in itemDataDic only after those checks.
ShopItemScript* ShopManagerDeux::MakeOwnedRow(const ItemDataUnit& item) {
    const auto tab = TabOf(item.subCat);
    if (!tab) {
        engine::LogError("shop: {} has the tab {}, which the shop has not", item.shop_id, item.subCat);
        return nullptr;
    }
    engine::Object* parent = subCatArr[static_cast<std::size_t>(*tab)].itemContent.TryGet();
    if (parent == nullptr || !rowTemplate) return nullptr;
    auto* row = rowTemplate(*parent).GetComponent<ShopItemScript>();
    if (row == nullptr) return nullptr;
    row->InitialiseItemData(item);
    // Replaces any earlier entry: OnPurchasedElement also comes here when an id is still listed
    // but its row has been destroyed.
    itemDataDic.insert_or_assign(item.shop_id, engine::Handle<ShopItemScript>(*row));
    row->SetIcon(GetShopDataByType(item.subSubCat).iconImage);
    return row;
}

// Null means either that the id is not listed or that its row no longer exists; callers treat both
// as not owned.
ShopItemScript* ShopManagerDeux::OwnedRow(const std::string& shopId) const {
    const auto found = itemDataDic.find(shopId);
    return found == itemDataDic.end() ? nullptr : found->second.TryGet();
}

// Grants one unit. An existing row only has its count raised; otherwise a record with a total of 1
// is filled in from the offer and takes the same conversion as a record from the server.
void ShopManagerDeux::OnPurchasedElement(ShopItemScript& offer) {
    const ShopPackDataUnit& pack = offer.shopPackDataUnit;
    if (ShopItemScript* owned = OwnedRow(pack._id)) {
        owned->itemDataUnit.purchasedQuantity += 1;
        owned->SetCountText("x" + ui::SHNConverter::GetShorthandNotation(owned->itemDataUnit.purchasedQuantity));
        return;
    }
    UpdatedShopDatum record;
    record.shop_id = pack._id;
    record.category = pack.cat;
    record.sub_category = pack.subCat;
    record.subsub_category = pack.subSubCat;
    record.name = pack.name;
    record.description = pack.description;
    record.quantity = pack.quantity;
    record.consumable = pack.consumable;
    record.is_directly_used = pack.is_directly_used;
    record.totalitems = 1;
    // Without a row nothing is added to the collection either, so the group lists do not gain an
    // item that could not be shown.
    if (MakeOwnedRow(ItemDataUnit::From(record)) == nullptr) return;
    Append(itemDataCollectionDic, itemGroupOrder, ShopDataKey{pack.subCat, pack.cat}, ItemDataUnit::From(record));
}

void ShopManagerDeux::OnItemUsed(ShopItemScript& owned, std::int32_t amountUsed) {
    owned.itemDataUnit.purchasedQuantity -= amountUsed;
    // Using 2 of 5 leaves 3 and a new count text; using 2 of 2 leaves 0 and removes the row. The
    // entry is erased first because its key is read from the row about to be destroyed, and the
    // return keeps the row from being touched afterwards.
    if (owned.itemDataUnit.purchasedQuantity <= 0) {
        itemDataDic.erase(owned.itemDataUnit.shop_id);
        engine::Destroy(owned.Owner());
        return;
    }
    owned.SetCountText("x " + ui::SHNConverter::GetShorthandNotation(owned.itemDataUnit.purchasedQuantity));
}

// Searches the offers, not the owned rows; OwnedRow is the lookup for those.
ShopItemScript* ShopManagerDeux::GetShopItemScriptDataFromShopID(const std::string& shopId) const {
    const auto found = packDataDic.find(shopId);
    ShopItemScript* row = found == packDataDic.end() ? nullptr : found->second.TryGet();
    if (row == nullptr) engine::LogError("Shop Item for given shopId: {} does not exist..!", shopId);
    return row;
}

// An unknown kind gets the first icon in the list. The function returns a reference, so the blank
// entry for an empty list has to be static to outlive the call.
const ShopIconsClass& ShopManagerDeux::GetShopDataByType(const std::string& subSubCat) const {
    static const ShopIconsClass kNone{};
    for (const auto& icon : inGameShopIconsList) {
        if (NameOf(icon.subSubCatagory) == subSubCat) return icon;
    }
    return inGameShopIconsList.empty() ? kNone : inGameShopIconsList.front();
}

void ShopManagerDeux::SelectShop(EnumData::PackSubCatTypes type) {
    const auto current = static_cast<std::size_t>(currentSelectedSubcatType);
    // Hiding comes before showing so that choosing the tab already open ends with its lists
    // visible; the other way round they would end up hidden.
    if (current < subCatArr.size()) subCatArr[current].ShowLists(false);
    currentSelectedSubcatType = type;
    const auto next = static_cast<std::size_t>(type);
    if (next < subCatArr.size()) subCatArr[next].ShowLists(true);
    if (onShopViewChanged) onShopViewChanged();
}

// The chosen page's button is disabled and the other two enabled, and only the page whose handle
// matches is active. The view hook runs last because it reads which page is active.
void ShopManagerDeux::SwitchScreen(const engine::Handle<engine::Button>& chosen,
                                   const engine::Handle<engine::Object>& screen) {
    for (const auto* button : {&itemButton, &shopButton, &allianceShopButton}) {
        if (auto* target = button->TryGet()) target->SetInteractable(!(*button == chosen));
    }
    for (const auto* page : {&itemScreen, &shopScreen, &allianceShopScreen}) {
        if (auto* target = page->TryGet()) target->SetActive(*page == screen);
    }
    if (onShopViewChanged) onShopViewChanged();
}

void ShopManagerDeux::ItemButton() { SwitchScreen(itemButton, itemScreen); }
void ShopManagerDeux::ShopButton() { SwitchScreen(shopButton, shopScreen); }

void ShopManagerDeux::AllianceShopButton() {
    const auto& inAlliance = FeatureLinks::Get().inAlliance;
    // With no link to ask, the player counts as being in no alliance. The early return leaves the
    // current page showing, which is how the tab bar's handler notices the refusal.
    if (!inAlliance || !inAlliance()) {
        if (auto* popups = core::MakeSingleton::Popups()) {
            popups->LoadInfoPopUp("Please join an alliance first to access this shop", "Ok");
        }
        return;
    }
    SwitchScreen(allianceShopButton, allianceShopScreen);
}

void ShopManagerDeux::onBack() {
    // Leaving by the back button abandons the timer's request. CloseShop does not clear this flag,
    // and if it stayed set, a later use of a matching item would be handed to that old timer.
    ShopItemScript::fromTimer = false;
    CloseShop();
}

void ShopManagerDeux::CloseShop() {
    if (shopCloseUINode) {
        // The hook also closes the slider; hiding the root directly is the fallback when no hook
        // was given.
        shopCloseUINode();
    } else if (auto* root = shopRoot.TryGet()) {
        root->SetActive(false);
    }
}

}  // namespace progression

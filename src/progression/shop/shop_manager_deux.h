#pragma once
// The shop and the player's inventory, for the whole client. The catalogue (gold and legend-coin offers) comes
// from the shop table; owned items come from the server once at start-up and are then kept here as items are
// bought, granted and used.
//
//   shop.OnPurchasedElement(*shop.GetShopItemScriptDataFromShopID(id));  // grant one unit
//   shop.OnItemUsed(row, 1);                                             // after the server confirmed a use
//   shop.useVoucher("Other", "Shop", "ChangeUserName", onOwned, onOffer); // pay with an item if one is owned

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/frame/base_manager.h"
#include "engine/base/handle.h"
#include "engine/json/json_fields.h"
#include "progression/shop/shop_data.h"
#include "progression/shop/shop_enums.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace core {
struct TimerDataUnit;
}

namespace progression {

class ShopItemScript;
class ShopSliderScript;

// An icon of the table `inGameShopIconsList`.
struct ShopIconsClass {
    std::string iconImage;
    ShopSubSubCatagories subSubCatagory = ShopSubSubCatagories::Wood;
};

// One tab, with its list in each of the three screens.
struct ShopOptionsData {
    std::string shopDataName;
    engine::Handle<engine::Button> subCatButton;
    EnumData::PackSubCatTypes mysubcattype = EnumData::PackSubCatTypes::Resources;
    engine::Handle<engine::Object> itemSubcatObj;          // Items
    engine::Handle<engine::Object> packSubCatObj;          // Shop
    engine::Handle<engine::Object> alliancePackSubCatObj;  // Alliance Shop
    // The rows of a list go under its content.
    engine::Handle<engine::Object> itemContent;
    engine::Handle<engine::Object> packContent;
    engine::Handle<engine::Object> allianceContent;

    // The place of a catalogue's rows: Shop or Alliance; none for any other.
    engine::Object* GetShopOptionsScroller(const std::string& type) const;
    void ShowLists(bool shown) const;
};

class ShopManagerDeux final : public core::BaseManager<ShopManagerDeux> {
public:
    using OnRow = std::function<void(ShopItemScript& row)>;
    // subcat, cat, voucherName, onVoucherFound, onVoucherNotFound
    using UseVoucher =
        std::function<void(const std::string& subcat, const std::string& cat, const std::string& voucherName,
                           OnRow onVoucherFound, OnRow onVoucherNotFound)>;
    using ScreenForVoucher = std::function<void(const std::string& subcat, const std::string& cat,
                                                const std::string& voucherName, std::function<void(bool)> onFound)>;

    // Templates and places, filled by the shop screen's layout.
    struct TabParts {
        engine::Handle<engine::Button> button;
        std::array<engine::Handle<engine::Object>, 3> lists;     // Items, Shop, Alliance
        std::array<engine::Handle<engine::Object>, 3> contents;  // where their rows go
    };
    std::function<TabParts(EnumData::PackSubCatTypes tab)> subCatGO;
    std::function<engine::Object&(engine::Object& parent)> rowTemplate;

    engine::Handle<engine::Button> itemButton;
    engine::Handle<engine::Button> shopButton;
    engine::Handle<engine::Button> allianceShopButton;
    engine::Handle<engine::Object> itemScreen;
    engine::Handle<engine::Object> shopScreen;
    engine::Handle<engine::Object> allianceShopScreen;
    engine::Handle<engine::Object> shopRoot;  // the whole shop, opened and closed
    engine::Handle<ShopSliderScript> shopSliderScript;
    std::function<void()> shopCloseUINode;
    std::function<void()> openShopScreen;
    // Other screens the vouchers open.
    std::function<void()> OpenHeroSelectionScreen;
    std::function<void(int index)> openScreen;
    // Told after the screen or the tab changed, so that the tab bars show it.
    std::function<void()> onShopViewChanged;

    std::vector<ShopIconsClass> inGameShopIconsList;  // the first is the fallback
    std::array<ShopOptionsData, 4> subCatArr;         // by PackSubCatTypes value
    const AllShopDefaultData* allShopData = nullptr;
    std::unordered_map<ShopDataKey, std::vector<ShopPackDataUnit>, ShopDataKeyHash> packDataCollectionDic;
    std::vector<ShopDataKey> packGroupOrder;
    std::unordered_map<ShopDataKey, std::vector<ItemDataUnit>, ShopDataKeyHash> itemDataCollectionDic;
    std::vector<ShopDataKey> itemGroupOrder;
    engine::OrderedMap<engine::Handle<ShopItemScript>> packDataDic;  // offer rows by `_id`
    engine::OrderedMap<engine::Handle<ShopItemScript>> itemDataDic;  // owned rows by `shop_id`
    UseVoucher useVoucher;
    ScreenForVoucher openScreenForVoucher;
    std::function<void(const std::shared_ptr<core::TimerDataUnit>& timer)> openVoucherForScreen;
    EnumData::PackSubCatTypes currentSelectedSubcatType = EnumData::PackSubCatTypes::Resources;

    void onInit() override;

    void GetPurchasedShopItemData();
    void OnPurchasedElement(ShopItemScript& offer);
    void OnItemUsed(ShopItemScript& owned, std::int32_t amountUsed);
    // The offer row of the id, or null (logged).
    ShopItemScript* GetShopItemScriptDataFromShopID(const std::string& shopId) const;
    const ShopIconsClass& GetShopDataByType(const std::string& subSubCat) const;
    void SelectShop(EnumData::PackSubCatTypes type);
    void ItemButton();
    void ShopButton();
    void AllianceShopButton();
    void onBack();
    // Closes the shop (its back button and the use router).
    void CloseShop();
    // The owned row of the shop id, or null.
    ShopItemScript* OwnedRow(const std::string& shopId) const;

    // The plain and boost use answers, through the manager's answer slot.
    void SendUse(ShopItemScript& row, std::int32_t quantity, bool boost);
    void OnPurchasedItems(const std::string& text);

private:
    void BuildCatalogue();
    ShopItemScript* MakeOwnedRow(const ItemDataUnit& item);
    void SwitchScreen(const engine::Handle<engine::Button>& chosen, const engine::Handle<engine::Object>& screen);
    void VoucherSearch(const std::string& subcat, const std::string& cat, const std::string& voucherName,
                       const OnRow& onVoucherFound, const OnRow& onVoucherNotFound);
    void ScreenForVoucherKind(const std::string& voucherName, const std::function<void(bool)>& onFound);
    void ShopForTimer(const std::shared_ptr<core::TimerDataUnit>& timer);
};

}  // namespace progression

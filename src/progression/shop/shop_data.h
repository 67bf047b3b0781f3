#pragma once
// The shop's records: the catalogue table, one offer and one owned item as the client keeps them, the key of
// the grouped collections, and the owned-item answer.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"

namespace progression {

// One catalogue entry of "shopitemstats.json".
struct AllDefaultShopDataUnit {
    std::int64_t quantity = 0;  // what one unit carries: resources, or seconds of a speed-up or shield
    std::int64_t price = 0;     // gold (Shop) or legend coins (Alliance)
    std::int32_t affected_value = 0;
    std::int32_t consumable = 1;  // 0: offered, but its row is hidden
    std::int32_t is_directly_used = 0;
    std::string _id;
    std::string name;
    std::string description;
    std::string category;         // PurchasesTypes name
    std::string sub_category;     // PackSubCatTypes name: the tab
    std::string subsub_category;  // ShopSubSubCatagories name
    std::string unit;
};
VH_JSON_FIELDS(AllDefaultShopDataUnit, quantity, price, affected_value, consumable, is_directly_used, _id, name,
               description, category, sub_category, subsub_category, unit)

struct AllShopDefaultData {
    std::vector<AllDefaultShopDataUnit> data;

    // The table of the run, read by the static-data phase.
    static AllShopDefaultData& Shared();
};
VH_JSON_FIELDS(AllShopDefaultData, data)

// One offer.
struct ShopPackDataUnit {
    std::int64_t quantity = 0;
    std::int64_t price = 0;
    std::int32_t affected_value = 0;
    std::int32_t consumable = 0;
    std::int32_t is_directly_used = 0;
    std::string _id;
    std::string name;
    std::string description;
    std::string cat;
    std::string subCat;
    std::string subSubCat;
    std::string unit;

    static ShopPackDataUnit From(const AllDefaultShopDataUnit& entry);
};

// The owned-item answer of "api/auth/list_purchased_shop_items"; also what a granted unit is built from.
struct UpdatedShopDatum {
    std::string _id;
    std::int32_t totalitems = 0;  // units owned
    std::string user_id;
    std::string shop_id;
    std::int32_t status = 0;
    std::string category;
    std::string sub_category;
    std::string subsub_category;
    std::string name;
    std::string description;
    std::int64_t quantity = 0;
    std::int32_t consumable = 0;
    std::int32_t is_directly_used = 0;
};
VH_JSON_FIELDS(UpdatedShopDatum, _id, totalitems, user_id, shop_id, status, category, sub_category, subsub_category,
               name, description, quantity, consumable, is_directly_used)

struct UpdatedShopData {
    bool success = false;
    std::string message;
    std::vector<UpdatedShopDatum> data;
};
VH_JSON_FIELDS(UpdatedShopData, success, message, data)

// One owned item. Built from an owned-item record, which carries no price and no effect: those stay 0.
struct ItemDataUnit {
    std::string name;
    std::int64_t quantity = 0;
    std::int32_t purchasedQuantity = 0;  // units owned
    std::string description;
    std::string subCat;
    std::string subSubCat;
    std::string cat;
    std::string shop_id;
    std::int32_t consumable = 0;
    std::int64_t price = 0;
    std::int32_t affected_value = 0;
    std::int32_t is_directly_used = 0;

    static ItemDataUnit From(const UpdatedShopDatum& record);
};

// The key of the grouped collections: a tab and a catalogue.
struct ShopDataKey {
    std::string subcat;
    std::string cat;
    friend bool operator==(const ShopDataKey&, const ShopDataKey&) = default;
};

struct ShopDataKeyHash {
    std::size_t operator()(const ShopDataKey& key) const {
        return std::hash<std::string>{}(key.subcat) * std::hash<std::string>{}(key.cat);
    }
};

}  // namespace progression

/*
 * Holds the shared catalogue table and turns server records into the client's own offer and item
 * records by plain copying.
 */
#include "progression/shop/shop_data.h"

namespace progression {

AllShopDefaultData& AllShopDefaultData::Shared() {
    static AllShopDefaultData table;
    return table;
}

// Filled by position: the order must match the fields of ShopPackDataUnit, as two swapped strings
// would still compile.
ShopPackDataUnit ShopPackDataUnit::From(const AllDefaultShopDataUnit& entry) {
    return {entry.quantity,
            entry.price,
            entry.affected_value,
            entry.consumable,
            entry.is_directly_used,
            entry._id,
            entry.name,
            entry.description,
            entry.category,
            entry.sub_category,
            entry.subsub_category,
            entry.unit};
}

ItemDataUnit ItemDataUnit::From(const UpdatedShopDatum& record) {
    ItemDataUnit item;
    item.name = record.name;
    item.quantity = record.quantity;
    // Two different amounts: a record with quantity 3600 and totalitems 5 means five owned units
    // that carry 3600 each.
    item.purchasedQuantity = record.totalitems;
    item.description = record.description;
    item.subCat = record.sub_category;
    item.subSubCat = record.subsub_category;
    item.cat = record.category;
    item.shop_id = record.shop_id;
    item.consumable = record.consumable;
    item.is_directly_used = record.is_directly_used;
    return item;
}

}  // namespace progression

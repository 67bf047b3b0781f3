/*
 * Passes each shop path through OnBase anew at every call, so no finished address is kept here.
 */
#pragma once
// The shop endpoints.

#include <string>

#include "core/frame/api_const.h"

namespace APIConst {

inline std::string LIST_PURCHASED_SHOP_ITEMS() { return OnBase("api/auth/list_purchased_shop_items"); }
inline std::string PURCHASE_SHOP_ITEM() { return OnBase("api/auth/purchase_shop_item"); }
inline std::string ALL_ACTIVE_SHOP_BOOST() { return OnBase("api/auth/allactiveshopboost"); }

}  // namespace APIConst

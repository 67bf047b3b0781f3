#pragma once
// The map's endpoints. A window's bounds follow their keys in this order, percent-encoded.

#include <string>

#include "core/frame/api_const.h"

namespace APIConst {

inline std::string GET_TREES_API() { return OnBase("api/auth/getthetreesfrombigareas"); }
inline std::string GET_KINGDOM_ELEMENTS_COORDINATES() { return OnBase("api/auth/gettheallelementsfromkingdomview"); }

}  // namespace APIConst

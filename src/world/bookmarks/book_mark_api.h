/*
 * Builds the addresses of the bookmark calls by passing each route through OnBase; BookMarkHandler
 * fetches from or posts to them.
 */
#pragma once
// The bookmarks' endpoints.

#include <string>

#include "core/frame/api_const.h"

namespace APIConst {

inline std::string SET_BOOK_MARK_LOCATION() { return OnBase("api/auth/bookmarktolocation"); }
inline std::string GET_BOOK_MARK_LOCATION() { return OnBase("api/auth/getbookmarkedlocation"); }
inline std::string DELETE_BOOK_MARK() { return OnBase("api/auth/deletebookmarkedlocations"); }

}  // namespace APIConst

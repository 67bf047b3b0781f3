/*
 * Joins a base address from StringConstants to a fixed path or file name and returns the result as
 * a new string. The bases are read on each call, so nothing is cached here. Server endpoints go
 * through OnBase and table files through OnStats, which keeps the joining rule in two places.
 */
#pragma once
// The endpoint addresses: the server's base address (a setting) followed by each endpoint's path. Endpoints
// under "api/auth/" carry the login token; the account endpoints do not. Each topic extends the namespace with
// its own endpoints.

#include <string>
#include <string_view>

#include "core/frame/string_constants.h"

namespace APIConst {

// No slash is added, and the paths below begin without one, so the separator has to come from the
// end of the base address.
inline std::string OnBase(std::string_view path) { return StringConstants::PRODUCTION_BASE_URL + std::string(path); }
inline std::string OnStats(std::string_view file) { return StringConstants::PRODUCTION_STAT_URL + std::string(file); }

// These three give the same address, so a change to that one setting moves all of them together.
inline std::string SECURE_URL() { return StringConstants::PRODUCTION_BASE_URL; }
inline std::string CURRENT_BASE_URL() { return StringConstants::PRODUCTION_BASE_URL; }
inline std::string INTERNETCHECK_URL() { return StringConstants::PRODUCTION_BASE_URL; }
inline std::string SECURE_STAT_URL() { return StringConstants::PRODUCTION_STAT_URL; }
inline std::string CURRENT_BASE_STAT_URL() { return StringConstants::PRODUCTION_STAT_URL; }
inline std::string SECURE_IAP_PACK_IMAGE_URL() { return StringConstants::PRODUCTION_IAP_PACK_IMAGE_URL; }
inline std::string CURRENT_BASE_IAP_PACK_IMAGE_URL() { return StringConstants::PRODUCTION_IAP_PACK_IMAGE_URL; }

inline std::string SINGIN_URL() { return OnBase("api/login"); }
inline std::string SIGNUP_URL() { return OnBase("api/signup"); }
inline std::string FORGOTPASS_URL() { return OnBase("api/forgetpassword"); }
inline std::string CHANGEPASS_URL() { return OnBase("api/changepassword"); }
inline std::string GET_VERSION_UPDATE_API() { return OnBase("api/getVarnholtStatVersion"); }
inline std::string POST_UPDATED_TUTORIAL_STEPS() { return OnBase("api/auth/updateshowntutorialstep"); }
inline std::string GET_TUTORIAL_TO_SHOW_BOOL() { return OnBase("api/auth/updatetutorialshowbool"); }
inline std::string GET_KINGDOM_COORDINATES() { return OnBase("api/auth/getthekingdomviewbigareas"); }

inline constexpr std::string_view LOGIN_HEADER = "application/x-www-form-urlencoded";
inline constexpr std::string_view TOKEN_HEADER = "x-access-token";
// The map's window requests with their numbers removed, by which the pipeline knows them.
inline constexpr std::string_view GET_TREES_API_FULL = "api/auth/getthetreesfrombigareas?min_x=&min_y=&max_x=&max_y=";
// A request matches only once its base and its numbers are gone: "min_x=10&min_y=20" has to become
// "min_x=&min_y=" first. The order of the parameters counts too.
inline constexpr std::string_view GET_KINGDOM_ELEMENTS_COORDINATES_FULL =
    "api/auth/gettheallelementsfromkingdomview?min_x=&min_y=&max_x=&max_y=";

// The file names don't follow one pattern: "troopstat", "herostat" and "gearstat" have no final s,
// while "buildingstats" and others do. StaticTable::fileName uses the same name for the local
// copy, so a rename has to reach both.
inline std::string RESEARCH_STATS_URL() { return OnStats("researchstats.json"); }
inline std::string SHOP_ITEM_STATS_URL() { return OnStats("shopitemstats.json"); }
inline std::string BUILDING_STATS_URL() { return OnStats("buildingstats.json"); }
inline std::string TROOPS_STATS_URL() { return OnStats("troopstat.json"); }
inline std::string PACKS_STATS_URL() { return OnStats("shoppackage.json"); }
inline std::string QUESTS_STATS_URL() { return OnStats("queststats.json"); }
inline std::string HERO_STATS_URL() { return OnStats("herostat.json"); }
inline std::string GEAR_STATS_URL() { return OnStats("gearstat.json"); }
inline std::string VIP_STATS_URL() { return OnStats("vipstats.json"); }

}  // namespace APIConst

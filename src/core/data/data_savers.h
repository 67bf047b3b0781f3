#pragma once
// The keys of the local files; a key's name is also its file's name ("<name>.json").

#include <string_view>

#include "engine/json/json_fields.h"

namespace EnumData {

enum class DataSavers {
    loginData = 0,
    researchstats = 1,
    queststats = 2,
    buildingstats = 3,
    troopstat = 4,
    herostat = 5,
    gearstat = 6,
    vipstats = 7,
    shopitemstats = 8,
    versionUpdate = 9,
    shoppackage = 10,
};
VH_JSON_ENUM(DataSavers, loginData, researchstats, queststats, buildingstats, troopstat, herostat, gearstat, vipstats,
             shopitemstats, versionUpdate, shoppackage)

// The key's name: "gearstat" for gearstat.
std::string_view NameOf(DataSavers key);

}  // namespace EnumData

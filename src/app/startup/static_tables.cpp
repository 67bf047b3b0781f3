/*
 * Registers the game's static tables with the statics manager, each row pairing a file and its
 * names with a function that turns JSON text into the owning feature's record. Registering reads
 * no text and changes no record. That happens when a row's reader is called: it parses into a
 * temporary and moves it into the shared record on success, so the features go on using the same
 * object and find new contents in it.
 */
#include "app/startup/static_tables.h"

#include <vector>

#include "army/gear/gear_records.h"
#include "army/heroes/hero_records.h"
#include "army/troops/troop_records.h"
#include "city/buildings/building_stats.h"
#include "core/data/game_statics_manager.h"
#include "engine/json/json_fields.h"
#include "engine/json/json_io.h"
#include "progression/packs/pack_data.h"
#include "progression/quests/quest_data.h"
#include "progression/research/research_stats_data.h"
#include "progression/shop/shop_data.h"
#include "progression/vip/vip_stats_data.h"

namespace app {
namespace {

using EnumData::DataSavers;

// A table read into its feature's record; the record is replaced only by a text that reads whole.
template <class Table>
std::function<bool(std::string_view)> TypedReader(Table& (*shared)()) {
    // Only the accessor's address is kept, and the record's type is deduced from what the accessor
    // returns. A row can't pair an accessor with the wrong type, but nothing checks that its file
    // name belongs to that accessor.
    return [shared](std::string_view text) {
        // A new object for each call, so entries from an earlier text can't remain among those of
        // the new one.
        Table table;
        // Leaves before shared() is called: after a bad text the feature keeps its earlier
        // contents, or its empty record if none has been read yet.
        if (!engine::ReadJson(text, table)) return false;
        // Assigns into the existing object, so references to the record itself stay good. Pointers
        // or iterators to entries inside it should not be kept across a reload, because the old
        // contents are replaced.
        shared() = std::move(table);
        return true;
    };
}

}  // namespace

// Assigns the full list, so calling it again leaves nine rows and not eighteen. The strings in a
// row are told apart by position alone; two swapped ones would still compile.
void RegisterStaticTables() {
    // clang-format off
    core::GameStaticsManager::Tables() = {
        {DataSavers::gearstat, "gearstat.json", "Downloading Gear Statics", "allHeroGearStatsData",
         "GetGearStatsDataFromMainServer", "GetGearFromLocalData", "HeroGearStatsResponse",
         "gearStatsDataGetsetDone", "updateGearsData", "DownloadGearStats",
         TypedReader(&army::HeroGearStats::Shared)},
        {DataSavers::buildingstats, "buildingstats.json", "Downloading Buildings Statics", "allBuildingStatsData",
         "GetBuildingStatsDataFromMainServer", "GetBuildingsFromLocalData", "BuildingStaticsDataResponse",
         "buildingStatsDataGetSetDone", "updateBuildingData", "DownloadBuilding",
         TypedReader(&city::AllBuildingStatsData)},
        {DataSavers::researchstats, "researchstats.json", "Downloading Research Statics", "allResearchStatsData",
         "GetResearchStatsDataFromMainServer", "GetResearchFromLocalData", "ResearchStatsResponse",
         "researchStatsDataGetSetDone", "updateResearchData", "DownloadResearch",
         TypedReader(&progression::ResearchStatsData::Shared)},
        {DataSavers::herostat, "herostat.json", "Downloading Hero Statics", "allHeroStatsData",
         "GetHeroStatsDataFromMainServer", "GetHeroFromLocalData", "HeroStatsResponse",
         "heroStatsDataGetSetdone", "updateHeroData", "DownloadHeroStats",
         TypedReader(&army::HeroStatsData::Shared)},
        {DataSavers::queststats, "queststats.json", "Downloading Quests Statics", "allQuestStatsData",
         "GetQuestStatsDataFromMainServer", "GetQuestsFromLocalData", "QuestsStaticsDataResponse",
         "questStatsDataGetSetDone", "updateQuestsData", "DownloadQuests",
         TypedReader(&progression::QuestStatsData::Shared)},
        {DataSavers::vipstats, "vipstats.json", "Downloading VIP Statics", "allVIPShopData",
         "GetVIPStatsDataFromMainServer", "GetVIPFromLocalData", "VIPStatsResponse",
         "vipDataStatsDataGetSetDone", "updateVIPData", "DownloadVIP",
         TypedReader(&progression::AllVIPShopData::Shared)},
        {DataSavers::shopitemstats, "shopitemstats.json", "Downloading Shop Statics", "allShopDefaultData",
         "GetShopStatsDataFromMainServer", "GetShopsFromLocalData", "ShopStatsResponse",
         "shopItemStatsDataGetSetDone", "updateShopData", "DownloadShop",
         TypedReader(&progression::AllShopDefaultData::Shared)},
        {DataSavers::troopstat, "troopstat.json", "Downloading Troops Statics", "allTroopStatsData",
         "GetTroopStatsDataFromMainServer", "GetTroopsFromLocalData", "TroopsStatsResponse",
         "troopStatsDataGetsetDone", "updateTroopsData", "DownloadTroops",
         TypedReader(&army::TroopDefaultStats::Shared)},
        {DataSavers::shoppackage, "shoppackage.json", "Downloading Package Statics", "allPackageStatsData",
         "GetPackageStatsDataFromMainServer", "GetPackagesFromLocalData", "PackageStaticsDataResponse",
         "packStatsDataGetsetDone", "updatePackageData", "DownloadPackages",
         TypedReader(&progression::PackageStatsData::Shared)},
    };
    // clang-format on
}

}  // namespace app

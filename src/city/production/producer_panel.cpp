/*
 * Fills the production panel shared by the resource buildings, with a ProducerKind saying which
 * stock, bonuses and boost total apply. FillProducerPanel goes from plot id to level to table row
 * through PanelRow, then compares the stock with ProductionCapacity for the status and applies
 * research to the base rate. Nothing is kept between calls: each fill reads the managers afresh.
 * Without a row or a production parameter the panel's texts stay as they were.
 */
#include "city/production/producer_panel.h"

#include "city/buildings/building_manager.h"
#include "city/production/store_house_manager_deux.h"
#include "city/resources/resource_manager.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "progression/research/research_manager.h"
#include "ui/text/shn_converter.h"

namespace city {

// The row of the registry's plot, after the checks every panel makes first.
const BuildingInfoDataRarid* PanelRow(const LevelRegistry& registry, std::string_view building,
                                      const std::string& plot_id) {
    const auto found = registry.plotToLevelDic.find(plot_id);
    if (found == registry.plotToLevelDic.end()) {
        engine::LogError("Could not find any plot id : {} in dic", plot_id);
        return nullptr;
    }
    const BuildingManager* buildings = BuildingManager::instance.TryGet();
    // The registry gives the plot's level, and the level with the building's name selects the row.
    // A missing building manager ends in the same null and log line as a missing row.
    const BuildingInfoDataRarid* row =
        buildings != nullptr ? buildings->GetBuildingInfoFromLevelAndBuildingID(found->second, std::string(building))
                             : nullptr;
    if (row == nullptr) engine::LogError("Could not find the building hash id: {} {}", found->second, building);
    return row;
}

// Gives the stock limit from the highest storehouse level. A level of -1 stands for no storehouse
// and gives the base capacity, or 0 when the manager itself is missing. An empty result means that
// a level exists but its limit could not be found.
std::optional<std::int64_t> ProductionCapacity() {
    const StoreHouseManagerDeux* storehouse = StoreHouseManagerDeux::instance.TryGet();
    const int level = storehouse != nullptr ? storehouse->GetMaxLevelAvailable() : -1;
    if (level == -1) return storehouse != nullptr ? storehouse->baseCapacityValue : 0;
    const BuildingManager* buildings = BuildingManager::instance.TryGet();
    const BuildingInfoDataRarid* row =
        buildings != nullptr ? buildings->GetBuildingInfoFromLevelAndBuildingID(level, "Storehouse") : nullptr;
    const auto index = static_cast<std::size_t>(EnumData::StorehouseFunctions::ResourceCapacityLimit);
    if (row == nullptr || index >= row->modParamList.size()) return std::nullopt;
    return row->modParamList[index].value;
}

void FillProducerPanel(const LevelRegistry& registry, const ProducerKind& kind, const std::string& plot_id,
                       const ProducerTexts& texts) {
    if (kind.logsPlot && registry.plotToLevelDic.contains(plot_id)) engine::LogError("SetModPanelText{}", plot_id);
    const BuildingInfoDataRarid* row = PanelRow(registry, NameOf(kind.building), plot_id);
    if (row == nullptr) return;
    if (row->modParamList.empty()) {
        engine::LogError("{}: level {} has no production parameter", NameOf(kind.building), row->nextLevel);
        return;
    }

    const ResourceManager* resources = ResourceManager::instance.TryGet();
    // With an unknown capacity the status label keeps its earlier text, as neither wording could
    // be justified.
    if (const auto capacity = ProductionCapacity(); capacity && resources != nullptr) {
        // The capacity before research: what the server fills up to.
        if (engine::Label* status = texts.productionStatusText.TryGet()) {
            // The comparison is strict: at a capacity of 5000, a stock of 4999 is producing and a
            // stock of 5000 is not. A capacity of 0 therefore reads as not producing for an empty
            // stock too.
            status->SetText(resources->*kind.stock < *capacity ? "Producing..." : "Not Producing..");
        }
    }

    // The first parameter is the production rate before bonuses.
    const double base = row->modParamList.front().value;
    const progression::ResearchManager* research = progression::ResearchManager::instance.TryGet();
    // The general resource lesson and the building's own lesson are both passed on, with the VIP
    // benefit as an integer. Without a research manager the rate equals the base, which also hides
    // the boost line below.
    const double rate = research != nullptr
                            ? research->GetModifiedEffectedValue(
                                  static_cast<int>(kind.benefit),
                                  {EnumData::ResearchLesson::RESOURCE_PRODUCTION, kind.lesson}, base, true)
                            : base;
    if (engine::Label* boosts = texts.activeBoostTextData.TryGet()) {
        // The boost line shows only when the rate is above the base. The percentage in it comes
        // from the stronghold's total instead, so it is not worked out from these two numbers.
        boosts->Owner().SetActive(base < rate);
        if (engine::Object* row = texts.activeBoostRow.TryGet()) row->SetActive(base < rate);
        const StrongholdManagerDeux* stronghold = StrongholdManagerDeux::instance.TryGet();
        const std::int64_t total = stronghold != nullptr ? stronghold->*kind.boostTotal : 0;
        boosts->SetText("Active Boosts: " + std::to_string(total) + " %");
    }
    if (engine::Label* production = texts.production.TryGet()) {
        // The cast drops the fraction before the number is shortened: 1150.75 is passed on as
        // 1150.
        production->SetText(ui::SHNConverter::GetShorthandNotation(static_cast<std::int64_t>(rate)));
    }
}

}  // namespace city

#pragma once
// What the five producing buildings share: their panel shows the hourly production of the plot's level after
// research and VIP, whether the city is still filling up, and the boosts running on that kind. A table row
// (`ProducerKind`) holds all that sets one producer apart from another.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "city/city_enums.h"
#include "city/registries/level_registry.h"
#include "engine/base/handle.h"
#include "progression/research/research_enums.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace city {

class ResourceManager;
class StrongholdManagerDeux;

struct ProducerKind {
    EnumData::Buildings building;
    std::int64_t ResourceManager::* stock;  // the stock compared with the capacity
    EnumData::VIPLevelBenefits benefit;
    EnumData::ResearchLesson lesson;  // besides RESOURCE_PRODUCTION
    std::int64_t StrongholdManagerDeux::* boostTotal;
    bool logsPlot;  // the logging camp and the villa log the plot as they fill
};

// The widgets of a producer's panel.
struct ProducerTexts {
    engine::Handle<engine::Label> production;
    engine::Handle<engine::Label> productionStatusText;
    engine::Handle<engine::Label> activeBoostTextData;
    engine::Handle<engine::Object> activeBoostRow;  // the row that holds that text, shown and hidden with it
};

struct BuildingInfoDataRarid;

// The table row of the level the registry holds for the plot; a plot it lacks, or a level without a row, is
// logged and gives none. Every building panel starts with it.
const BuildingInfoDataRarid* PanelRow(const LevelRegistry& registry, std::string_view building,
                                      const std::string& plot_id);

// Fills a producer's panel for the plot from its registry; a plot it lacks, or a level without a table row,
// is logged and leaves the panel as it was.
void FillProducerPanel(const LevelRegistry& registry, const ProducerKind& kind, const std::string& plot_id,
                       const ProducerTexts& texts);

// The city's capacity for each resource, as production sees it: the highest storehouse's parameter without
// research, or the login's default without a storehouse; none when that storehouse level has no row.
std::optional<std::int64_t> ProductionCapacity();

template <class T>
class ProducerManager : public RegistryManager<T> {
public:
    using RegistryManager<T>::RegistryManager;

    engine::Handle<engine::Label> productionStatusText;
    engine::Handle<engine::Label> activeBoostTextData;
    engine::Handle<engine::Object> activeBoostRow;
};

}  // namespace city

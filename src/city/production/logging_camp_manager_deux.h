#pragma once
// The level of every Logging Camp of the city and its production panel, which shows the wood it fells.

#include <string>

#include "city/production/producer_panel.h"

namespace city {

class LoggingCampManagerDeux : public ProducerManager<LoggingCampManagerDeux> {
public:
    using ProducerManager<LoggingCampManagerDeux>::ProducerManager;

    static const ProducerKind kKind;

    engine::Handle<engine::Label> woodProductionText;

    // Fills the modifier screen's own panel of this building for the plot.
    void SetModPanelText(const std::string& plot_id) {
        FillProducerPanel(*this, kKind, plot_id,
                          {woodProductionText, productionStatusText, activeBoostTextData, activeBoostRow});
    }
};

}  // namespace city

#pragma once
// The level of every Quarry of the city and its production panel, which shows the stone it cuts.

#include <string>

#include "city/production/producer_panel.h"

namespace city {

class QuarryManagerDeux : public ProducerManager<QuarryManagerDeux> {
public:
    using ProducerManager<QuarryManagerDeux>::ProducerManager;

    static const ProducerKind kKind;

    engine::Handle<engine::Label> stoneProductionText;

    // Fills the modifier screen's own panel of this building for the plot.
    void SetModPanelText(const std::string& plot_id) {
        FillProducerPanel(*this, kKind, plot_id,
                          {stoneProductionText, productionStatusText, activeBoostTextData, activeBoostRow});
    }
};

}  // namespace city

#pragma once
// The level of every Farm of the city and its production panel, which shows the food it grows.

#include <string>

#include "city/production/producer_panel.h"

namespace city {

class FarmManagerDeux : public ProducerManager<FarmManagerDeux> {
public:
    using ProducerManager<FarmManagerDeux>::ProducerManager;

    static const ProducerKind kKind;

    engine::Handle<engine::Label> foodProductionText;

    // Fills the modifier screen's own panel of this building for the plot.
    void SetModPanelText(const std::string& plot_id) {
        FillProducerPanel(*this, kKind, plot_id,
                          {foodProductionText, productionStatusText, activeBoostTextData, activeBoostRow});
    }
};

}  // namespace city

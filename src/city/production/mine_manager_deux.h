#pragma once
// The level of every Mine of the city and its production panel, which shows the ore it digs.

#include <string>

#include "city/production/producer_panel.h"

namespace city {

class MineManagerDeux : public ProducerManager<MineManagerDeux> {
public:
    using ProducerManager<MineManagerDeux>::ProducerManager;

    static const ProducerKind kKind;

    engine::Handle<engine::Label> oreProductionText;

    // Fills the modifier screen's own panel of this building for the plot.
    void SetModPanelText(const std::string& plot_id) {
        FillProducerPanel(*this, kKind, plot_id,
                          {oreProductionText, productionStatusText, activeBoostTextData, activeBoostRow});
    }
};

}  // namespace city

#pragma once
// The level of every Villa of the city and its production panel, which shows the silver it earns.

#include <string>

#include "city/production/producer_panel.h"

namespace city {

class VillaManagerDeux : public ProducerManager<VillaManagerDeux> {
public:
    using ProducerManager<VillaManagerDeux>::ProducerManager;

    static const ProducerKind kKind;

    engine::Handle<engine::Label> silverProductiontext;

    // Fills the modifier screen's own panel of this building for the plot.
    void SetModPanelText(const std::string& plot_id) {
        FillProducerPanel(*this, kKind, plot_id,
                          {silverProductiontext, productionStatusText, activeBoostTextData, activeBoostRow});
    }
};

}  // namespace city

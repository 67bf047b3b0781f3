/*
 * Fills one encampment row and serves its button. Populatefields stores the cell and writes the
 * labels; GoToEncampment later passes the stored numbers, not the label's text, to
 * EncampmentManager, so a row must be filled first or it leads to cell 0, 0.
 */
#include "marches/encampments/all_user_encampment_data_unit.h"

#include <string>

#include "engine/base/log.h"
#include "marches/encampments/encampment_manager.h"
#include "ui/text/shn_converter.h"

namespace marches {

void AllUserEncampmentDataUnit::Populatefields(std::int64_t troopCountTotal, std::int32_t x, std::int32_t y) {
    totalTroopCount = troopCountTotal;
    xCordinate = x;
    yCordinate = y;
    if (engine::Label* troops = troopCountText.TryGet()) {
        troops->SetText("Total Troops: " + ui::SHNConverter::GetShorthandNotation(troopCountTotal));
    }
    if (engine::Label* cell = cordinateText.TryGet()) {
        cell->SetText("X: " + std::to_string(x) + ", Y: " + std::to_string(y));
    }
}

void AllUserEncampmentDataUnit::GoToEncampment() {
    const engine::Label* cell = cordinateText.TryGet();
    engine::Log("Move To Position: {}", cell != nullptr ? cell->Text() : std::string());
    EncampmentManager::GoToEncampment(xCordinate, yCordinate);
}

}  // namespace marches

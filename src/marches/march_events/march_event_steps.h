#pragma once
// The steps the march pushes share: removing a stage's timer, the player's popups, fetching the hero and the map
// again, the castle's attacked look, and the watchtower's warnings. Each is skipped (logged where it matters)
// when what it needs is not in the scene.

#include <cstdint>
#include <string>

#include "marches/watchtower/watch_tower_data_holder.h"

namespace marches::steps {

// Removes the march timer of the stage that ended; an id that runs nothing is only logged.
void RemoveTimer(const std::string& timerId);
void InfoPopup(const std::string& text);
void HeroRefresh();
void MapRefresh();
void AttackedLook();
void AddWarning(const WatchTowerDataHolder& holder);
void RemoveWarning(const std::string& timerId);
// "X: 12, Y: 40"
std::string CellText(std::int32_t x, std::int32_t y);
// The signed-in player's user name and user id.
const std::string& MyName();
const std::string& MyId();

}  // namespace marches::steps

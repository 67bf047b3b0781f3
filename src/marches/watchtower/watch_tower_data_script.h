#pragma once
// A warning row of the watchtower: four bars (the sender and the purpose, where it comes from and when it
// arrives, its troops, its hero), each shown only as far as the row's data reveals them.

#include <functional>
#include <string>

#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "marches/watchtower/watch_tower_data.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace marches {

class WatchTowerDataScript final : public engine::Component {
public:
    std::string id;  // the march timer's id
    WatchTowerData data;

    engine::Handle<engine::Object> userNameBar;
    engine::Handle<engine::Label> userNameText;
    engine::Handle<engine::Label> marchPurposeText;
    engine::Handle<engine::Object> coordinatesBar;
    engine::Handle<engine::Label> userCoordinatesText;
    engine::Handle<engine::Label> arrivalTimeText;
    engine::Handle<engine::Object> troopBar;
    engine::Handle<engine::Object> troopLineParent;  // the troop lines go here
    engine::Handle<engine::Object> heroBar;
    engine::Handle<engine::Label> heroNameText;
    engine::Handle<engine::Label> heroLevelText;

    // Builds one troop line (with its WatchTowerTroopLine) under the given parent.
    std::function<engine::Object&(engine::Object& parent)> troopLine;

    void PopulateFields(const WatchTowerData& shown);

private:
    void ClearTroopLines();
    void AddTroopLine(const std::string& type, const std::string& count);
    std::string Estimate(std::int32_t count);
};

}  // namespace marches

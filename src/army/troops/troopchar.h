#pragma once
// A type's header in the troop roster: its icon, name and running total, and the rows of its kinds, which it
// folds and unfolds. Its second control shows the type on the barracks' tier wall.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace army {

class TroopStatsHolder;

class Troopchar final : public engine::Component {
public:
    using engine::Component::Component;

    engine::Handle<engine::Object> arrowImage;
    engine::Handle<engine::Image> troopTypeIconImage;
    engine::Handle<engine::Label> troopTypeNameText;
    engine::Handle<engine::Label> troopCountText;
    engine::Handle<engine::Object> wallButton;  // shown only while the barracks camera is at the tier wall
    std::int64_t updatedCount = 0;
    bool isOpen = false;
    std::vector<engine::Handle<TroopStatsHolder>> troopStatsHolderList;

    void InitialiseTroopChar(const std::string& troopTypeIcon, const std::string& troopType, std::int64_t troopCount);
    void UpdateTroopTypeCount(std::int64_t count);
    void OpenTroopDataType();
    void RefreshWall();

private:
    void ShowCount();
};

}  // namespace army

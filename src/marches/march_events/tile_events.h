#pragma once
// A gathering march's stages: at the tile the troops start gathering (a bar without a line, whose one button
// withdraws them from that very tile), then carry what they gathered home; home again, the gathering reports are
// reloaded. The withdrawal's answer names its stage the same way and runs through the same master.

#include <string>

namespace marches {

struct ResourceTileScheduleAutoResponseData;

void ResourceTileTimerMaster(const ResourceTileScheduleAutoResponseData& tile);

class TileEvents {
public:
    // "informtouserforresourcetile", handed the payload's JSON text.
    static void ResourceTileResponse(const std::string& json);
};

}  // namespace marches

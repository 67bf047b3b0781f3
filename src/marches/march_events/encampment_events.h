#pragma once
// An encampment's stages after its troops set out: held (by the player, or on a tile the player now occupies),
// lost to another player, or the troops home after a call-back. Each ends the running stage's timer, fetches the
// hero where it may have come home, and then the map.

#include <string>

namespace marches {

struct EncampmentCaptureTimerResponse;

void EncampmentTimerMaster(const EncampmentCaptureTimerResponse& camp);

class EncampmentEvents {
public:
    // "informtoownerofencampment", handed the payload's JSON text.
    static void EncampmentTroops(const std::string& json);
};

}  // namespace marches

#pragma once
// A monster hunt's stages after it set out: at the lair the hunt is won (the army marches home, the player sees
// the experience won) or lost; home again, the map is fetched afresh. The items a monster leaves come in a push
// of their own, each granted and listed on the reward screen.

#include <string>

namespace marches {

struct MonsterTimerResponse;
namespace MonsterKillRewarData {
struct RootObject;
}

void MonsterTimerMaster(const MonsterTimerResponse& monster);
void MonsterGifts(const MonsterKillRewarData::RootObject& gifts);

class MonsterEvents {
public:
    // "informtouserformonsterattack" and "monstergiftreward", handed the payload's JSON text.
    static void MonsterAttackResponses(const std::string& json);
    static void MonsterRewardListener(const std::string& json);
};

}  // namespace marches

#pragma once
// One hero kind's object in the gameplay scene, registered under the kind's `stats_key` until the hero list is
// built, then under the static row's `_id`. When it shows the player's hero it shares the fetched record.

#include <memory>
#include <string>

#include "army/heroes/charachter.h"
#include "army/heroes/hero_records.h"
#include "core/frame/game_manager.h"

namespace army {

class Hero final : public Charachter {
public:
    using Charachter::Charachter;

    int index = 0;  // the slot in the hero list
    HeroStatsUnitData data;
    std::shared_ptr<CharachterData::CurrentHeroData> currentData;
    float xpProgress = 0.0f;
    bool canBeUse = false;     // may be chosen as the player's hero
    bool isAvailable = false;  // at home, free to join a march
    bool isDead = false;
    core::Prefab capturedModel;  // the figure a defending march marker shows
    core::Prefab runModel;       // the figure an attacking march marker shows
    std::string heroIconSprite;  // the icon's name

    void onInit() override {}

    void canUse(bool value) { canBeUse = value; }
    void setAvalability(bool value) { isAvailable = value; }
    void setDead(bool value) { isDead = value; }
};

}  // namespace army

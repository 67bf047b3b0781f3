#pragma once
// The text holders of the three hero panels: the hero being browsed on the selection screen, the player's hero,
// and its XP and gear boosts. The hero screens fill them; the hero manager writes them.

#include "engine/base/handle.h"
#include "engine/widgets/label.h"
#include "ui/kit/indicators.h"

namespace army {

struct HeroDescriptionData {
    engine::Handle<engine::Label> heroNameText;
    engine::Handle<engine::Label> heroHealthText;
    engine::Handle<engine::Label> heroMarchSpeedText;
    engine::Handle<engine::Label> heroAttackPowerText;
    engine::Handle<engine::Label> heroDefensePowerText;
    engine::Handle<engine::Label> heroGatheringSpeedText;
    engine::Handle<engine::Label> heroLoadCapacityText;
};

struct CurrentHeroDescriptionData : HeroDescriptionData {
    engine::Handle<engine::Label> heroLevelText;
};

struct CurrentHeroBoostData {
    engine::Handle<engine::Label> currentXPByRequiredXPText;
    engine::Handle<kit::ProgressBar> heroXPSlider;  // the progress fraction
    engine::Handle<engine::Label> gearAttackBoostText;
    engine::Handle<engine::Label> gearDefenceBoostText;
    engine::Handle<engine::Label> gearMonsterAttackBoostText;
    engine::Handle<engine::Label> gearConstructionBoostText;
    engine::Handle<engine::Label> gearTrainTroopText;
    engine::Handle<engine::Label> gearResearchBoostText;
};

}  // namespace army

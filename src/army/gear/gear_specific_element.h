#pragma once
// One level of a gear in the forge: its costs, time, XP and boosts, the hero level it asks for, and the forge
// and instant forge buttons.

#include "army/gear/gear_records.h"
#include "core/frame/identity.h"
#include "engine/base/handle.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace army {

class GearSpecificElement final : public core::BaseScreen {
public:
    using core::BaseScreen::BaseScreen;

    engine::Handle<engine::Label> gearDescription;
    engine::Handle<engine::Image> gearIcon;
    engine::Handle<engine::Image> gearLevelColor;
    engine::Handle<engine::Label> gearLevel;
    engine::Handle<engine::Label> silverRequired;
    engine::Handle<engine::Label> oreRequired;
    engine::Handle<engine::Label> timeRequired;
    engine::Handle<engine::Button> instantForgeButton;
    engine::Handle<engine::Label> xpReward;
    engine::Handle<engine::Label> constructionBoostReward;
    engine::Handle<engine::Label> rewardBoostReward;  // research
    engine::Handle<engine::Label> traningBoostReward;
    engine::Handle<engine::Label> attackBoostReward;
    engine::Handle<engine::Label> defenceBoostReward;
    engine::Handle<engine::Label> mosterAttackBoostReward;
    engine::Handle<engine::Label> heroLevelRequired;
    engine::Handle<engine::Label> instantButtonGoldPrice;
    engine::Handle<engine::Button> forgeButton;
    engine::Handle<engine::Object> lockGearForging;
    HeroGearLevelSpecific gearSpecificElement;

    void applyData() override;
    void forge();
    void instantForge();

private:
    void Forge(bool instant);
};

}  // namespace army

#pragma once
// One owned gear in the list of its type: equip, unequip or break it.

#include "army/gear/gear_manager.h"
#include "core/frame/identity.h"
#include "engine/base/handle.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace army {

class GearForgedElement final : public core::BaseScreen {
public:
    using core::BaseScreen::BaseScreen;

    engine::Handle<engine::Image> gearIcon;
    engine::Handle<engine::Image> gearLevelColor;
    engine::Handle<engine::Label> gearName;
    engine::Handle<engine::Label> gearLevel;
    engine::Handle<engine::Button> equipButton;
    engine::Handle<engine::Button> unEquipButton;
    engine::Handle<engine::Label> xpText;
    ForgedGear forgedGearData;  // the very record of the owned gear

    // Joins the registry's notices when it first starts, and leaves them when it is destroyed.
    void Start() override;
    void OnDestroy() override;
    void applyData() override;
    void setGearStatus();
    void equip();
    void unEquip();
    void breakGear();
    void onUnEquiped();
};

}  // namespace army

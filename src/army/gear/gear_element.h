#pragma once
// A row of the forge's lists: a gear type (opening its categories) or one category of it (opening its levels).

#include <string>
#include <vector>

#include "army/gear/gear_records.h"
#include "core/frame/identity.h"
#include "engine/base/handle.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace army {

class GearElement final : public core::BaseScreen {
public:
    using core::BaseScreen::BaseScreen;

    engine::Handle<engine::Image> gearIconImage;
    engine::Handle<engine::Label> gearCategoryText;
    engine::Handle<engine::Label> gearNameText;
    engine::Handle<engine::Button> button;
    bool onCreated = false;
    HeroGearDataUnit gearDataElement;
    std::vector<HeroGearLevelSpecific> gearSpecificElements;
    std::vector<HeroGearDataUnit> gearItems;  // the rows of its type
    std::vector<std::string> subcats;

    void applyData() override;
    // Opens the categories of this row's type.
    void onSeeGears();
    // Opens the levels of one category of a type.
    void onGearSpecific(const std::string& type, const std::string& category);
};

}  // namespace army

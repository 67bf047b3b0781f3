#pragma once
// The player's stocks as the server last reported them, the texts that show them, the availability checks that
// every paid action asks before its button is enabled, and the requirement and reward panel of the upgrade and
// research screens.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "city/buildings/building_stats.h"
#include "city/city_enums.h"
#include "city/resources/resource_records.h"
#include "core/frame/base_manager.h"
#include "engine/render/sprite.h"

namespace engine {
class Button;
class Image;
class Label;
class Object;
}  // namespace engine

namespace ui {
class ObjectPool;
class ResourceAlphaSwitcher;
}  // namespace ui

namespace city {

class ResourceManager final : public core::BaseManager<ResourceManager> {
public:
    // The keys of the other requirements that the panel understands.
    enum class OtherRequirementsEnum : std::int32_t { prison_keys = 0, legendary_banners = 1, bloody_skulls = 2 };

    // What a screen hands to the panel. An absent list counts as empty; with both requirement lists absent (the
    // research screen) the button follows the plot and the five resources alone.
    struct ResourceUIDataClass {
        std::optional<std::vector<OtherRequirements>> otherRequirementsList;
        std::optional<std::vector<BuildingRequirements>> buildingRequirementList;
        std::optional<std::vector<ModifyingParam>> modParamList;
        std::string upgradeTip;
        std::int32_t nextLevel = 0;
        std::string title;
        std::string prerequisteName;  // the requirement row's template
        std::string rewardName;       // the reward row's template
        std::int64_t foodReq = 0;
        std::int64_t woodReq = 0;
        std::int64_t oreReq = 0;
        std::int64_t silverReq = 0;
        std::int64_t stoneReq = 0;
        std::int64_t goldReq = 0;  // the instant price
        std::int64_t xpGained = 0;
        std::int64_t powerGained = 0;
        std::int64_t originalBuildTime = 0;
        std::int64_t realBuildTime = 0;
        engine::Handle<engine::Button> upgradeButton;
        engine::Handle<engine::Button> instantUpgradeButton;
        engine::Handle<engine::Label> upgradeOriginalTimeText;
        engine::Handle<engine::Label> upgradeRealTimeText;
        engine::Handle<engine::Label> upgradeInstantBuildCost;
        engine::Handle<engine::Label> titleText;
        engine::Handle<engine::Label> upgradeText;
        engine::Handle<engine::Label> upgradeLevelText;
        engine::Handle<engine::Image> iconImage;
        engine::Sprite iconSprite;
        std::function<void()> onRequisiteDataFilled;
    };

    // ---- stocks
    std::int64_t goldValue = 0;
    std::int64_t silverValue = 0;
    std::int64_t woodValue = 0;
    std::int64_t foodValue = 0;
    std::int64_t oreValue = 0;
    std::int64_t stoneValue = 0;
    std::int64_t xpValue = 0;
    std::int64_t powerValue = 0;
    std::int64_t troopPower = 0;
    std::int64_t buildingPower = 0;
    std::int64_t questPower = 0;
    std::int64_t researchPower = 0;
    std::int64_t gearPower = 0;
    std::int64_t legendaryCoinValue = 0;
    std::int64_t legendary_banners_Value = 0;
    std::int64_t bloody_skulls_Value = 0;
    std::int64_t prison_keys_Value = 0;

    // ---- texts; any may be unset
    engine::Handle<engine::Label> goldText, powerText, silverText, woodText, foodText, oreText, stoneText,
        legendaryCoinsText;
    engine::Handle<engine::Label> silverModText, woodModText, foodModText, oreModText, stoneModText;
    engine::Handle<engine::Label> hospitalTotalFoodText, hospitalTotalStoneText, hospitalTotalWoodText,
        hospitalTotalOreText, hospitalTotalSiverText, hospitalTotalGoldText;
    engine::Handle<engine::Label> troopTotalFoodText, troopTotalStoneText, troopTotalWoodText, troopTotalOreText,
        troopTotalSiverText;

    // ---- pictures
    engine::Sprite foodSprite, oreSprite, silverSprite, woodSprite, stoneSprite, goldSprite, legenderyCoinsSprite,
        xpSprite, powerSprite, modifyingParamterSprite, greenSprite, redSprite, prisonKeySprite, legendaryBannerSprite,
        bloddySkullSprite;

    engine::Handle<ui::ResourceAlphaSwitcher> resourceAlphaSwitcher;
    engine::Handle<ui::ObjectPool> resourcePool;
    std::vector<engine::Handle<engine::Object>> descriptionPanelPoolObjs;

    void onInit() override;

    void GetUpdatedResources();
    void UpdateResourcesFromSocket(const GetResourceUnit& resourceUnit);
    void UpdateResourcesTexts();

    AvailabilityResponse CheckAvailibility(double silver, double wood, double food, double ore, double stone) const;
    bool CheckIndividualAvailable(double resourceValue, EnumData::ResourceNames resourceName) const;
    const engine::Sprite& StatusSprite(float resourceVal, EnumData::ResourceNames resourcesEnum) const;
    static float GetOtherRequirementValue(const std::vector<OtherRequirements>& otherReqList,
                                          OtherRequirementsEnum otherReqEnum);
    void ResourceRewardSetup(const ResourceUIDataClass& resourceUIDataClassUnit);

private:
    void OnResources(const std::string& json);
    engine::Object* NewRow(const std::string& templateName);
};
VH_JSON_ENUM(ResourceManager::OtherRequirementsEnum, prison_keys, legendary_banners, bloody_skulls)

}  // namespace city

/*
 * Holds the player's stocks and powers, writes the stocks to the labels of several screens and
 * answers whether a cost can be paid. A request's answer and a socket message both end in
 * `UpdateResourcesFromSocket`, which overwrites the members and then refreshes the labels.
 * `ResourceRewardSetup` uses the same stocks to fill an upgrade panel: requirement rows, buttons,
 * then reward rows. Its rows come from the object pool through `NewRow`.
 */
#include "city/resources/resource_manager.h"

#include <algorithm>
#include <string_view>

#include "city/buildings/building_manager.h"
#include "city/city_api.h"
#include "city/screens/achievements_elements_neo.h"
#include "city/screens/prerequistes_elements_neo.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/effects/resource_alpha_switcher.h"
#include "ui/navigation/object_pool.h"
#include "ui/text/shn_converter.h"

namespace city {
namespace {

std::string Short(std::int64_t amount) { return ui::SHNConverter::GetShorthandNotation(amount); }

// Skips a label that is not there, so the stocks can be refreshed whether or not each screen has
// its labels.
void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

// Skips a missing button in the same way.
void Interactable(const engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* shown = button.TryGet()) shown->SetInteractable(on);
}

// Works on its own copy of the key: "prison_keys" becomes "prison keys" and the caller's string
// stays as it was.
std::string Spaced(std::string key) {
    std::replace(key.begin(), key.end(), '_', ' ');
    return key;
}

}  // namespace

void ResourceManager::onInit() {}

// The callback is bound before the request goes out, so it is in place when the answer arrives.
// The stocks are still the old ones when this returns.
void ResourceManager::GetUpdatedResources() {
    responseData = engine::Bind(*this, &ResourceManager::OnResources);
    GetData(APIConst::GETRESOURCES_URL());
}

// Unpacks the answer and takes the same path as a socket message, so both sources have the same
// effect.
void ResourceManager::OnResources(const std::string& json) {
    const GetResourceResponse answer = GetResourceResponse::parse(json);
    UpdateResourcesFromSocket(answer.data);
}

// The unit carries totals, not changes: each member is overwritten, never added to. The labels are
// refreshed last because they are written from these members.
void ResourceManager::UpdateResourcesFromSocket(const GetResourceUnit& unit) {
    goldValue = unit.gold;
    silverValue = unit.silver;
    woodValue = unit.wood;
    foodValue = unit.food;
    oreValue = unit.ore;
    stoneValue = unit.stone;
    xpValue = unit.xp;
    powerValue = unit.power;
    troopPower = unit.troop_power;
    buildingPower = unit.building_power;
    questPower = unit.quest_power;
    researchPower = unit.research_power;
    gearPower = unit.gear_power;
    legendaryCoinValue = unit.legend_coins;
    legendary_banners_Value = unit.legendary_banners;
    bloody_skulls_Value = unit.bloody_skulls;
    prison_keys_Value = unit.prison_keys;
    UpdateResourcesTexts();
}

// Writes the labels from the members alone, so it can be called again at any time without changing
// a stock.
void ResourceManager::UpdateResourcesTexts() {
    ui::ResourceAlphaSwitcher* flashing = resourceAlphaSwitcher.TryGet();
    // Hands over the stock whatever its size and leaves the verdict to the switcher. Only the five
    // building resources go through it; gold, power and legendary coins do not.
    const auto exhausted = [&](std::int64_t stock, EnumData::ResourceNames name) {
        if (flashing != nullptr) flashing->CheckFinishStatus(stock, static_cast<int>(name));
    };
    Write(goldText, Short(goldValue));
    Write(hospitalTotalGoldText, Short(goldValue));
    Write(powerText, Short(powerValue));
    // The same stock appears in the top bar and on other screens, so a new label for silver
    // belongs in this list to stay in step.
    for (const auto& label : {hospitalTotalSiverText, troopTotalSiverText, silverText, silverModText}) {
        Write(label, Short(silverValue));
    }
    exhausted(silverValue, EnumData::ResourceNames::Silver);
    for (const auto& label : {hospitalTotalWoodText, troopTotalWoodText, woodText, woodModText}) {
        Write(label, Short(woodValue));
    }
    exhausted(woodValue, EnumData::ResourceNames::Wood);
    for (const auto& label : {hospitalTotalOreText, troopTotalOreText, oreText, oreModText})
        Write(label, Short(oreValue));
    exhausted(oreValue, EnumData::ResourceNames::Ore);
    for (const auto& label : {hospitalTotalStoneText, troopTotalStoneText, stoneText, stoneModText}) {
        Write(label, Short(stoneValue));
    }
    exhausted(stoneValue, EnumData::ResourceNames::Stone);
    for (const auto& label : {hospitalTotalFoodText, troopTotalFoodText, foodText, foodModText}) {
        Write(label, Short(foodValue));
    }
    exhausted(foodValue, EnumData::ResourceNames::Food);
    Write(legendaryCoinsText, Short(legendaryCoinValue));
}

// Checks the five building resources one by one, so a caller can tell which one falls short. Gold
// is not part of it and has to be compared separately.
AvailabilityResponse ResourceManager::CheckAvailibility(double silver, double wood, double food, double ore,
                                                        double stone) const {
    AvailabilityResponse answer;
    answer.silverAvailable = CheckIndividualAvailable(silver, EnumData::ResourceNames::Silver);
    answer.woodAvailable = CheckIndividualAvailable(wood, EnumData::ResourceNames::Wood);
    answer.foodAvailable = CheckIndividualAvailable(food, EnumData::ResourceNames::Food);
    answer.oreAvailable = CheckIndividualAvailable(ore, EnumData::ResourceNames::Ore);
    answer.stoneAvailable = CheckIndividualAvailable(stone, EnumData::ResourceNames::Stone);
    // One shortage is enough to make this false: with four resources covered and stone one short,
    // only `stoneAvailable` and `netAvailable` are false.
    answer.netAvailable = answer.silverAvailable && answer.woodAvailable && answer.foodAvailable &&
                          answer.oreAvailable && answer.stoneAvailable;
    return answer;
}

// A stock equal to the cost is enough: a cost of 500 passes with 500 in stock and fails with 499.
bool ResourceManager::CheckIndividualAvailable(double resourceValue, EnumData::ResourceNames resourceName) const {
    switch (resourceName) {
        case EnumData::ResourceNames::Food:
            return resourceValue <= static_cast<double>(foodValue);
        case EnumData::ResourceNames::Wood:
            return resourceValue <= static_cast<double>(woodValue);
        case EnumData::ResourceNames::Stone:
            return resourceValue <= static_cast<double>(stoneValue);
        case EnumData::ResourceNames::Ore:
            return resourceValue <= static_cast<double>(oreValue);
        case EnumData::ResourceNames::Silver:
            return resourceValue <= static_cast<double>(silverValue);
        case EnumData::ResourceNames::Gold:
            return resourceValue <= static_cast<double>(goldValue);
        // A name without a case counts as not available, whatever the amount, so `StatusSprite`
        // gives red for it.
        default:
            return false;
    }
}

// Returns a reference to one of this manager's own sprites, so it is valid only as long as the
// manager is.
const engine::Sprite& ResourceManager::StatusSprite(float resourceVal, EnumData::ResourceNames resourcesEnum) const {
    return CheckIndividualAvailable(static_cast<double>(resourceVal), resourcesEnum) ? greenSprite : redSprite;
}

// Takes the first entry whose key is the enum's name. An absent key gives 0, which the caller
// cannot tell from an entry whose value is 0.
float ResourceManager::GetOtherRequirementValue(const std::vector<OtherRequirements>& otherReqList,
                                                OtherRequirementsEnum otherReqEnum) {
    const std::string_view key = NameOf(otherReqEnum);
    for (const OtherRequirements& entry : otherReqList) {
        if (entry.key == key) return static_cast<float>(entry.value);
    }
    return 0.0f;
}

// Gives null, after logging, when there is no pool or the pool has no object for the name; callers
// then leave that row out.
engine::Object* ResourceManager::NewRow(const std::string& templateName) {
    ui::ObjectPool* pool = resourcePool.TryGet();
    engine::Object* row = pool != nullptr ? pool->GetObjectFromPool(templateName) : nullptr;
    if (row == nullptr) {
        engine::LogError("ResourceManager: no row template {}", templateName);
        return nullptr;
    }
    // A reused row may still sit at its old place among its siblings. Moving it to the end makes
    // rows appear in the order they are requested.
    row->SetAsLastSibling();
    return row;
}

// Fills the panel in a fixed order: tracked old rows go back, the header is written, requirements
// are listed and counted, the buttons are set from those counts, the callback runs, and the
// rewards follow. The data's widgets are optional, as each write skips a missing one.
void ResourceManager::ResourceRewardSetup(const ResourceUIDataClass& data) {
    // Rows go back before new ones are taken, so this same call can reuse them. The list is then
    // emptied, or the next call would return them a second time.
    for (const auto& row : descriptionPanelPoolObjs) {
        if (engine::Object* object = row.TryGet()) ui::ObjectPool::ReturnObjectToPool(*object);
    }
    descriptionPanelPoolObjs.clear();

    if (engine::Image* icon = data.iconImage.TryGet()) icon->sprite = data.iconSprite;
    Write(data.upgradeLevelText, std::to_string(data.nextLevel));
    Write(data.upgradeText, data.upgradeTip);
    Write(data.upgradeOriginalTimeText, core::TimeManager::DigitalTimeConverterMaster(data.originalBuildTime));
    Write(data.upgradeRealTimeText, core::TimeManager::DigitalTimeConverterMaster(data.realBuildTime));
    Write(data.upgradeInstantBuildCost, Short(data.goldReq));
    Write(data.titleText, data.title);

    // Adds one requirement row. When the template is missing, the row is dropped but the counting
    // outside goes on, so the buttons do not depend on the rows.
    const auto requirementRow = [&](const engine::Sprite& picture, const engine::Sprite& status,
                                    const std::string& text) {
        engine::Object* row = NewRow(data.prerequisteName);
        if (row == nullptr) return;
        if (auto* filler = row->GetComponent<PrerequistesElementsNeo>()) {
            filler->SetPrerequistesElementsData(picture, status, text);
        } else {
            descriptionPanelPoolObjs.emplace_back(*row);
        }
    };
    using RN = EnumData::ResourceNames;
    // Pairs each resource's picture and stock with its need. The pictures are references to
    // members, which is enough because the table lives only during this call.
    const struct {
        RN name;
        const engine::Sprite& picture;
        std::int64_t stock;
        std::int64_t need;
    } resources[] = {{RN::Food, foodSprite, foodValue, data.foodReq},
                     {RN::Wood, woodSprite, woodValue, data.woodReq},
                     {RN::Ore, oreSprite, oreValue, data.oreReq},
                     {RN::Silver, silverSprite, silverValue, data.silverReq},
                     {RN::Stone, stoneSprite, stoneValue, data.stoneReq}};
    // The status comes from the full amounts and the text from shortened ones, so stock and need
    // can read the same and still be marked red.
    for (const auto& resource : resources) {
        requirementRow(
            resource.picture, StatusSprite(static_cast<float>(resource.need), resource.name),
            std::string(NameOf(resource.name)) + ": " + Short(resource.stock) + " / " + Short(resource.need));
    }

    int otherMet = 0;
    const std::vector<OtherRequirements> noOthers;
    // A list that is not set is treated as empty. The empty vector is a named local because
    // `others` refers to it until the buttons are set.
    const auto& others = data.otherRequirementsList ? *data.otherRequirementsList : noOthers;
    for (const OtherRequirements& entry : others) {
        // The table is built from the current stocks; a new kind of requirement needs its key,
        // sprite and stock here.
        const struct {
            std::string_view key;
            const engine::Sprite& picture;
            std::int64_t stock;
        } known[] = {{"legendary_banners", legendaryBannerSprite, legendary_banners_Value},
                     {"prison_keys", prisonKeySprite, prison_keys_Value},
                     {"bloody_skulls", bloddySkullSprite, bloody_skulls_Value}};
        const auto* match =
            std::find_if(std::begin(known), std::end(known), [&](const auto& each) { return each.key == entry.key; });
        // An unknown key gets a blank row and is not counted. With two entries of which one is
        // unknown, `otherMet` reaches at most 1, so the upgrade stays locked.
        if (match == std::end(known)) {
            requirementRow({}, {}, "");
            continue;
        }
        // A stock equal to the value is not enough.
        const bool met = match->stock > entry.value;
        // With a stock of 5, a value of 4 is met and a value of 5 is not.
        if (met) ++otherMet;
        requirementRow(match->picture, met ? greenSprite : redSprite,
                       Spaced(entry.key) + ": " + Short(match->stock) + " / " + Short(entry.value));
    }

    int buildingMet = 0;
    const std::vector<BuildingRequirements> noBuildings;
    const auto& buildings = data.buildingRequirementList ? *data.buildingRequirementList : noBuildings;
    const BuildingManager* city = BuildingManager::instance.TryGet();
    for (const BuildingRequirements& entry : buildings) {
        const std::string text = "Require Level " + std::to_string(entry.building_level) + " " + entry.building_name;
        // Without a building manager each entry ends as a blank row and stays unmet, so any
        // building requirement then locks the upgrade.
        const BuildingInfoDataRarid* row =
            city != nullptr ? city->GetBuildingInfoFromLevelAndBuildingID(entry.building_level, entry.building_name)
                            : nullptr;
        if (row == nullptr) {
            requirementRow({}, {}, "");
            continue;
        }
        // `city` cannot be null here, since a row was found through it.
        const bool met = city->IsBuildingRequirementMet(entry.building_level, entry.building_name);
        if (met) {
            engine::Log("Required Building: {0} of Level: {1} is Available..!", entry.building_name,
                        entry.building_level);
            ++buildingMet;
        }
        requirementRow(row->buildingIconSprite, met ? greenSprite : redSprite, text);
    }

    // With no city or no selected plot this is false, so it does not hold the upgrade back.
    const bool productive = city != nullptr && city->currentlySelected_plot_data != nullptr &&
                            city->currentlySelected_plot_data->isCurrentlyProductive;
    const bool enough = CheckAvailibility(static_cast<double>(data.silverReq), static_cast<double>(data.woodReq),
                                          static_cast<double>(data.foodReq), static_cast<double>(data.oreReq),
                                          static_cast<double>(data.stoneReq))
                            .netAvailable;
    // Each list must be met in full; an empty one passes as 0 of 0. The selected plot must not be
    // productive, and the five resources must cover the cost.
    const bool canBuild = otherMet == static_cast<int>(others.size()) &&
                          buildingMet == static_cast<int>(buildings.size()) && !productive && enough;
    Interactable(data.upgradeButton, canBuild);
    // The instant upgrade needs everything the normal one does, resources included, and the gold
    // on top. Gold equal to the price is enough.
    Interactable(data.instantUpgradeButton, canBuild && data.goldReq <= goldValue);

    // Runs after both buttons are set, so the callback can still change them, but before this call
    // adds its reward rows.
    if (data.onRequisiteDataFilled) data.onRequisiteDataFilled();

    // Works like `requirementRow` but with the reward template, whose rows are filled through a
    // different component.
    const auto rewardRow = [&](const engine::Sprite& picture, const std::string& text) {
        engine::Object* row = NewRow(data.rewardName);
        if (row == nullptr) return;
        if (auto* filler = row->GetComponent<AchievementsElementsNeo>()) {
            filler->SetrewardsElementsData(picture, text);
        } else {
            descriptionPanelPoolObjs.emplace_back(*row);
        }
    };
    // Hero XP and power are listed even when the gain is 0; the level's parameters follow in list
    // order, one row each.
    rewardRow(xpSprite, "Gain " + Short(data.xpGained) + " " + std::string(NameOf(EnumData::BuildRewardType::HeroXP)));
    rewardRow(powerSprite,
              "Gain " + Short(data.powerGained) + " " + std::string(NameOf(EnumData::BuildRewardType::Power)));
    if (data.modParamList) {
        for (const ModifyingParam& param : *data.modParamList) rewardRow(modifyingParamterSprite, param.description);
    }
}

}  // namespace city

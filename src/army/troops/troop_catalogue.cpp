// The troop catalogue: one row per kind of the static troop table, with the scene's pictures and the lesson
// that opens the kind's tier, and the look-ups into the scene's picture tables.

#include <array>

#include "army/troops/troop_inventory.h"
#include "army/troops/troop_manager.h"
#include "engine/base/log.h"
#include "progression/research/research_enums.h"

namespace army {
namespace {

using Lesson = EnumData::ResearchLesson;

// The lesson that opens each tier of each type, by type and tier value; -1: always open.
constexpr std::array<std::array<std::int32_t, 4>, 5> kTierUnlock = {{
    {-1, static_cast<std::int32_t>(Lesson::INFANTRY_TIER_II_TROOP_UNLOCK),
     static_cast<std::int32_t>(Lesson::INFANTRY_TIER_III_TROOP_UNLOCK),
     static_cast<std::int32_t>(Lesson::INFANTRY_TIER_IV_TROOP_UNLOCK)},
    {-1, static_cast<std::int32_t>(Lesson::CALVARY_TIER_II_TROOP_UNLOCK),
     static_cast<std::int32_t>(Lesson::CALVARY_TIER_III_TROOP_UNLOCK),
     static_cast<std::int32_t>(Lesson::CALVARY_TIER_IV_TROOP_UNLOCK)},
    {-1, static_cast<std::int32_t>(Lesson::RANGED_TIER_II_TROOP_UNLOCK),
     static_cast<std::int32_t>(Lesson::RANGED_TIER_III_TROOP_UNLOCK),
     static_cast<std::int32_t>(Lesson::RANGED_TIER_IV_TROOP_UNLOCK)},
    {-1, static_cast<std::int32_t>(Lesson::SEIGE_TIER_II_TROOP_UNLOCK),
     static_cast<std::int32_t>(Lesson::SEIGE_TIER_III_TROOP_UNLOCK),
     static_cast<std::int32_t>(Lesson::SEIGE_TIER_IV_TROOP_UNLOCK)},
    {static_cast<std::int32_t>(Lesson::UNLOCK_TIER_I_WALL_TRAP),
     static_cast<std::int32_t>(Lesson::UNLOCK_TIER_II_WALL_TRAP),
     static_cast<std::int32_t>(Lesson::UNLOCK_TIER_III_WALL_TRAP),
     static_cast<std::int32_t>(Lesson::UNLOCK_TIER_IV_WALL_TRAP)},
}};

}  // namespace

// One table for the whole program, created on the first call and handed out by reference, so a
// change made through one caller is seen by the next.
TroopDefaultStats& TroopDefaultStats::Shared() {
    static TroopDefaultStats table;
    return table;
}

void TroopManager::onInit() {
    // The manager takes its own copy of the shared table and TroopDefaultCheckSuccess reads that
    // copy, so this line has to come first. Later changes to the shared table do not reach the
    // copy by themselves.
    allTroopDefaultStats = TroopDefaultStats::Shared();
    TroopDefaultCheckSuccess();
    InstallTimerHooks();
    const engine::Handle<TroopManager> self(*this);
    // Receivers sit in static storage and can outlast this manager, so the lambdas hold a handle
    // and test it on each call instead of keeping `this`. Assigning replaces the screen's earlier
    // receiver, so waking again does not deliver an answer twice.
    TroopInventory::ReceiverFor(EnumData::GetTrainedTroopsDataFrom::TroopScreen) =
        [self](const AllTrainedTroopsData& answer) {
            if (TroopManager* live = self.TryGet()) live->OnResponsereceivedForTroopTrainingScreen(answer);
        };
    TroopInventory::ReceiverFor(EnumData::GetTrainedTroopsDataFrom::MasterTroopTraining) =
        [self](const AllTrainedTroopsData& answer) {
            if (TroopManager* live = self.TryGet()) live->OnResponsereceivedForTroopMasterTrainer(answer);
        };
}

// Rebuilds the catalogue from the manager's copy of the table, in table order. Clearing first
// prevents duplicates on a second run, but the rows are new objects: a shared pointer kept from
// before still holds the old row.
void TroopManager::TroopDefaultCheckSuccess() {
    troopDataUnitList.clear();
    for (const TroopData& data : allTroopDefaultStats.data) {
        if (!EnumData::TroopTypeOfName(data.troop_type) || !EnumData::TroopTierOfName(data.troop_tier_name)) {
            // Such a kind has no place on the barracks' walls nor in the unlock table.
            engine::LogError("TroopManager: troop {} has an unknown type {} or tier {}; skipped", data._id,
                             data.troop_type, data.troop_tier_name);
            continue;
        }
        auto row = std::make_shared<TroopDataUnit>();
        row->troopID = data._id;
        row->trainedTroopsID = "";
        row->model = GetModelFromID(data._id);
        // The gold image needs an entry whose id equals the troop id, while the model accepts one
        // that contains it. An entry `abc_1` alone gives troop `abc` a model but no gold image.
        row->modelGoldImage = GetModelGoldImageFromID(data._id).value_or("");
        // Looked up by the tier's number, not its name, so the two columns of the static row are
        // used separately. Without an entry both sprite names stay empty.
        if (const TierNumberSprite_And_Num* tier = GetModelTierNumberSprite(data.troop_tier)) {
            row->tierSprite = tier->tierNumberSprite;
            row->troopTierFrameSprite = tier->frameSprite;
        }
        row->troopTypeSprite = GetTroopTypeSprite(data.troop_type).value_or("");
        row->troopName = data.troop_name;
        row->troopType = data.troop_type;
        row->troopTierName = data.troop_tier_name;
        row->strengthVs = data.counter_troop_type;
        row->weakVs = data.weakness_troop_type;
        row->troopAmountTrained = 0;
        row->health = data.health;
        row->order_number = data.order_number;
        row->attack = data.attack_power;
        row->defense = data.defense_power;
        row->troopUpkeep = data.troop_upkeep;
        row->troopSpeed = data.speed;
        row->trainingTime = data.training_time;
        row->troopLoadCapacity = data.troop_load;
        row->woodToTrain = data.training_wood_cost;
        row->stoneToTrain = data.training_stone_cost;
        row->oreToTrain = data.training_ore_cost;
        row->foodToTrain = data.training_food_cost;
        row->silverToTrain = data.training_silver_cost;
        row->goldToTrain = data.training_gold_cost;
        row->woodToHeal = data.healing_wood_cost;
        row->stoneToHeal = data.healing_stone_cost;
        row->oreToHeal = data.healing_ore_cost;
        row->foodToHeal = data.healing_food_cost;
        row->silverToHeal = data.healing_silver_cost;
        row->goldToHeal = data.healing_gold_cost;
        row->timeToHeal = data.healing_time;
        // Both names were checked at the top of the loop, so an unknown name, which also yields
        // -1, cannot make a kind look open here.
        row->researchInt = GetResearchLessonFromTierAndType(data.troop_tier_name, data.troop_type);
        troopDataUnitList.push_back(std::move(row));
    }
    if (barracks().SetReferences) barracks().SetReferences();
}

// The caller gets the catalogue's own row, not a copy, so a count written through it is seen
// wherever that row is shared.
std::shared_ptr<TroopDataUnit> TroopManager::GetTroopDataUnit(const std::string& troopstatsID) const {
    for (const auto& row : troopDataUnitList) {
        if (row->troopID == troopstatsID) return row;
    }
    engine::LogError("Troop with ID: {} NOT FOUND!", troopstatsID);
    return nullptr;
}

// No value means the kind is not in the catalogue; an empty string means the kind is known but no
// record id has been written to its row yet. Unlike GetTroopDataUnit, a miss is not logged.
std::optional<std::string> TroopManager::GetTrainedTroopsIdFromStatsID(const std::string& troopID) const {
    for (const auto& row : troopDataUnitList) {
        if (row->troopID == troopID) return row->trainedTroopsID;
    }
    return std::nullopt;
}

std::int32_t TroopManager::GetResearchLessonFromTierAndType(const std::string& tierType, const std::string& troopType) {
    const auto type = EnumData::TroopTypeOfName(troopType);
    const auto tier = EnumData::TroopTierOfName(tierType);
    if (!type || !tier) return -1;
    const auto typeIndex = static_cast<std::size_t>(*type);
    const auto tierIndex = static_cast<std::size_t>(*tier);
    // The enum values are the table's indices, so their order must match its rows and columns.
    // CALVARY with MERCENARIES is row 1, column 2: CALVARY_TIER_III_TROOP_UNLOCK. TRAPS is the one
    // row whose first tier needs a lesson too.
    if (typeIndex >= kTierUnlock.size() || tierIndex >= kTierUnlock[typeIndex].size()) return -1;
    return kTierUnlock[typeIndex][tierIndex];
}

std::optional<std::string> TroopManager::GetTroopTypeSprite(const std::string& troopType) const {
    const auto type = EnumData::TroopTypeOfName(troopType);
    if (!type) return std::nullopt;
    for (const TroopTypeSprite& entry : troopTypeSprites) {
        if (entry.troopType == *type) return entry.troopTypeSprite;
    }
    return std::nullopt;
}

std::optional<std::string> TroopManager::GetSpriteFromTierNumberAndEnumTroopType(EnumData::TroopTierType tier,
                                                                                 EnumData::TroopType type) const {
    for (const ImageIconsForTier_Type& entry : imageIcons) {
        if (entry.tierType == tier && entry.troopType == type) return entry.my_T_Icon;
    }
    return std::nullopt;
}

// The pointer leads into tierNumberSprites and lasts only until that vector changes; the catalogue
// build copies the two names out at once.
const TroopManager::TierNumberSprite_And_Num* TroopManager::GetModelTierNumberSprite(std::int32_t tierNumber) const {
    for (const TierNumberSprite_And_Num& entry : tierNumberSprites) {
        if (entry.tierNum == tierNumber) return &entry;
    }
    return nullptr;
}

const TroopManager::Models_Troops_Info* TroopManager::GetModelInfoFromID(const std::string& id) const {
    for (const Models_Troops_Info& entry : modelsTroopInfo) {
        if (entry._id == id) return &entry;
    }
    return nullptr;
}

TroopModelTemplate TroopManager::GetModelFromID(const std::string& id) const {
    // Matched by "contains": the first entry whose id holds the troop id.
    for (const Models_Troops_Info& entry : modelsTroopInfo) {
        // Entry order decides when several ids contain the troop id: `abc` takes the model of
        // `abc_1` if that stands before `abc`. No match gives an empty function, which must be
        // tested before it is called.
        if (entry._id.find(id) != std::string::npos) return entry.model;
    }
    return {};
}

std::optional<std::string> TroopManager::GetModelGoldImageFromID(const std::string& id) const {
    if (const Models_Troops_Info* entry = GetModelInfoFromID(id)) return entry->modelImageGold;
    return std::nullopt;
}

// One set of hooks shared by the whole program, returned by reference so the scene can fill it.
// Calling an empty std::function throws, which is why each use in this class should test the hook
// first.
TroopBarracksHooks& TroopManager::barracks() {
    static TroopBarracksHooks hooks;
    return hooks;
}

void TroopManager::CloseBarrackSystem() {
    if (barracks().CloseBarrackSystem) barracks().CloseBarrackSystem();
}

}  // namespace army

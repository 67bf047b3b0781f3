// Start-up placement: each type board learns its tiers' leading kinds, and every kind gets a model in its
// type's hanger row, in tier order and within a tier in order-number order.
#include "army/barracks/barrack_system.h"
#include "army/barracks/hanger_arranger.h"
#include "army/barracks/troop_line.h"
#include "army/troops/troop_manager.h"
#include "art/army/army_models.h"
#include "art/icons/icons.h"
#include "engine/base/log.h"
#include "engine/json/json_enum_names.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace army {
namespace {

// Both the number of slots on a type board and the number of tiers walked when models are built.
// Tier values 0 to 3 serve directly as indexes, so a tier with value 4 would fall outside the
// board.
constexpr int kTiers = 4;

// Takes the first entry that matches both type and tier. With no match the name comes back empty,
// and SetReferencesWithEnum still passes it to the icon lookup.
std::string IconOf(const TroopManager& troops, EnumData::TroopType type, EnumData::TroopTierType tier) {
    for (const auto& icon : troops.imageIcons) {
        if (icon.troopType == type && icon.tierType == tier) return icon.my_T_Icon;
    }
    return {};
}

}  // namespace

// While the troop manager is missing or its list is empty nothing is placed, and the work is left
// to a later call of SetReferences.
void BarrackSystem::Start() {
    const TroopManager* troops = TroopManager::instance.TryGet();
    if (troops != nullptr && !troops->troopDataUnitList.empty()) SetReferences();
}

// May run repeatedly: old entries and models go first, then the boards are filled, the models
// built and the rows arranged. Arranging comes last because it reads the children that building
// has just added.
void BarrackSystem::SetReferences() {
    // Placed afresh each time the catalogue is built.
    for (const auto& handle : troopRefs) {
        // An empty board is also what tells SetReferencesWithEnum to size it again, and clearing
        // keeps a tier that has left the catalogue from lingering.
        if (TroopReferences* board = handle.TryGet()) board->tierNameInfos.clear();
    }
    if (const TroopLine* rows = troopLineOrder.TryGet()) {
        for (const TroopLine::TroopTypeInfo& row : rows->troopTypes) {
            engine::Object* parent = row.parentHanger.TryGet();
            // A live row is emptied by immediate destruction because the loop ends only when the
            // child count reaches zero; models still hanging here would also be arranged again
            // together with the new ones.
            if (parent == nullptr) continue;
            while (parent->ChildCount() > 0) parent->GetWorld().DestroyImmediate(parent->Child(0));
            // The size of this list becomes the marker count in NextCharacterInHanger, so it must
            // not carry over from the models just destroyed.
            if (HangerArranger* hanger = GetHangerArrangerForEnum(row.troopTypeEnum)) hanger->inSeenObjs.clear();
        }
    }
    SetReferencesWithEnum();
    GenerateTheModelsIntoTheHanger();
    const TroopLine* line = troopLineOrder.TryGet();
    if (line == nullptr) return;
    for (const TroopLine::TroopTypeInfo& row : line->troopTypes) {
        engine::Object* parent = row.parentHanger.TryGet();
        // The arranger is reached from the row's parent through HangerGetter and the object it
        // points to. A row with a gap in that chain keeps its new models but they are not
        // arranged.
        const HangerGetter* getter = parent != nullptr ? parent->GetComponent<HangerGetter>() : nullptr;
        engine::Object* holder = getter != nullptr ? getter->myHanger.TryGet() : nullptr;
        HangerArranger* hanger = holder != nullptr ? holder->GetComponent<HangerArranger>() : nullptr;
        if (hanger == nullptr) continue;
        hanger->ArrangeSoldiers(GetAllChildrenListOfTransformParent(*parent), distanceBetweenModels);
    }
}

void BarrackSystem::SetReferencesWithEnum() {
    const TroopManager* troops = TroopManager::instance.TryGet();
    if (troops == nullptr) return;
    for (const auto& row : troops->troopDataUnitList) {
        if (row == nullptr) continue;
        const auto type = EnumData::TroopTypeOfName(row->troopType);
        const auto tier = EnumData::TroopTierOfName(row->troopTierName);
        // The tier is used as an index below, so a row whose names map to no enum value has to be
        // dropped here.
        if (!type || !tier) {
            engine::LogWarning("barracks: troop {} has no known type or tier", row->troopID);
            continue;
        }
        for (const auto& handle : troopRefs) {
            TroopReferences* board = handle.TryGet();
            if (board == nullptr || board->troopType != *type) continue;
            // The first row of a type opens all four slots, so tiers can be written by index in
            // whatever order the rows come. A type without rows keeps an empty board, which
            // FillWall refuses.
            if (board->tierNameInfos.empty()) board->tierNameInfos.resize(kTiers);
            // A later row of the same type and tier replaces the earlier one: with two rows in one
            // tier, the second one's troopID ends up as the leading ID, whatever their order
            // numbers.
            board->tierNameInfos[std::size_t(*tier)] = {*tier, art::Icons::Shared().Get(IconOf(*troops, *type, *tier)),
                                                        row->troopID};
        }
    }
}

// Matches the enum names against the row's text and returns the first hit, sharing ownership with
// the catalogue. Null means that no row of this tier has that order number.
std::shared_ptr<TroopDataUnit> BarrackSystem::GetModelFromTypeTierOrder(EnumData::TroopType type,
                                                                        EnumData::TroopTierType tier, int order) const {
    const TroopManager* troops = TroopManager::instance.TryGet();
    if (troops == nullptr) return nullptr;
    for (const auto& row : troops->troopDataUnitList) {
        if (row != nullptr && row->troopType == engine::NameOf(type) && row->troopTierName == engine::NameOf(tier) &&
            row->order_number == order) {
            return row;
        }
    }
    return nullptr;
}

void BarrackSystem::GenerateTheModelsIntoTheHanger() {
    const TroopManager* troops = TroopManager::instance.TryGet();
    const TroopLine* line = troopLineOrder.TryGet();
    if (troops == nullptr || line == nullptr) return;
    // Relies on the type values running from 0 without gaps and on TRAPS being the highest; a type
    // numbered after it would get no models.
    for (int t = 0; t <= int(EnumData::TroopType::TRAPS); ++t) {
        const auto type = EnumData::TroopType(t);
        for (int r = 0; r < kTiers; ++r) {
            const auto tier = EnumData::TroopTierType(r);
            // The count doubles as the highest order number, so a tier's numbers must run from 1
            // without gaps. With rows numbered 1, 2 and 4 the count is 3: orders 1 and 2 are
            // built, 3 logs the warning and 4 is not reached.
            const int count =
                GetTroopsCountOfTroopTypeTierType(std::string(engine::NameOf(type)), std::string(engine::NameOf(tier)));
            for (int order = 1; order <= count; ++order) {
                const auto kind = GetModelFromTypeTierOrder(type, tier, order);
                if (kind == nullptr) {
                    engine::LogWarning("barracks: no {} {} troop with order number {}", engine::NameOf(type),
                                       engine::NameOf(tier), order);
                    continue;
                }
                const TroopManager::Models_Troops_Info* entry = troops->GetModelInfoFromID(kind->troopID);
                // The search does not stop at the first hit, so two rows of the same type would
                // each get their own model of the kind.
                for (const TroopLine::TroopTypeInfo& row : line->troopTypes) {
                    engine::Object* parent = row.parentHanger.TryGet();
                    if (row.troopTypeEnum != type || parent == nullptr) continue;
                    engine::Object& model = entry != nullptr && entry->model
                                                ? entry->model(*parent)
                                                : art::BuildTroopModel(*parent, kind->troopID);
                    // Ties the built object to its kind by ID and keeps a handle to the child
                    // named "Model", so both can be read from the object later.
                    auto& id = model.AddComponent<CharacterIDTransformGetter>();
                    id._id = kind->troopID;
                    id.myTransformModel = engine::Handle<engine::Object>(model.Find("Model"));
                }
            }
        }
    }
}

int BarrackSystem::GetTroopsCountOfTroopTypeTierType(const std::string& type, const std::string& tier) const {
    const TroopManager* troops = TroopManager::instance.TryGet();
    if (troops == nullptr) return 0;
    int count = 0;
    for (const auto& row : troops->troopDataUnitList) {
        if (row != nullptr && row->troopType == type && row->troopTierName == tier) ++count;
    }
    return count;
}

// Keeps the child order, so the arranger receives the models in the order in which they were
// built.
std::vector<engine::Handle<engine::Object>> BarrackSystem::GetAllChildrenListOfTransformParent(engine::Object& parent) {
    std::vector<engine::Handle<engine::Object>> children;
    children.reserve(parent.ChildCount());
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) children.emplace_back(parent.Child(i));
    return children;
}

TroopReferences* BarrackSystem::GetTroopReferencesFromTroopType(const std::string& type) const {
    for (const auto& handle : troopRefs) {
        TroopReferences* board = handle.TryGet();
        if (board != nullptr && engine::NameOf(board->troopType) == type) return board;
    }
    return nullptr;
}

}  // namespace army

// The stronghold's panel: the boost list with the feast countdown, the building list and the skin list.
#include <cmath>

#include "army/troops/troop_inventory.h"
#include "city/buildings/building_manager.h"
#include "city/screens/active_boost_element.h"
#include "city/skins/castle_skin_element.h"
#include "city/stronghold/heading_element.h"
#include "city/stronghold/stronghold_element.h"
#include "city/stronghold/stronghold_manager_deux.h"
#include "core/frame/date_time_getter.h"
#include "core/requests/dashboard_manager.h"
#include "core/socket/vh_socket_manager.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "ui/navigation/object_pool.h"
#include "ui/text/shn_converter.h"

namespace city {
namespace {

using Pool = EnumData::StrongholdPool;

constexpr double kDay = 86400.0;
// 23 * 3600 + 45 * 60 = 85500 seconds after midnight.
constexpr double kFeast = 23.0 * 3600.0 + 45.0 * 60.0;  // 23:45, local time

void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

std::string Short(std::int64_t value) { return ui::SHNConverter::GetShorthandNotation(value); }

// Turns a field name into display words: Troop_Attack_Boost becomes Troop Attack Boost.
std::string Label(std::string_view field) {
    std::string text(field);
    for (char& c : text) c = c == '_' ? ' ' : c;
    return text;
}

}  // namespace

// At 23:00:00 now is 82800 and the result 2700. At 23:50:00 now is 85800, so the result is 85500 +
// 86400 - 85800 = 86100, or 23 hours 55 minutes. At exactly 23:45:00 the strict comparison picks
// tomorrow's feast and gives a full 86400, not 0.
double StrongholdManagerDeux::SecondsToFeast(int hour, int minute, int second, int millisecond) {
    const double now = hour * 3600.0 + minute * 60.0 + second + millisecond / 1000.0;
    // Always the next feast: one that is past today is tomorrow's.
    return now < kFeast ? kFeast - now : kFeast + kDay - now;
}

std::string StrongholdManagerDeux::FeastCountdown(double seconds) {
    const auto whole = static_cast<std::int64_t>(std::floor(std::fabs(seconds)));
    // Days, hours, minutes and seconds: 49500 splits into 0, 13, 45, 0 and reads 13:45:00.
    const std::int64_t fields[] = {whole / 86400, whole / 3600 % 24, whole / 60 % 60, whole % 60};
    std::string text;
    bool leading = true;
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        // Zeros are dropped only in front of the first non-zero field, and the seconds always
        // stay: 5 reads 05, and 3600 reads 01:00:00.
        if (leading && fields[i] == 0 && i + 1 < std::size(fields)) continue;
        leading = false;
        std::string part = std::to_string(fields[i]);
        if (part.size() < 2) part.insert(0, "0");
        text += (text.empty() ? "" : ":") + part;
    }
    // All four are shown when all are zero; otherwise the zero fields in front are dropped.
    if (whole == 0) return "00:00:00:00";
    return text;
}

// Nothing moves while the panel is hidden or before OnServerTime has set timeLeft. Time spent
// hidden is therefore not counted here; the server time requested by UpdateStrongholdUIData sets
// the countdown afresh.
void StrongholdManagerDeux::Update() {
    const engine::Object* screen = strongholdDescriptionScreen.TryGet();
    if (screen == nullptr || !screen->ActiveInHierarchy() || !feastKnown_) return;
    timeLeft -= engine::Time().deltaTime;
    // A frame can step past zero: 0.01 left less 0.03 is -0.02, and adding a day gives 86399.98,
    // so the overshoot is not lost.
    if (timeLeft <= 0.0) timeLeft += kDay;  // the next feast
    const auto shown = static_cast<std::int64_t>(std::floor(timeLeft));
    if (shown == feastShown_) return;  // the text changes once a second
    feastShown_ = shown;
    if (ActiveBoostElement* row = feastTimerElement.TryGet()) {
        Write(row->activeBoostText, "Troops Feast time in " + FeastCountdown(timeLeft));
    }
}

// The name passed to the pool has to be one that BuildStrongholdPanel registered. The result can
// be null, so callers check it before use.
engine::Object* StrongholdManagerDeux::Row(Pool kind) const {
    ui::ObjectPool* pool = strongholdObjectPool.TryGet();
    if (pool == nullptr) {
        engine::LogError("StrongholdManagerDeux: no row pool");
        return nullptr;
    }
    return pool->GetObjectFromPool(NameOf(kind));
}

void StrongholdManagerDeux::AddHeading(std::string_view text) {
    engine::Object* row = Row(Pool::BoostsHeadingPrefab);
    auto* heading = row != nullptr ? row->GetComponent<HeadingElement>() : nullptr;
    if (heading != nullptr) Write(heading->headingText, std::string(text));
}

ActiveBoostElement* StrongholdManagerDeux::AddBoostRow(std::string_view text) {
    engine::Object* row = Row(Pool::ActiveBoostsPrefab);
    auto* element = row != nullptr ? row->GetComponent<ActiveBoostElement>() : nullptr;
    // An empty text leaves the label as it is; the feast row relies on this, since Update writes
    // its words later. The element is returned so that the caller can keep a handle to the row.
    if (element != nullptr && !text.empty()) Write(element->activeBoostText, std::string(text));
    return element;
}

void StrongholdManagerDeux::UpdateStrongholdUIData() {
    if (engine::Object* holder = boostPrefabHolder.TryGet()) {
        // The children are gathered before the first is returned, so handing rows back cannot
        // disturb the walk over the holder's child list.
        std::vector<engine::Object*> old;
        for (engine::Object& child : holder->Children()) old.push_back(&child);
        for (engine::Object* child : old) ui::ObjectPool::ReturnObjectToPool(*child);
    }
    AddHeading("Troop Upkeep");
    // The answer may come after the manager is gone, so the callback holds a handle and resolves
    // it on arrival. With no socket manager no time is requested, and feastKnown_ stays as it was.
    if (core::VHSocketManager* channel = core::VHSocketManager::instance.TryGet()) {
        channel->UpdateTimeStamps(
            [self = engine::Handle<StrongholdManagerDeux>(*this)](const core::ServerTimeStampUnit& time) {
                if (StrongholdManagerDeux* live = self.TryGet()) live->OnServerTime(time.servertimestamp);
            });
    }
    feastTimerElement = AddBoostRow({});
    feastShown_ = -1;  // the new row takes the countdown at the next frame
    // The stored upkeep is shown at once. The handle is set before the troop request goes out, so
    // an answer finds the new row and not the one just returned.
    troopUpkeepElement = AddBoostRow("Food Required: " + std::to_string(totalUpkeepCost));
    army::TroopInventory::GetTroopDataFromMainServer(EnumData::GetTrainedTroopsDataFrom::StrongholdScreen);

    // The attack block's heading carries the sum of its rows.
    engine::Object* attackHeading = Row(Pool::BoostsHeadingPrefab);
    // The heading is fetched ahead of its rows but written after the loop, when the sum is known:
    // rows of 5 and 10 with the rest at 0 give 15%.
    std::int64_t attackSum = 0;
    // Pairs a field's name with a pointer to it, so one loop can label, read and sum them. A new
    // AttackBoost field needs an entry here to be shown and counted.
    static constexpr std::pair<std::string_view, std::int64_t AttackBoost::*> kAttack[] = {
        {"VIP_Boost", &AttackBoost::VIP_Boost},
        {"Infantry_Boost", &AttackBoost::Infantry_Boost},
        {"Ranged_Boost", &AttackBoost::Ranged_Boost},
        {"Calvary_Boost", &AttackBoost::Calvary_Boost},
        {"Seige_Boost", &AttackBoost::Seige_Boost},
        {"Troop_Attack_Boost", &AttackBoost::Troop_Attack_Boost},
        {"Wall_Trap_Boost", &AttackBoost::Wall_Trap_Boost},
        {"Hero_Attack_Boost", &AttackBoost::Hero_Attack_Boost},
        {"Troop_March_Boost", &AttackBoost::Troop_March_Boost},
    };
    for (const auto& [name, field] : kAttack) {
        const std::int64_t value = allAttackBoosts.*field;
        AddBoostRow(Label(name) + ": " + std::to_string(value) + "%");
        attackSum += value;
    }
    if (auto* heading = attackHeading != nullptr ? attackHeading->GetComponent<HeadingElement>() : nullptr) {
        Write(heading->headingText, "Attack Boost: " + std::to_string(attackSum) + "%");
    }

    AddHeading("Production Boosts");
    const auto production = [&](const char* label, std::int64_t boost, std::int64_t perHour) {
        AddBoostRow(std::string(label) + std::to_string(boost) + "% \nProduction Per Hour: " + Short(perHour));
    };
    production("Farm boost: ", currentFarmActiveBoost, farmProductionPerHour);
    production("Mine boost: ", currentMineActiveBoost, mineProductionPerHour);
    production("Logging Camp boost: ", currentLoggingCampActiveBoost, loggingCampProductionPerHour);
    production("Villa boost: ", currentVillaActiveBoost, vilaProductionPerHour);
    production("Quarry boost: ", currentQuarryActiveBoost, quarryProductionPerHour);

    AddHeading("Other Boosts");
    AddBoostRow("Defense Boost: " + std::to_string(currentDefenseActiveBoost) + "%");
    AddBoostRow("Health Boost: " + std::to_string(currentHealthActiveBoost) + "%");
    AddBoostRow("Rally Size Boost: " + std::to_string(currentRallySizeActiveBoost) + "%");

    AddHeading("Slot Sizes");
    AddBoostRow("March Size: " + Short(currentMarchSize));
    AddBoostRow("Max March Slots: " + Short(currentMaxMarchSlots));
    AddBoostRow("Max Alliance Help: " + Short(currentMaxAllianceHelps));
    AddBoostRow("Max Encampments: " + Short(currentMaxEncampmentSlots));
}

// Resetting feastShown_ to -1, which no floored time above zero can equal, makes the next shown
// frame rewrite the text. feastKnown_ then lets Update run.
void StrongholdManagerDeux::OnServerTime(std::int64_t servertimestamp) {
    const core::LocalDateTime local = core::DateTimeGetter::unixtoDT(servertimestamp);
    timeLeft = SecondsToFeast(local.hour, local.minute, local.second, local.millisecond);
    feastShown_ = -1;
    feastKnown_ = true;
}

// Searches the kind rows only. Plot rows are given the same building name, so keeping them in
// their own list stops them from matching here.
StrongholdElement* StrongholdManagerDeux::GetStrongholdElement(const std::string& buildingID) const {
    for (const auto& handle : strongholdElementList) {
        StrongholdElement* row = handle.TryGet();
        if (row != nullptr && row->Name() == buildingID) return row;
    }
    return nullptr;
}

// Brings one kind's row in line with what stands in the city. A level of -1 means there is none,
// and an existing row goes back to the pool; otherwise a missing row is made and the level
// rewritten. Unfolded plot rows are cleared first, as they may be out of date. Stronghold and
// Graveyard get no row and leave the list untouched.
void StrongholdManagerDeux::UpdateStrongholdPanel(const std::string& buildingID) {
    if (buildingID == "Stronghold" || buildingID == "Graveyard") return;
    ClearAllBuildingsChildrens();
    const BuildingManager* buildings = BuildingManager::instance.TryGet();
    if (buildings == nullptr) return;
    StrongholdElement* row = GetStrongholdElement(buildingID);
    const int level = buildings->GetMaximumLevelForBuilding(buildingID);
    if (level != -1) {
        if (row == nullptr) {
            engine::Object* object = Row(Pool::BuildingSpecifics);
            row = object != nullptr ? object->GetComponent<StrongholdElement>() : nullptr;
            if (row == nullptr) return;
            const auto* entry = buildings->GetBuildingIconSpriteFromID(buildingID);
            // The level stays empty here because UpdateElement below writes it for new and
            // existing rows alike. Without an icon entry the row gets an empty sprite.
            row->SetElements(entry != nullptr ? entry->buildingIcon : engine::Sprite{}, buildingID, "");
            if (const auto kind = ValueOfName<EnumData::Buildings>(buildingID)) row->buildings = *kind;
            strongholdElementList.emplace_back(*row);
        }
        row->UpdateElement(std::to_string(level));
        return;
    }
    if (row == nullptr) return;
    // The handle leaves the list before the row goes to the pool; otherwise GetStrongholdElement
    // could still find the returned row and a later update would write to it.
    std::erase_if(strongholdElementList, [row](const auto& handle) { return handle.TryGet() == row; });
    ui::ObjectPool::ReturnObjectToPool(row->Owner());
}

// Clearing first means that the plots of one kind at most are unfolded. It also resets isOpen and
// the arrows on the kind rows, so a caller has to mark its row open after this call, not before.
void StrongholdManagerDeux::ShowAllChildBuildings(StrongholdElement& parentElement, EnumData::Buildings building_id) {
    ClearAllBuildingsChildrens();
    const BuildingManager* buildings = BuildingManager::instance.TryGet();
    const engine::OrderedMap<int>* levels = buildings != nullptr ? buildings->plot_TO_levelDic(building_id) : nullptr;
    if (levels == nullptr) return;
    const std::string name(NameOf(building_id));
    const auto* entry = buildings->GetBuildingIconSpriteFromID(name);
    // With the kind's row at index 4, plots A, B and C each go to index 5 in turn and push the
    // earlier ones down, so they read C, B, A.
    for (const auto& [plot, level] : *levels) {
        engine::Object* object = Row(Pool::ViewAllBuildingsPrefab);
        auto* child = object != nullptr ? object->GetComponent<StrongholdElement>() : nullptr;
        // Plot rows placed before this point are already in the child list, so the next clear
        // returns them.
        if (child == nullptr) return;
        // Each goes straight after the kind's row, so the plots read in reverse order.
        object->SetSiblingIndex(parentElement.Owner().SiblingIndex() + 1);
        child->SetElements(entry != nullptr ? entry->buildingIcon : engine::Sprite{}, name, std::to_string(level));
        child->buildings = building_id;
        strongholdBuildingChildElementList.emplace_back(*child);
    }
}

// Emptying the list after the returns keeps a second call from handing the same rows back again.
// The live kind rows are then all set to closed, whether or not they were open.
void StrongholdManagerDeux::ClearAllBuildingsChildrens() {
    for (const auto& handle : strongholdBuildingChildElementList) {
        if (StrongholdElement* child = handle.TryGet()) ui::ObjectPool::ReturnObjectToPool(child->Owner());
    }
    strongholdBuildingChildElementList.clear();
    for (const auto& handle : strongholdElementList) {
        if (StrongholdElement* row = handle.TryGet()) {
            row->isOpen = false;
            row->ShowArrows(false);
        }
    }
}

void StrongholdManagerDeux::SetBuildingsHeading(std::string_view heading) {
    // One heading is reused while it is alive, so later calls change its text and do not stack up
    // headings. If the pool gave none, the next call tries again.
    if (!buildingsHeading.Alive()) buildingsHeading = Row(Pool::BuildingHeadingPrefab);
    engine::Object* row = buildingsHeading.TryGet();
    if (auto* element = row != nullptr ? row->GetComponent<HeadingElement>() : nullptr) {
        Write(element->headingText, std::string(heading));
    }
}

void StrongholdManagerDeux::UpdateUserCastleSkinMenu() {
    engine::Log("UpdateUserCastleSkinMenu");
    ClearAllCastleSkinElements();
    if (engine::Object* old = castleSkinHeading.TryGet()) ui::ObjectPool::ReturnObjectToPool(*old);
    engine::Object* heading = Row(Pool::BuildingHeadingPrefab);
    if (heading == nullptr) return;
    // The skins share a list with the buildings. The heading at index 0 and the skins from index 1
    // on put this block at the top.
    heading->SetSiblingIndex(0);
    castleSkinHeading = heading;
    if (auto* element = heading->GetComponent<HeadingElement>()) Write(element->headingText, "Unlocked Castle Skins");
    const core::DashboardManager* account = core::DashboardManager::existing();
    if (account == nullptr) return;
    for (std::size_t i = 0; i < account->unlockedCastleSkins.size(); ++i) {
        engine::Object* row = Row(Pool::SwitchCastleSkinPrefab);
        auto* skin = row != nullptr ? row->GetComponent<CastleSkinElement>() : nullptr;
        if (skin == nullptr) return;
        row->SetSiblingIndex(i + 1);
        castleSkinElementList.emplace_back(*skin);
        const int value = account->unlockedCastleSkins[i];
        // Only 0 and 1 may reach the cast to CastleSkins. A value of 2 is logged, its row goes
        // back to the pool and its handle is popped, and the loop carries on with the next skin.
        if (value != 0 && value != 1) {
            engine::LogError("StrongholdManagerDeux: an unknown castle skin {}; skipped", value);
            ui::ObjectPool::ReturnObjectToPool(*row);
            castleSkinElementList.pop_back();
            continue;
        }
        skin->PopulateFields(static_cast<EnumData::CastleSkins>(value));
    }
}

// Rows destroyed in the meantime are skipped, and the emptied list keeps no handle to a returned
// row.
void StrongholdManagerDeux::ClearAllCastleSkinElements() {
    for (const auto& handle : castleSkinElementList) {
        if (CastleSkinElement* row = handle.TryGet()) ui::ObjectPool::ReturnObjectToPool(row->Owner());
    }
    castleSkinElementList.clear();
}

}  // namespace city

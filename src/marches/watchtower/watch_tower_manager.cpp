/*
 * Keeps the warnings of coming marches and drives what announces them. A new warning passes
 * through the icon, the glow and sound, and then a pooled row filled according to the watchtower's
 * level; deleting it undoes the record and the row by march id. The stored holders and the shown
 * rows are separate collections, and a holder may exist without a row when the pool cannot supply
 * one. The benefit list draws on the same pool but tracks its own rows.
 */
#include "marches/watchtower/watch_tower_manager.h"

#include <algorithm>
#include <optional>

#include "art/sounds/game_sounds.h"
#include "city/screens/building_benefits_script.h"
#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "engine/json/json_enum_names.h"
#include "engine/scene/object.h"
#include "engine/widgets/widget.h"
#include "marches/watchtower/watch_tower_data.h"
#include "marches/watchtower/watch_tower_data_script.h"
#include "ui/navigation/object_pool.h"
#include "ui/sound/sound_manager.h"

namespace marches {
namespace {

using art::AllGameAudioNames;
using EnumData::WatchTowerMarchType;

void Play(AllGameAudioNames sound) {
    if (ui::SoundManager* sounds = core::MakeSingleton::Sound()) sounds->PlaySound(sound);
}

}  // namespace

void WatchTowerManager::AddNotificationInWatchTower(const WatchTowerDataHolder& holder) {
    // Read before the duplicate check, so even a repeated warning refreshes the stored level.
    currentWatchTowerLevel = GetMaxLevelAvailable();
    // Returning here means a repeat neither sounds the alarm again nor takes a second row.
    if (watchTowerDataHolder.contains(holder.id)) {
        engine::Log("watchtower: {} is already announced; the warning stays as it is", holder.id);
        return;
    }
    if (engine::Object* icon = notificationIcon.TryGet(); icon != nullptr && !icon->ActiveSelf()) {
        icon->SetActive(true);
    }
    StartScreenGlowEffect(holder.marchPurpose);
    ShowWatchTowerNotification(holder);
}

void WatchTowerManager::StartScreenGlowEffect(const std::string& marchPurpose) {
    engine::Graphic* glow = screenColorGlowImage.TryGet();
    if (glow != nullptr) glow->Owner().SetActive(true);
    // The text must match the name of an enum value. Any other text still turns the glow on, but
    // changes no colour and plays nothing.
    const std::optional<WatchTowerMarchType> purpose = engine::ValueOfName<WatchTowerMarchType>(marchPurpose);
    if (!purpose) {
        engine::Log("watchtower: a march of purpose '{}' keeps the glow's colour", marchPurpose);
        return;
    }
    struct Look {
        // A pointer to a member, so the colour is read from this manager when it is applied and
        // changed settings take effect.
        glm::vec4 WatchTowerManager::* colour;
        std::optional<AllGameAudioNames> sound;
    };
    const auto look = [&]() -> Look {
        switch (*purpose) {
            case WatchTowerMarchType::Attacking:
                return {&WatchTowerManager::attackingMarch, AllGameAudioNames::IncomingAttackOrScountMusic};
            case WatchTowerMarchType::Scouting:
                return {&WatchTowerManager::scoutingMarch, AllGameAudioNames::IncomingAttackOrScountMusic};
            case WatchTowerMarchType::Ralling:
                return {&WatchTowerManager::attackingMarch, AllGameAudioNames::IncomingRallyMusic};
            case WatchTowerMarchType::Returning:
                return {&WatchTowerManager::heroReturningMarch, std::nullopt};
            case WatchTowerMarchType::DonatingTroops:
                return {&WatchTowerManager::troopDonationMarch, std::nullopt};
            case WatchTowerMarchType::DonatingResources:
                return {&WatchTowerManager::resourceDonationMarch, std::nullopt};
        }
        // Reached for a value without a case above; the null colour and missing sound make both
        // steps below do nothing.
        return {nullptr, std::nullopt};
    }();
    if (glow != nullptr && look.colour != nullptr) glow->color = this->*look.colour;
    if (look.sound) Play(*look.sound);
}

void WatchTowerManager::ShowWatchTowerNotification(const WatchTowerDataHolder& holder) {
    // Stored before a row is sought, so HasWarning answers true and repeats are refused even if no
    // row can be had.
    watchTowerDataHolder.insert({holder.id, holder});
    ui::ObjectPool* pool = watchTowerObjectPool.TryGet();
    engine::Object* row =
        pool != nullptr
            ? pool->GetObjectFromPool(engine::NameOf(EnumData::WatchtowerPool::WatchTowerNotificationPrefab))
            : nullptr;
    WatchTowerDataScript* script = row != nullptr ? row->GetComponent<WatchTowerDataScript>() : nullptr;
    if (script == nullptr) {
        engine::Log("watchtower: no warning row for {}; the warning is kept without one", holder.id);
        return;
    }
    // Set before PopulateFields, which names the id in its log message.
    // DeleteWatchTowerNotification also finds the row by this id.
    script->id = holder.id;
    watchTowerNoficationObjects.emplace_back(*script);
    // The level is applied once, here; a later upgrade does not rewrite rows already shown.
    script->PopulateFields(WatchTowerDataFor(holder, currentWatchTowerLevel));
}

void WatchTowerManager::DeleteWatchTowerNotification(const std::string& id) {
    Play(AllGameAudioNames::MainBGThemeMusic);
    // A missing record does not end the call: the row search and the clearing up below still run.
    if (watchTowerDataHolder.erase(id) == 0) engine::Log("watchtower: no warning for {}", id);
    const auto row = std::find_if(watchTowerNoficationObjects.begin(), watchTowerNoficationObjects.end(),
                                  [&](const engine::Handle<WatchTowerDataScript>& each) {
                                      const WatchTowerDataScript* script = each.TryGet();
                                      return script != nullptr && script->id == id;
                                  });
    if (row != watchTowerNoficationObjects.end()) {
        // Get is fine here because the search matched only live handles. The row goes back before
        // the erase, which invalidates the iterator.
        ui::ObjectPool::ReturnObjectToPool(row->Get().Owner());
        watchTowerNoficationObjects.erase(row);
        if (engine::Graphic* glow = screenColorGlowImage.TryGet()) glow->Owner().SetActive(false);
    }
    // Rows that went with their screen count no more.
    std::erase_if(watchTowerNoficationObjects,
                  [](const engine::Handle<WatchTowerDataScript>& each) { return each.TryGet() == nullptr; });
    engine::Object* icon = notificationIcon.TryGet();
    // Checked after dead handles are dropped, since otherwise they would keep the icon lit with no
    // row left.
    if (icon != nullptr && icon->ActiveSelf() && watchTowerNoficationObjects.empty()) icon->SetActive(false);
}

void WatchTowerManager::InitializeWatchTowerBenefits(const std::vector<city::BuildingLevelSpecific>& levels) {
    // Rows from the previous fill go back first, so calling this again replaces the list and does
    // not lengthen it.
    for (const engine::Handle<engine::Object>& shown : goListToClear) {
        if (engine::Object* row = shown.TryGet()) ui::ObjectPool::ReturnObjectToPool(*row);
    }
    goListToClear.clear();
    ui::ObjectPool* pool = watchTowerObjectPool.TryGet();
    if (pool == nullptr) {
        engine::LogError("watchtower: no pool for the benefit rows; the {} levels are not listed", levels.size());
        return;
    }
    for (const city::BuildingLevelSpecific& level : levels) {
        // Guards the index 1 used below. Rows filled before the faulty level stay listed, and
        // later levels are not tried.
        if (level.modifying_params.size() < 2) {
            engine::LogError("watchtower: level {} has {} parameters, not two; the benefit list stops there",
                             level.level, level.modifying_params.size());
            return;
        }
        engine::Object* row =
            pool->GetObjectFromPool(engine::NameOf(EnumData::WatchtowerPool::WatchTowerBenefitsPrefab));
        auto* script = row != nullptr ? row->GetComponent<city::BuildingBenefitsScript>() : nullptr;
        if (script == nullptr) {
            engine::LogError("watchtower: no benefit row for level {}; the list stops there", level.level);
            // This row is not yet in goListToClear, so no later call would return it.
            if (row != nullptr) ui::ObjectPool::ReturnObjectToPool(*row);
            return;
        }
        script->PopulateFields(std::to_string(level.level), level.modifying_params[1].description);
        // Recorded so that the next fill can hand the row back.
        goListToClear.emplace_back(*row);
    }
}

}  // namespace marches

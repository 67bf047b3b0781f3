/*
 * Turns a castle's record into what the map shows: model, texts, fire, smoke, captured-hero mark
 * and shield dome. UpdateCastleUI runs the whole sequence, while the smaller methods change one
 * aspect each. The fire is a countdown task backed by a stored end time, from which OnEnable
 * starts the remainder when the object is shown. For the signed-in player's castle the same steps
 * also report the skin to the dashboard and the shield and fire to the PeaceShieldManager.
 */
#include "world/map_objects/castle_script.h"

#include <algorithm>
#include <limits>

#include "art/palette.h"
#include "core/frame/string_constants.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "world/kingdom/kingdom_enums.h"
#include "world/kingdom/kingdom_records.h"
#include "world/map_objects/kingdom_templates.h"
#include "world/map_objects/map_object_links.h"
#include "world/peace_shield/peace_shield_manager.h"

namespace world {
namespace {

// Clamps instead of wrapping: 5,000,000,000 seconds becomes 2,147,483,647, so a huge total cannot
// turn negative.
std::int32_t Seconds32(std::int64_t seconds) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A value without a name is written as its number, so that the log still tells which skin was
// asked for.
std::string SkinText(EnumData::CastleSkins skin) {
    const std::string_view name = engine::NameOf(skin);
    return name.empty() ? std::to_string(static_cast<int>(skin)) : std::string(name);
}

// Tolerates an empty handle and leaves an object alone that is already in the wanted state, so
// repeated updates cause no needless switching.
void SetShown(const engine::Handle<engine::Object>& handle, bool shown) {
    if (engine::Object* object = handle.TryGet(); object != nullptr && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

PeaceShieldManager* Ambience() { return PeaceShieldManager::instance.TryGet(); }

// The name's colour on the map: the player's own, an ally's or anybody else's.
glm::vec4 SideColour(const CastleScript& castle) {
    // The own castle is tested first. Both alliance hooks must be set and answer true for the
    // ally's colour; a missing hook leaves the foe's.
    const MapObjectLinks& links = MapObjectLinks::Get();
    art::Hex hex = art::ui_colors::Foe;
    if (castle.IsOwnCastle()) {
        hex = art::ui_colors::Own;
    } else if (links.inAlliance && links.inAlliance() && links.isAllianceMember &&
               links.isAllianceMember(castle.userId)) {
        hex = art::ui_colors::Ally;
    }
    return glm::vec4(art::Srgb(hex), 1.0f);
}

}  // namespace

bool CastleScript::IsOwnCastle() const {
    const core::DashboardManager* dashboard = core::DashboardManager::existing();
    // The empty check keeps a castle without an owner from matching a login id that is still
    // empty.
    return dashboard != nullptr && !userId.empty() && userId == dashboard->logIn_id;
}

void CastleScript::UpdateCastleUI(const UserKingdomDetails& userKingdomDetails) {
    const UserDetails& userdetail = userKingdomDetails.userdetail;
    // Set before the rest, because IsOwnCastle and the alliance test compare this id, and the
    // name's colour, the skin and the shield steps below depend on them.
    userId = userKingdomDetails.user_id;
    isKing = userdetail.is_king;
    if (engine::Label* level = castleLevel.TryGet()) level->SetText(userdetail.castle_level);
    if (engine::Label* name = playerNameAndTag.TryGet()) {
        name->SetText(userdetail.alliance_tag.empty() ? userdetail.username
                                                      : "[" + userdetail.alliance_tag + "] " + userdetail.username);
        name->color = SideColour(*this);
    }
    castleSkin = static_cast<EnumData::CastleSkins>(userdetail.applied_castle_skin);
    ChooseCastleSkin(castleSkin);
    // The king's look replaces the skin just chosen. For anybody else the Default model gets its
    // normal material back, even if another skin is showing, because an earlier king's record may
    // have left it gold.
    if (isKing) {
        SetKingCastle();
    } else if (engine::Object* model = GetCurrentCastleObject(EnumData::CastleSkins::Default)) {
        if (auto* renderer = model->GetComponent<engine::MeshRenderer>()) renderer->material = NormalCastleMaterial();
    }
    // Ends the previous record's countdown before the times change; left running, it would put out
    // the new fire too early.
    StopBurning();
    totalBurningTime = Seconds32(userdetail.total_burning_time);
    burningExecutionTime = Seconds32(userdetail.total_burning_execution_time);
    StartBurning();
    heroCapturedCount = userdetail.hero_captured_count;
    SetShown(heroCaptureIndicator, heroCapturedCount > 0);
    TurnOnSmoke(userdetail.is_smoking);
    peaceShieldState = static_cast<EnumData::PeaceShieldState>(userdetail.peach_sheild_status);
    TogglePeaceShield(peaceShieldState);
    // Comes after the shield step, so for a burning own castle this is the last call the ambience
    // gets from the update.
    if (IsOwnCastle() && isCurrentlyBurning) {
        if (PeaceShieldManager* ambience = Ambience()) ambience->OnBeingAttacked();
    }
}

void CastleScript::ChooseCastleSkin(EnumData::CastleSkins skin) {
    if (IsOwnCastle()) {
        // Stored before the special account is considered, so the dashboard holds the applied skin
        // even when that account's own model is shown.
        if (core::DashboardManager* dashboard = core::DashboardManager::existing())
            dashboard->currentCastleSkin = static_cast<int>(skin);
    }
    const std::string& special = StringConstants::OSRIC_VANTAMO_ID;
    if (!special.empty() && userId == special) {
        ResetAllCastleModels();
        SetShown(castilloDeOsricVantamo, true);
        return;
    }
    SetCastleSkin(skin);
}

void CastleScript::SetCastleSkin(EnumData::CastleSkins skin) {
    // Everything is hidden first, so at most one model shows. If no entry matches, the castle
    // stays without a model and the error below is logged.
    ResetAllCastleModels();
    for (const CastleSkin& entry : castleModels) {
        if (entry.skinName != skin) continue;
        SetShown(entry.castleModel, true);
        return;
    }
    engine::LogError("Castle Model missing for given skin: {}", SkinText(skin));
}

void CastleScript::ResetAllCastleModels() {
    SetShown(castilloDeOsricVantamo, false);
    for (const CastleSkin& entry : castleModels) SetShown(entry.castleModel, false);
}

void CastleScript::SetKingCastle() {
    ResetAllCastleModels();
    SetCastleSkin(EnumData::CastleSkins::Default);
    engine::Object* model = GetCurrentCastleObject(EnumData::CastleSkins::Default);
    if (model == nullptr) return;
    // The material stays on the model's renderer after this call, until an update for an owner who
    // is not king restores it.
    if (auto* renderer = model->GetComponent<engine::MeshRenderer>()) renderer->material = GoldCastleMaterial();
}

engine::Object* CastleScript::GetCurrentCastleObject(EnumData::CastleSkins skin) const {
    for (const CastleSkin& entry : castleModels) {
        if (entry.skinName == skin) return entry.castleModel.TryGet();
    }
    engine::LogError("Castle missing for given skin: {}", SkinText(skin));
    return nullptr;
}

void CastleScript::StartBurning() {
    // Nothing is left to burn, as with 900 of 900 seconds run; the castle is then not marked as
    // burning.
    if (burningExecutionTime >= totalBurningTime) return;
    burningEverStarted_ = true;
    // The fire shows at once, even on a castle placed while the map is hidden; the countdown runs while shown.
    isCurrentlyBurning = true;
    SetShown(castleOnFireObject, true);
    // With 300 of 900 seconds already run, the fire ends 600 seconds from now.
    burningEndsAt_ = engine::Time().time + double(totalBurningTime - burningExecutionTime);
    // An inactive castle keeps only the flag and the end time; OnEnable starts its countdown from
    // them.
    if (IsActiveAndEnabled()) burning_ = StartTask(BurningTimer(burningExecutionTime, totalBurningTime), "burning");
}

void CastleScript::StopBurning() {
    // Before the first burning there is neither a fire nor a task to end.
    if (!burningEverStarted_) return;
    isCurrentlyBurning = false;
    SetShown(castleOnFireObject, false);
    StopTask(burning_);
}

engine::Task CastleScript::BurningTimer(int startTime, int endTime) {
    isCurrentlyBurning = true;
    SetShown(castleOnFireObject, true);
    // Only the difference counts: 300 to 900 waits as long as 0 to 600.
    co_await engine::Seconds(static_cast<float>(endTime - startTime));
    StopBurning();
}

void CastleScript::OnEnable() {
    if (!isCurrentlyBurning) return;
    const double left = burningEndsAt_ - engine::Time().time;
    // The time ran out while the castle was hidden, so the fire goes out at once.
    if (left <= 0.0) {
        StopBurning();
        return;
    }
    // The timer takes whole seconds, so the rest is rounded up: 12.3 left becomes 13, while
    // exactly 12 stays 12.
    burning_ = StartTask(BurningTimer(0, static_cast<int>(left + 0.999)), "burning");
}

void CastleScript::ToggleBurningAnimation(int executionTime, int totalTime) {
    StopBurning();
    burningExecutionTime = executionTime;
    totalBurningTime = totalTime;
    StartBurning();
}

void CastleScript::TurnOnSmoke(bool state) {
    isSmoking = state;
    SetShown(castleOnSmokeObject, state);
}

void CastleScript::TogglePeaceShield(EnumData::PeaceShieldState state) {
    // A value that is neither state changes nothing. The ambience hears of the own castle's shield
    // only, though each castle shows its dome.
    if (state == EnumData::PeaceShieldState::IsTurnedOff) {
        SetShown(peaceShield, false);
        isPeaceShieldAcitve = false;
        if (IsOwnCastle()) {
            if (PeaceShieldManager* ambience = Ambience()) ambience->PeaceShieldOff();
        }
    } else if (state == EnumData::PeaceShieldState::IsTurnedOn) {
        SetShown(peaceShield, true);
        isPeaceShieldAcitve = true;
        if (IsOwnCastle()) {
            if (PeaceShieldManager* ambience = Ambience()) ambience->PeaceShieldOn();
        }
    }
}

// Changes the owner's id alone; texts, model and effects stay as they were. If the castle already
// burns and is now the player's, the ambience is told here.
void CastleScript::SetUserCastle(std::string_view puser_id) {
    userId = puser_id;
    if (IsOwnCastle() && isCurrentlyBurning) {
        if (PeaceShieldManager* ambience = Ambience()) ambience->OnBeingAttacked();
    }
}

void CastleScript::onWin() {}

void CastleScript::onLoose() {
    // The new burning replaces the old one and is not added to it: with 300 seconds left and a
    // burningTimeCastle of 900, the fire lasts 900 more, not 1200.
    StopBurning();
    totalBurningTime = burningTimeCastle;
    burningExecutionTime = 0;
    StartBurning();
}

}  // namespace world

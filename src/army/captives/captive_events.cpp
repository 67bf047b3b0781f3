/*
 * Turns the captives' pushes into changes of the prison, the altar and the running timers. Each
 * handler reads its JSON into a record and leaves buildings and timers alone when that fails. One
 * timer id names a captive throughout: it is the _id of the record in either building and the key
 * of its countdown. The buildings are looked up through CaptiveHeroes on each push, so one that
 * arrives before they exist does not touch them.
 */
#include "army/captives/captive_events.h"

#include "army/captives/altar.h"
#include "army/captives/captive_heroes.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"

namespace army {
namespace {

using CharachterData::CapturedHeroDataUnit;

// The hooks are optional callbacks; each one is tested before it is called here, so a push is
// still handled when a screen has registered none.
CaptiveHeroes::Hooks& Hooks() { return CaptiveHeroes::hooks(); }

void CloseHeroSelection() {
    if (Hooks().closeHeroSelectionScreen) Hooks().closeHeroSelectionScreen();
}

void RefetchHero() {
    if (Hooks().GetCurrentHero) Hooks().GetCurrentHero();
}

const std::string& Player() { return core::DashboardManager::instance().logIn_id; }

template <class Record>
bool Read(const std::string& json, Record& record, std::string_view event) {
    if (engine::ReadJson(json, record)) return true;
    engine::LogError("captives: an unreadable {}; skipped", event);
    return false;
}

void Popup(std::string_view text) {
    if (ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp(text, "OK");
}

// Null until CaptiveHeroes exists and holds a prison, so callers have to check.
Prison* FoundPrison() {
    const CaptiveHeroes* captives = CaptiveHeroes::instance.TryGet();
    return captives != nullptr ? captives->FindPrison() : nullptr;
}
Altar* FoundAltar() {
    const CaptiveHeroes* captives = CaptiveHeroes::instance.TryGet();
    return captives != nullptr ? captives->FindAltar() : nullptr;
}

}  // namespace

void CaptiveEvents::AfterHeroCapturedSentToBothAttackerAndDefender(const std::string& json) {
    CloseHeroSelection();
    // Comes before the reading, so the hero is fetched again even when the push is unreadable.
    RefetchHero();
    HeroCapturedResponse capture;
    if (!Read(json, capture, "capture")) return;
    // Both sides receive this push. The hero's owner gets the message and nothing more; the rest
    // builds the captor's entry.
    if (capture.hero_owner_id == Player()) {
        Popup("Hero got captured");
        return;
    }
    const HeroCapturedDataUnit& timer = capture.captured_timer_data.data;
    CapturedHeroDataUnit record;
    // Holds the time already spent, so zero starts the full countdown.
    record.execution_time = 0;
    record.total_time = timer.total_time;
    record._id = timer._id;
    record.hero_stat_id = timer.hero_stat_id;
    record.hero_id = timer.hero_id;
    record.other_user_id = capture.hero_owner_id;
    record.other_username = capture.other_username;
    record.user_id = Player();
    Prison* prison = FoundPrison();
    if (prison == nullptr || capture.hero_capture_status != 1) return;
    prison->onTimerFinished(record);  // an older entry of the same captive goes
    prison->addHero(record);
    // Runs after the captive has been added, so the prison starts with its list complete.
    prison->onStart();
    Popup("Hero is captured in Prison");
}

void CaptiveEvents::WhenHeroIsShiftedToAltar(const std::string& json) {
    CloseHeroSelection();
    CharachterData::HeroAlterData shift;
    if (!Read(json, shift, "shift to the altar")) return;
    Prison* prison = FoundPrison();
    CapturedHeroDataUnit* held = prison != nullptr ? prison->Find(shift.timer_id) : nullptr;
    if (held == nullptr) {
        // The altar is searched too, so a push that comes twice still finds a captive who has
        // already moved.
        if (Altar* altar = FoundAltar()) held = altar->Find(shift.timer_id);
    }
    if (held == nullptr) return;  // a captive this client does not hold, e.g. on its owner's client
    // A copy, because held points at a record of the building, and the removal on the next line
    // may take that record away.
    CapturedHeroDataUnit record = *held;
    if (prison != nullptr) prison->onTimerFinished(record);
    record.execution_time = 0;
    record.total_time = shift.total_time;
    Altar* altar = FoundAltar();
    if (altar == nullptr) return;
    if (core::TimeManager* time = core::TimeManager::instance.TryGet(); time && time->ContainsTimerID(shift.timer_id)) {
        // The prison's countdown ran under the same timer id, so it has to go before the altar
        // starts again with this captive.
        time->ClearBaseParentTimers(shift.timer_id);
    }
    // The captive enters the altar only on the client of the player named as sender; elsewhere the
    // prison entry and the timer are just cleared.
    if (shift.sender_id == Player()) {
        // Told twice, the altar still holds the captive once: a second entry would outlive the execution.
        altar->removeHero(record);
        altar->addHero(record);
        altar->onStart();
    }
}

void CaptiveEvents::AfterHeroStartsToReturnAloneSentToBothAttackerAndDefender(const std::string& json) {
    CloseHeroSelection();
    HeroReturnResponse way;
    if (!Read(json, way, "way home")) return;
    // The push marks the start of the way, so updatePardons gets no time spent and shows the whole
    // march.
    way.execution_time = 0;
    if (Prison* prison = FoundPrison()) {
        CapturedHeroDataUnit named;
        // The push carries no full captive record, so one holding just the timer id stands for the
        // captive.
        named._id = way.timer_id;
        prison->onTimerFinished(named);
    }
    if (CaptiveHeroes* captives = CaptiveHeroes::instance.TryGet()) captives->updatePardons(way);
}

void CaptiveEvents::AfterHeroReachedToHisBaseSuccessfullySentToBothAttackerAndDefender(const std::string& json) {
    CloseHeroSelection();
    HeroReturnedToOwner arrival;
    if (!Read(json, arrival, "arrival home")) return;
    // updatePardons raises the warning for the hero's owner, and the arrival takes it down on the
    // receiver's client under the same timer id.
    if (arrival.receiver_id == Player() && Hooks().deleteWatchTowerWarning) {
        Hooks().deleteWatchTowerWarning(arrival.timer_id);
    }
    if (core::TimeManager* time = core::TimeManager::instance.TryGet()) time->DeleteTimerWithID(arrival.timer_id);
    // The old selection is dropped before the hero is fetched again.
    if (Hooks().clearSelectedHero) Hooks().clearSelectedHero();
    RefetchHero();
}

void CaptiveEvents::WhenHeroIsExecuted(const std::string& json) {
    CloseHeroSelection();
    CharachterData::HeroExecuteData execution;
    if (!Read(json, execution, "execution")) return;
    const bool selected = Hooks().heroSelected && Hooks().heroSelected();
    if (selected && execution.other_user_id == Player()) RefetchHero();
    // A hero that the server executed at the end of its countdown leaves the altar too, or a later row
    // would count it down again.
    if (Altar* altar = FoundAltar()) {
        CapturedHeroDataUnit named;
        named._id = execution.timer_id;
        altar->removeHero(named);
    }
    if (core::TimeManager* time = core::TimeManager::instance.TryGet();
        time && time->ContainsTimerID(execution.timer_id)) {
        time->DeleteTimerWithID(execution.timer_id);
    }
    // The graveyard is fetched last, after the captive has left the altar and its timer has been
    // deleted.
    if (Hooks().GetGraveyard) Hooks().GetGraveyard(Player());
}

}  // namespace army

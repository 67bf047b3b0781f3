/*
 * Runs one gold deposit from the typed amount to the collection. SetModPanelText loads the level's
 * rate and cap, which the edit handlers use for the expected payout and the limit. A deposit's
 * answer or the start-up fetch sets up the timer and writes the gold into `collectGoldText`, whose
 * text GoldWaits reads as the idle or busy state. Collecting asks the player first, then clears
 * the timer and puts the form back to its starting values. Widgets are held by handles that may be
 * empty, so they are looked up at each use.
 */
#include "city/treasury/treasury_manager_deux.h"

#include <charconv>
#include <cmath>

#include "city/buildings/building_manager.h"
#include "city/buildings/level_holders.h"
#include "city/resources/resource_manager.h"
#include "city/treasury/treasury_api.h"
#include "city/treasury/treasury_records.h"
#include "city/treasury/treasury_requests.h"
#include "core/frame/make_singleton.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "ui/kit/tabs.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/sound/sound_manager.h"

namespace city {
namespace {

// An empty handle is passed over, so the treasury can handle server answers even when a label is
// gone.
void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

void Clickable(const engine::Handle<engine::Button>& button, bool on) {
    if (engine::Button* shown = button.TryGet()) shown->SetInteractable(on);
}

// Accepts a whole number with spaces around it and nothing else: " 12 " gives 12 and "-5" gives
// -5, while "12a", "1.5", an empty text or a number too large for 64 bits gives none.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end must be checked too;
    // without that, "12a" would pass as 12.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Any text other than kNoGold counts as waiting gold, even "0". A missing label counts as waiting
// too, which keeps Invest off when the state can't be read.
bool TreasuryManagerDeux::GoldWaits() const {
    const engine::Label* state = collectGoldText.TryGet();
    return state == nullptr || state->Text() != kNoGold;
}

std::optional<std::int64_t> TreasuryManagerDeux::Amount() const {
    const engine::InputField* field = amountField.TryGet();
    if (field == nullptr) return std::nullopt;
    return WholeNumber(field->Text());
}

// The enum's value is the position in the level's parameter list, so the two orders must agree.
// Until SetModPanelText has found a level the list is empty, and each lookup logs an error and
// gives none.
std::optional<std::int64_t> TreasuryManagerDeux::Param(EnumData::TreasuryFunction function) const {
    const auto index = static_cast<std::size_t>(function);
    if (index >= modParams.size()) {
        engine::LogError("TreasuryManagerDeux: the treasury level has no parameter {}", index);
        return std::nullopt;
    }
    return modParams[index].value;
}

// Goes from the plot to its level and from the level to the building's row. If either lookup
// fails, it returns before `modParams` is touched, so the parameters and figures of the last plot
// stay in place.
void TreasuryManagerDeux::SetModPanelText(const std::string& plot_id) {
    const auto found = plotToLevelDic.find(plot_id);
    if (found == plotToLevelDic.end()) {
        engine::LogError("Could not find any plot id : {} in dic", plot_id);
        return;
    }
    const BuildingManager* buildings = BuildingManager::instance.TryGet();
    const BuildingInfoDataRarid* row =
        buildings != nullptr ? buildings->GetBuildingInfoFromLevelAndBuildingID(found->second, "Treasury") : nullptr;
    if (row == nullptr) {
        engine::LogError("Could not find the building hash id: {} Treasury", found->second);
        return;
    }
    // The parameters are stored before the labels are written, since Param reads them from
    // `modParams`.
    modParams = row->modParamList;
    if (const auto rate = Param(EnumData::TreasuryFunction::Interest_Rate)) {
        Write(interestRateText, std::to_string(*rate) + "%");
    }
    if (const auto cap = Param(EnumData::TreasuryFunction::Maximum_Deposit)) Write(goldCapText, std::to_string(*cap));
}

// Only switches on a row that already exists. The search runs from the selected plot to its timer
// ids, then to the timer and its row in the panel; a plot that isn't productive is the normal idle
// case and is logged as plain information.
void TreasuryManagerDeux::OpenTreasuryScreen() {
    BuildingManager* buildings = BuildingManager::instance.TryGet();
    if (buildings == nullptr || buildings->currentlySelected_plot_data == nullptr ||
        !buildings->currentlySelected_plot_data->isCurrentlyProductive) {
        engine::Log("There was no investing of gold going on this plot...");
        return;
    }
    const auto timers = buildings->GetTimerIdRunningOnPlot(buildings->currentlySelected_plot_data->PlotId());
    core::TimeManager* time = core::TimeManager::instance.TryGet();
    if (!timers || timers->empty() || time == nullptr) {
        engine::LogError("Timer for this key does not exist");
        return;
    }
    // Only the first timer on the plot is looked at, and it must be a castle timer, since the row
    // object is a member of that type.
    const auto timer = time->Find(timers->front());
    auto* castle = timer != nullptr ? core::AsCastle(*timer) : nullptr;
    if (castle == nullptr) {
        engine::LogError("Timer for this key does not exist");
        return;
    }
    if (engine::Object* row = castle->insideCastleTimerObject.TryGet()) row->SetActive(true);
}

double TreasuryManagerDeux::CalculateSimpleInterest(std::int64_t principal, float rate, double years) {
    // Single-precision rate and years, widened; the payout in double. No fused multiply-add, so the figure is
    // the same on every machine and matches the server's.
#pragma clang fp contract(off)
    a = (1.0 + static_cast<double>(rate) * years) * static_cast<double>(principal);
    // A fraction is rounded up to the next whole gold: 1000 gold at 10 percent for 30 days comes
    // to about 1008.22 and is shown as 1009.
    return std::ceil(a);
}

// Without a rate or a readable duration it returns early, and the payout label keeps its last
// text.
void TreasuryManagerDeux::ShowPayout(std::int64_t principal) {
    const auto rate = Param(EnumData::TreasuryFunction::Interest_Rate);
    const auto days = WholeNumber(timeField);
    if (!rate || !days) return;
    p = principal;
    // The level gives whole percents, so 10 becomes 0.1.
    r = static_cast<float>(*rate) / 100.0f;
    // The division is done in single precision and only then widened, as the interest rule
    // expects: 30 days give 30 / 365, about 0.082 of a year. Dividing in double could shift the
    // result just enough for the rounding up to give another figure.
    t = static_cast<double>(static_cast<float>(*days) / timeCapVal);
    const double payout = CalculateSimpleInterest(p, r, t);
    Write(goldAmountGettableText, std::to_string(static_cast<std::int64_t>(payout)));
}

void TreasuryManagerDeux::OnValueAmountEditEnd() {
    engine::Log("OnValueAmountEditEnd");
    engine::InputField* field = amountField.TryGet();
    const auto amount = Amount();
    if (field == nullptr || !amount) {
        // Empty, or no whole number (a lone minus sign): nothing to invest.
        Clickable(investButton, false);
        return;
    }
    std::int64_t value = *amount;
    // An amount at or above the cap becomes the cap: with a cap of 5000, typing 8000 leaves 5000
    // in the field. Without a cap parameter there is no upper limit here.
    if (const auto cap = Param(EnumData::TreasuryFunction::Maximum_Deposit); cap && value >= *cap) {
        value = *cap;
        field->SetText(std::to_string(value));
    }
    // Zero and negative numbers are raised to 1, the smallest deposit the form offers.
    if (value <= 0) {
        value = 1;
        field->SetText("1");
    }
    ShowPayout(value);
    // This comes after the field is corrected, because the check reads the amount from the field
    // again and would otherwise judge the number as first typed.
    CheckInvestButtonStatus();
}

void TreasuryManagerDeux::OnValueTimeEditEnd(int daysToInvest) {
    switch (daysToInvest) {
        case 0:
            timeField = "3";
            break;
        case 1:
            timeField = "7";
            break;
        case 2:
            timeField = "30";
            break;
        // An unknown index keeps the duration chosen before, and the payout below is worked out
        // with that one.
        default:
            engine::LogError("Unidentified Value Entered: {}", daysToInvest);
            break;
    }
    const auto amount = Amount();
    if (timeField.empty() || !amount) return;
    ShowPayout(*amount);
    CheckInvestButtonStatus();
}

// Invest is on only when the treasury is idle, the field holds a whole number and the player's
// gold covers it. Without a resource manager it stays off.
void TreasuryManagerDeux::CheckInvestButtonStatus() {
    const ResourceManager* resources = ResourceManager::instance.TryGet();
    const auto amount = Amount();
    const bool covered =
        resources != nullptr && amount &&
        resources->CheckIndividualAvailable(static_cast<double>(*amount), EnumData::ResourceNames::Gold);
    Clickable(investButton, !GoldWaits() && covered);
}

void TreasuryManagerDeux::InvestGoldButton() {
    const auto amount = Amount();
    // The conditions are tested again at the press, since the gold or the treasury's state may
    // have changed after the button was last set.
    if (GoldWaits() || !amount || timeField.empty()) return;
    const ResourceManager* resources = ResourceManager::instance.TryGet();
    if (resources == nullptr ||
        !resources->CheckIndividualAvailable(static_cast<double>(*amount), EnumData::ResourceNames::Gold)) {
        Clickable(investButton, false);
        return;
    }
    const BuildingManager* buildings = BuildingManager::instance.TryGet();
    const PlotDataRef plot = buildings != nullptr ? buildings->currentlySelected_plot_data : nullptr;
    if (plot == nullptr || !plot->placedBuildingInfo) {
        engine::LogError("TreasuryManagerDeux: no treasury is selected for the deposit");
        return;
    }
    const auto days = WholeNumber(timeField);
    if (!days) return;
    // Amount() gave a number, so the field behind `amountField` exists here. Its text is sent as
    // it stands, and the duration goes out as days times ADaySec, so "7" sends 7 * ADaySec.
    TreasuryRequests::SetGoldToInvestAPIHit(plot->placedBuildingInfo->main_id, plot->PlotId(), amountField->Text(),
                                            *days * core::TimeManager::ADaySec);
}

// An unreadable or refused answer changes nothing, so the form keeps its input and the player can
// press Invest again.
void TreasuryManagerDeux::OnGoldInvested(const std::string& json, const std::string& plot_id) {
    TreasuryTimerResponse answer;
    if (!engine::ReadJson(json, answer) || !answer.success) return;
    if (BuildingManager* buildings = BuildingManager::instance.TryGet()) {
        Clickable(buildings->mainUpgradeButton, false);
        Clickable(buildings->deconstructionButton, false);
    }
    if (core::TimeManager* time = core::TimeManager::instance.TryGet()) {
        // The amount and duration come from the server's answer, not from the form, which may have
        // been edited meanwhile. The time already run is 0, as the deposit has just begun.
        time->AddTimerMaster(
            GetTreasuryTimerData(answer.data.total_time, 0, answer.data.amount, answer.data._id, plot_id));
    }
    CollectableAmountFromBank(answer.data.amount, false);
}

// Only fills in the timer; the caller must hand it to the time manager. `timerDicID` is the
// deposit's own id, by which the completion and the collection find the timer again.
std::shared_ptr<core::CastleViewTimerDataUnit> TreasuryManagerDeux::GetTreasuryTimerData(std::int64_t totalTime,
                                                                                         std::int64_t executionTime,
                                                                                         std::int64_t amountInvested,
                                                                                         const std::string& timerDicID,
                                                                                         const std::string& plot_id) {
    auto timer = std::make_shared<core::CastleViewTimerDataUnit>();
    timer->timeDuration = totalTime;
    timer->executedTime = executionTime;
    timer->buildingLevelTintColor = levelIndicatorTint;
    timer->masterTimerTypes = EnumData::MasterTimerTypes::CastleViewTimers;
    timer->objPoolinsideCastle = treasuryPool;
    // This must equal the key under which BuildTreasuryPanel registers the row maker in the pool.
    timer->poolinsideCastleElementName = "BuildingScreenTimerPrefab";
    timer->timerDicID = timerDicID;
    timer->plot_id = plot_id;
    timer->uiData = "Invested " + std::to_string(amountInvested) + " amount";
    if (core::TimeManager* time = core::TimeManager::instance.TryGet()) {
        timer->nodeToExpand = time->treasuryParentTimerUINode;
        engine::Object* holder = time->treasuryParentTimerHolder.TryGet();
        // The progress bar needs both a live holder and a maker function. Without them the timer
        // is still returned, just with no bar set.
        if (holder != nullptr && time->ProgressBar) {
            timer->timerToDestroy = time->ProgressBar(*holder);
        } else {
            engine::LogError("TreasuryManagerDeux: no treasury timer list to show the deposit in");
        }
    }
    return timer;
}

// Writing a number here is what makes the treasury busy, as GoldWaits then finds something other
// than kNoGold. Invest is therefore switched off directly, with no need for the full check.
void TreasuryManagerDeux::CollectableAmountFromBank(std::int64_t updatedCollectable, bool readyForCollection) {
    Write(collectGoldText, std::to_string(updatedCollectable));
    Clickable(investButton, false);
    CheckGoldCollectivity(readyForCollection);
}

// An unreadable answer or an empty list leaves the panel as it is. Only the first deposit is used,
// as the treasury holds one at a time.
void TreasuryManagerDeux::OnGetOnGoingTreasuryInvesting(const std::string& json) {
    TreasuryData answer;
    if (!engine::ReadJson(json, answer) || answer.data.empty()) return;
    const TreasuryDataUnit& deposit = answer.data.front();
    if (deposit.state == 1) {
        core::TimeManager* time = core::TimeManager::instance.TryGet();
        // A repeated fetch may bring a deposit whose timer already runs, so a second timer under
        // the same id is refused; the gold figure below is still refreshed.
        if (time != nullptr && time->ContainsTimerID(deposit._id)) {
            engine::LogError("Key already exists");
        } else if (time != nullptr) {
            time->AddTimerMaster(GetTreasuryTimerData(deposit.total_time, deposit.execution_time, deposit.amount,
                                                      deposit._id, deposit.buildingdata.plot_id));
        }
    }
    CollectableAmountFromBank(deposit.updated_amount, deposit.state != 1);
}

void TreasuryManagerDeux::AfterGoldUpdateComplete(const std::string& json) {
    SocketInfoForGoldUpdateComplete event;
    if (!engine::ReadJson(json, event)) {
        engine::LogError("TreasuryManagerDeux: an unreadable treasury completion; skipped");
        return;
    }
    // The countdown may already be gone, or never have been added, so it is cleared only if found.
    // The gold is marked ready either way.
    if (core::TimeManager* time = core::TimeManager::instance.TryGet(); time && time->ContainsTimerID(event.timer_id)) {
        time->ClearTimerMaster(event.timer_id);
    }
    CollectableAmountFromBank(event.treasury_gold, true);
}

// Sets the event animation on the building of the first Treasury plot in the list. If there is no
// such plot, building object or LevelHolders component, nothing happens.
void TreasuryManagerDeux::CheckGoldCollectivity(bool readyForCollection) {
    const BuildingManager* buildings = BuildingManager::instance.TryGet();
    if (buildings == nullptr) return;
    const std::vector<std::string> plots = buildings->GetPlotIDListForBuildingID("Treasury");
    if (plots.empty()) return;
    engine::Object* building = buildings->GetBuildingWorldGameObjectFromPlotID(plots.front());
    auto* holders = building != nullptr ? building->GetComponent<LevelHolders>() : nullptr;
    if (holders == nullptr) return;
    holders->SetEventAnimation(readyForCollection);
}

void TreasuryManagerDeux::CollectGold() {
    ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups();
    if (!GoldWaits()) {
        if (popups != nullptr) popups->LoadInfoPopUp("No Gold To Collect!", "OK");
        return;
    }
    if (popups == nullptr) return;
    popups->LoadConfirmPopUp("WARNING! IF YOU COLLECT YOUR GOLD NOW, NO INTEREST WILL BE GIVEN!", "COLLECT", "CANCEL",
                             [self = engine::Handle<TreasuryManagerDeux>(*this)] {
                                 TreasuryManagerDeux* treasury = self.TryGet();
                                 if (treasury == nullptr) return;
                                 // The answer's handler is bound before the request is sent, so it
                                 // is in place whenever the answer comes.
                                 treasury->responseData =
                                     engine::Bind(*treasury, &TreasuryManagerDeux::OnGoldCollected);
                                 treasury->GetData(APIConst::COLLECT_TREASURY_GOLD_URL());
                             });
}

void TreasuryManagerDeux::OnGoldCollected(const std::string& json) {
    CollectedGoldResponse answer;
    if (!engine::ReadJson(json, answer)) {
        engine::LogError("TreasuryManagerDeux: an unreadable collection answer; skipped");
        return;
    }
    core::TimeManager* time = core::TimeManager::instance.TryGet();
    // After a completed deposit AfterGoldUpdateComplete has already cleared the timer, so a
    // missing id is logged and the reset goes on.
    if (time != nullptr && time->ContainsTimerID(answer.data._id)) {
        time->ClearTimerMaster(answer.data._id);
    } else {
        engine::LogError("Key doesnot exist for _id: {}", answer.data._id);
    }
    // The field is emptied before the tab is selected: should the selection call
    // OnValueTimeEditEnd, it finds no amount and shows no payout.
    if (engine::InputField* field = amountField.TryGet()) field->SetText("");
    timeField = "3";
    if (kit::TabBar* tabs = durationTabs.TryGet()) tabs->Select(0);
    Write(goldAmountGettableText, "");
    // This puts the treasury back to idle. Invest is not switched on here; that waits until an
    // amount is entered again.
    Write(collectGoldText, kNoGold);
    if (ui::SoundManager* sound = core::MakeSingleton::Sound()) {
        sound->PlaySound(art::AllGameAudioNames::CollectGoldFromTreasurySound);
    }
    CheckGoldCollectivity(false);
}

}  // namespace city

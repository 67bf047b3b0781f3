/*
 * Holds what differs between the march requests as table rows, and runs the one course their
 * replies share. A reply is either refused, with a popup and for most requests a map refresh, or
 * built into a stage, registered and given its row's buttons. The caller's optional steps run at
 * fixed points between these.
 */
#include "marches/march_requests/march_request_table.h"

#include <array>

#include "core/frame/make_singleton.h"
#include "engine/base/log.h"
#include "marches/march_timers/march_option_buttons.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "world/kingdom/kingdom_object_handler.h"

namespace marches {
namespace {

using EnumData::MarchMasterTypes;
using EnumData::MarchTimerTypes;
using R = MarchRequest;

// The castle attack's prefix has no blank before its full stop, and it and the scouting say "schedule", the
// others "scheduled": the server's words.
constexpr std::string_view kScheduled = "Successfully scheduled!";
// The rows must stand in the order of the MarchRequest values, since RowOf indexes by value and
// never compares the first column. A new value needs its row at the same position and a larger
// array size.
constexpr std::array<MarchRequestRow, 9> kRequests = {{
    // clang-format off
    {R::AttackingEnemy, "api/auth/scheduleforattacktonotheruser", "Attack unsuccessful : total time is 0. ",
     "Successfully schedule!", "", MarchTimerTypes::AttackTimerForAttacker, MarchMasterTypes::Attack, MarchButtons::SR, true},
    {R::ScoutingEnemy, "api/auth/scheduleforscoutingtonotheruser", "scouting unsuccessful : total time is 0 . ",
     "Successfully schedule!", "scouting unsuccessful ", MarchTimerTypes::ScoutingTimerForAttacker, MarchMasterTypes::Scout, MarchButtons::SR, true},
    {R::AttackingMonster, "api/auth/scheduleforattackonmonster", "Attack unsuccessful : total time is 0 . ",
     kScheduled, "", MarchTimerTypes::towardsMonster, MarchMasterTypes::Attack, MarchButtons::SR, true},
    {R::GrabResourceTile, "api/auth/scheduleforgraptheresoures", "Resource tile unsuccessful : total time is 0 . ",
     kScheduled, "", MarchTimerTypes::ResourceTileSendTroops, MarchMasterTypes::Attack, MarchButtons::SR, true},
    {R::WithdrawResourceTileTroops, "api/auth/withdraworrecallfromresourcetile", "withdraw unsuccessful : total time is 0 . ",
     kScheduled, "", MarchTimerTypes::ResourceTileReturning, MarchMasterTypes::Attack, MarchButtons::S, true},
    {R::ScheduleEncampment, "api/auth/scheduleforencampment", "encampment unsuccessful : total time is 0 . ",
     kScheduled, "", MarchTimerTypes::EncampmentCaptureType, MarchMasterTypes::Attack, MarchButtons::SR, false},
    {R::CallBackTroopsEncampment, "api/auth/takebackthetroopsfromencampment", "encampment unsuccessful : total time is 0 . ",
     kScheduled, "", MarchTimerTypes::ReturnTroopsFromEncampment, MarchMasterTypes::Attack, MarchButtons::S, true},
    {R::ScheduleRally, "api/auth/scheduleforrally", "Rally unsuccessful : total time is 0 . ",
     kScheduled, "", MarchTimerTypes::ScheduledRally, MarchMasterTypes::Attack, MarchButtons::None, true},
    {R::JoinRally, "api/auth/scheduleforjointherally", "Rally join unsuccessful : total time is 0 . ",
     kScheduled, "", MarchTimerTypes::JoinRally, MarchMasterTypes::Attack, MarchButtons::SR, true},
    // clang-format on
}};

}  // namespace

const MarchRequestRow& RowOf(MarchRequest request) { return kRequests[static_cast<std::size_t>(request)]; }

// A message equal to the success text is dropped, as it would contradict the failure prefix. For
// AttackingMonster, "No troops" gives "Attack unsuccessful : total time is 0 . No troops", while
// "Successfully scheduled!" gives the prefix alone.
void Refuse(const MarchRequestRow& row, const std::string& message, bool otherMessage) {
    const std::string text = otherMessage                 ? std::string(row.otherMessagePrefix) + message
                             : message == row.successText ? std::string(row.failurePrefix)
                                                          : std::string(row.failurePrefix) + message;
    if (ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups()) popups->LoadInfoPopUp(text, "OK");
    // Only ScheduleEncampment has this flag off and stops here.
    if (!row.refreshMapOnFailure) return;
    if (world::KingdomObjectHandler* map = world::KingdomObjectHandler::instance.TryGet()) map->UpdateResources();
}

// Returns the registered timer, or null when no march was started. The reply is taken by value
// because its stage is completed in place.
std::shared_ptr<core::KingdomViewTimerDataUnit> OnScheduled(MarchRequest request, ScheduledReply reply,
                                                            const ExtraSteps& steps) {
    const MarchRequestRow& row = RowOf(request);
    if (reply.time == 0) {
        Refuse(row, reply.message);
        return nullptr;
    }
    // Only ScoutingEnemy has this prefix, so only there does the text count once the time is not
    // 0: time 40 with "Target is hidden" shows "scouting unsuccessful Target is hidden" and starts
    // nothing. The texts must match exactly.
    if (!row.otherMessagePrefix.empty() && reply.message != row.successText) {
        Refuse(row, reply.message, true);
        return nullptr;
    }
    // Runs only for an accepted reply, but before it is known whether the stage can be built, so
    // its effects remain if building or registering fails.
    if (steps.beforeBuild) steps.beforeBuild();
    MarchStage& stage = reply.stage;
    // These four fields are overwritten whatever the caller put in the stage; its cells, name, id
    // and hero keys are the caller's to fill.
    stage.total = reply.time;
    stage.elapsed = 0;
    stage.kind = row.kind;
    stage.family = row.family;
    auto timer = BuildStage(stage);
    // Leaves without a popup, and before beforeRegister, which takes the timer by reference.
    if (timer == nullptr) return nullptr;
    if (steps.beforeRegister) steps.beforeRegister(*timer);
    if (!Register(timer)) return nullptr;
    if (steps.afterRegister) steps.afterRegister(*timer);
    // Buttons come after registration, so a rejected timer gets none, and afterButtons can count
    // on them having been added.
    AddMarchButtons(*timer, row.buttons);
    if (steps.afterButtons) steps.afterButtons(*timer);
    return timer;
}

}  // namespace marches

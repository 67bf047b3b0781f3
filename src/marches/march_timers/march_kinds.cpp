/*
 * Turns a march kind into its constant row, and a row into the text shown for the march. Rows are
 * reached directly by the kind's numeric value, without a search, so their order is part of the
 * data and is proved while building. A caller first gets a row from KindOf, which may be null, and
 * then passes that row with the other party's name to LabelOf. The table never changes at run
 * time, so the pointers handed out stay valid for the whole run and nobody frees them.
 */
#include "marches/march_timers/march_kinds.h"

#include <array>

#include "engine/base/log.h"

namespace marches {
namespace {

using EnumData::MarchMasterTypes;
using EnumData::MarchTimerTypes;
using K = MarchTimerTypes;
using F = MarchMasterTypes;
using P = SpeedUpPath;
using St = SpeedUpStage;
using B = MarchButtons;

// These names stand for the plain bool columns of the table. The columns are positional and two
// pairs of them sit side by side, so a bare true or false in the wrong place would compile without
// a warning; the names make such a slip visible.
constexpr bool kNamed = true, kFixed = false;
constexpr bool kLine = true, kNoLine = false;
// Each row with kRecall also names a speed-up path and has the SR or W buttons, while each row
// with path None has kNoRecall and no buttons. The compiler does not check this pairing, so keep
// it in mind when adding a row.
constexpr bool kRecall = true, kNoRecall = false;
constexpr bool kUpdate = true, kNoUpdate = false;

// Every label text ends in a blank, which parts it from the name that follows.
constexpr std::array<MarchKind, EnumData::kMarchTimerTypeCount> kKinds = {{
    // clang-format off
    {K::ScoutingTimerForAttacker, F::Scout, "Scouting ", kNamed, kLine, P::scoutMarchSpeedUp, St::Going, kRecall, kUpdate, B::SR},
    {K::ScoutingTimerForDefender, F::Scout, "Scouted by ", kNamed, kLine, P::None, St::Going, kNoRecall, kUpdate, B::None},
    {K::ReturnScoutingTimerForAttacker, F::Scout, "Returning after scouting ", kNamed, kLine, P::scoutMarchSpeedUp, St::Returning, kNoRecall, kUpdate, B::S},
    {K::ReturnAttackTimerForAttacker, F::Attack, "Returning attack from ", kNamed, kLine, P::attackMarchSpeedUp, St::ReturningWithoutRecall, kNoRecall, kUpdate, B::S},
    {K::ReturnScoutingTimerForDefender, F::Scout, "Got Scouted by ", kNamed, kLine, P::None, St::Going, kNoRecall, kUpdate, B::None},
    {K::AttackTimerForAttacker, F::Attack, "Attacking ", kNamed, kLine, P::attackMarchSpeedUp, St::Going, kRecall, kUpdate, B::SR},
    {K::AttackTimerForDefender, F::Attack, "Getting attack from ", kNamed, kLine, P::None, St::Going, kNoRecall, kUpdate, B::None},
    {K::ReturnAttackTimerForDefender, F::Attack, "Got attacked from ", kNamed, kLine, P::None, St::Going, kNoRecall, kNoUpdate, B::None},
    {K::EncampmentCaptureType, F::Attack, "Capturing encampment ", kNamed, kLine, P::encampmentMarchSpeedUp, St::Going, kRecall, kUpdate, B::SR},
    {K::ReturnTroopsFromEncampment, F::Attack, "Troops coming back from encampment ", kNamed, kLine, P::encampmentMarchSpeedUp, St::Returning, kNoRecall, kUpdate, B::S},
    {K::ResourceTileSendTroops, F::Attack, "Marching towards ", kNamed, kLine, P::resoureceMarchSpeedUp, St::Going, kRecall, kUpdate, B::SR},
    {K::ResourceTileCapturing, F::Attack, "Gathering tile ", kNamed, kNoLine, P::resoureceMarchSpeedUp, St::Going, kRecall, kUpdate, B::W},
    {K::ResourceTileReturning, F::Attack, "Returning from ", kNamed, kLine, P::resoureceMarchSpeedUp, St::Returning, kNoRecall, kUpdate, B::S},
    {K::ResourceTileWithdraw, F::Attack, "", kNamed, kLine, P::None, St::Going, kNoRecall, kNoUpdate, B::None},
    {K::ResourceDonationTimerForDonater, F::ResourceDonation, "Donating ", kNamed, kLine, P::resourceDonateSpeedUp, St::Going, kRecall, kUpdate, B::SR},
    {K::ReturnResourceDonationTimerForDonater, F::ResourceDonation, "Returning after giving ", kNamed, kLine, P::resourceDonateSpeedUp, St::Returning, kNoRecall, kUpdate, B::S},
    {K::ResourceDonationTimerForAcceptor, F::ResourceDonation, "Getting ", kNamed, kLine, P::None, St::Going, kNoRecall, kUpdate, B::None},
    {K::ReturnResourceDonationTimerForAcceptor, F::ResourceDonation, "Got ", kNamed, kLine, P::None, St::Going, kNoRecall, kUpdate, B::None},
    {K::TroopDonationTimerForDonater, F::TroopDonation, "Donating ", kNamed, kLine, P::troopDonateSpeedUp, St::Going, kRecall, kUpdate, B::SR},
    {K::TroopDonationTimerForAcceptor, F::TroopDonation, "Getting ", kNamed, kLine, P::None, St::Going, kNoRecall, kUpdate, B::None},
    {K::ReturnTroopDonationTimerForDonator, F::TroopDonation, "Getting back ", kNamed, kLine, P::troopDonateSpeedUp, St::Returning, kNoRecall, kUpdate, B::S},
    {K::ReturnTroopDonationTimerForAcceptor, F::TroopDonation, "Sending Back ", kNamed, kLine, P::None, St::Going, kNoRecall, kUpdate, B::None},
    {K::ScheduledRally, F::Attack, "Scheduled Rally on ", kNamed, kNoLine, P::None, St::Going, kNoRecall, kNoUpdate, B::None},
    {K::RallyStarted, F::Attack, "Running rally on ", kNamed, kLine, P::None, St::Going, kNoRecall, kNoUpdate, B::None},
    {K::RallyCompleted, F::Attack, "Troops coming back after rally ", kNamed, kLine, P::None, St::Going, kNoRecall, kNoUpdate, B::None},
    {K::RallyTowardsMe, F::Attack, "", kNamed, kLine, P::None, St::Going, kNoRecall, kNoUpdate, B::None},
    {K::RallyMembersReturning, F::Attack, "Rally member returning ", kNamed, kLine, P::rallyJoinMarchSpeedUp, St::Returning, kNoRecall, kUpdate, B::None},
    {K::JoinRally, F::Attack, "Sending troops for rally started by ", kNamed, kLine, P::rallyJoinMarchSpeedUp, St::Going, kRecall, kUpdate, B::SR},
    {K::JoinedOwnerRally, F::Attack, "Rally joined by ", kNamed, kLine, P::None, St::Going, kNoRecall, kUpdate, B::None},
    {K::heroReturning, F::hero, "hero Returning", kFixed, kLine, P::heroReturnSpeedUp, St::Returning, kNoRecall, kUpdate, B::S},
    {K::heroPardon, F::hero, "hero Returning", kFixed, kLine, P::None, St::Going, kNoRecall, kNoUpdate, B::None},
    {K::towardsMonster, F::Attack, "Attacking ", kNamed, kLine, P::monsterMarchSpeedUp, St::GoingRecallOnly, kRecall, kUpdate, B::SR},
    {K::returningFromMonster, F::Attack, "Returning from ", kNamed, kLine, P::monsterMarchSpeedUp, St::Returning, kNoRecall, kUpdate, B::S},
    // clang-format on
}};

// Runs during compilation only, through the assertion below, so the check costs nothing when the
// game starts.
constexpr bool InValueOrder() {
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
    }
    return true;
}
// Two swapped rows stop the build here instead of giving marches each other's labels and hooks. A
// forgotten last row is caught too: the array would fill slot 32 with a zeroed row, whose kind is
// 0 and not 32.
static_assert(InValueOrder(), "the table is indexed by the kind's value");

}  // namespace

const MarchKind* KindOf(MarchTimerTypes kind) {
    const auto index = static_cast<std::size_t>(kind);
    // One comparison covers both ends of the range, because the cast to an unsigned type turns a
    // negative value into a huge one: -1 fails here just as 33 does, while 32 is the last value
    // accepted.
    if (index >= kKinds.size()) {
        engine::LogWarning("marches: no march kind {}", static_cast<int>(kind));
        return nullptr;
    }
    return &kKinds[index];
}

// For a named kind the text and the name are simply joined, so AttackTimerForAttacker with "Ana"
// gives "Attacking Ana". An empty name leaves the text with its closing blank.
std::string LabelOf(const MarchKind& kind, const std::string& name) {
    // This has to come before the test of `named`: ResourceTileWithdraw and RallyTowardsMe have no
    // text but are marked as named, and would otherwise show the bare name.
    if (kind.label.empty()) return {};
    // A fixed kind ignores the name, so heroReturning reads "hero Returning" whatever is passed.
    return kind.named ? std::string(kind.label) + name : std::string(kind.label);
}

}  // namespace marches

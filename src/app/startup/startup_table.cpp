/*
 * Fills the loading manager's queue with the start-up tasks. Each row carries two names, two lines
 * of text, a StartupStep, a start function and a done check. Building the table sends nothing: the
 * helpers here only make functions that are called later. Those that need a manager look it up
 * again at every call, so one that appears with the gameplay scene is found as soon as it exists.
 * A start function and its check return nothing to each other; they meet through a flag or a done
 * query on the feature's side, and several rows read the same one.
 */
#include "app/startup/startup_table.h"

#include "alliance/hub/alliance_startup.h"
#include "army/captives/captive_requests.h"
#include "army/gear/gear_manager.h"
#include "army/graveyard/graveyard_requests.h"
#include "army/heroes/hero_manager.h"
#include "army/hospital/hospital_requests.h"
#include "army/training/training_requests.h"
#include "city/buildings/building_requests.h"
#include "city/resources/resource_manager.h"
#include "city/treasury/treasury_requests.h"
#include "core/account/account_requests.h"
#include "core/loading/loading_manager.h"
#include "core/requests/dashboard_manager.h"
#include "core/socket/vh_socket_manager.h"
#include "marches/hall_of_war/hall_of_war_manager_deux.h"
#include "marches/march_restores/donation_restores.h"
#include "marches/march_restores/march_restores.h"
#include "messaging/chat/chat_manager.h"
#include "messaging/mail/mail_manager.h"
#include "messaging/reports/report_manager.h"
#include "progression/gift/gift_system_manager.h"
#include "progression/quests/quest_manager.h"
#include "progression/research/research_manager.h"
#include "progression/research_screen/research_requests.h"
#include "progression/shop/shop_boost_requests.h"
#include "progression/shop/shop_manager_deux.h"
#include "progression/tutorial/tutorial_requests.h"
#include "progression/vip/vip_manager.h"
#include "world/bookmarks/book_mark_handler.h"
#include "world/peace_shield/peace_shield_requests.h"

namespace app {
namespace {

using core::StartupStep;
using core::StartupTask;

// The check of the first row. That row has an empty start function, so nothing in this table
// begins the sign-in; the row only names the flag that tells when it is through.
bool SignedInBySavedAccount() { return core::AccountRequests::Instance().forceLoginGetSetDone; }
// Partner of OpenSocket, though the two look at different objects: the socket manager is told to
// start, while the result is read from the dashboard manager. A change to how the connection is
// made has to keep this flag up to date, or the socket row never counts as done.
bool Connected() { return core::DashboardManager::instance().isConnectedToSocket; }
// One static flag answers for three rows: prison, altar and pardon. It can't tell which of the
// three requests has ended, so a true left over from the prison row would also count for the altar
// row. The flag has to be false again before the next of these rows is checked.
bool CaptivesDone() { return army::CaptiveRequests::getsetDone; }
// No resource manager counts as not done rather than as nothing to do, so the row can't pass
// before the manager exists and has its data.
bool Resources() {
    // Looked up at each check and not kept between checks: the table is built before the gameplay
    // scene is loaded, when there may be no instance to hold on to.
    const auto* resources = city::ResourceManager::instance.TryGet();
    return resources != nullptr && resources->getsetDone;
}
// Does nothing without a manager, and reports nothing either. The caller learns of it only because
// Resources stays false.
void GetResources() {
    if (auto* resources = city::ResourceManager::instance.TryGet()) resources->GetUpdatedResources();
}
// Start function of the one ConnectSocket row. It returns at once without a result; whether the
// channel is up is asked through Connected.
void OpenSocket() {
    if (auto* channel = core::VHSocketManager::instance.TryGet()) channel->InitialiseSocketData();
}

// A box's start-up page, and whether it has come. Without the mail manager the task waits.
std::function<void()> MailStart(EnumData::MailType box) {
    // The box is captured by value because the function outlives this call: it is stored in the
    // table and run later, when a reference to the parameter would be dangling.
    return [box] {
        // The manager is looked up when the task starts, not when the row is made. If it is
        // missing at that moment, no page is requested for this box.
        if (auto* mail = messaging::MailManager::instance.TryGet()) mail->LoadStartupPage(box);
    };
}
// A row has to pass the same box here as to MailStart. The compiler can't check the pair: a row
// that loads the inbox but asks about sent mail would build, and would then wait on the wrong
// page.
std::function<bool()> MailDone(EnumData::MailType box) {
    return [box] {
        const auto* mail = messaging::MailManager::instance.TryGet();
        // The question is asked per box, unlike the single getsetDone that DoneOf reads. With sent
        // mail loaded and the inbox still on its way, the check for sent gives true and the one
        // for inbox false, so the four mail rows can't be taken for one another.
        return mail != nullptr && mail->StartupDone(box);
    };
}

// The first chat page of the kingdom, without the blocked list, which its own task loads first.
void LatestChat() {
    // GetChatDatawhenRefreshing takes an argument, so it doesn't fit Call, which accepts only
    // member functions without parameters. The row still uses DoneOf for its check, and so shares
    // ChatManager's flag with the blocked-users row just before it.
    if (auto* chat = messaging::ChatManager::instance.TryGet()) chat->GetChatDatawhenRefreshing(false);
}

// A report list's start-up page, and whether it has come. Without the report manager the task waits.
std::function<void()> ReportStart(EnumData::ReportType list) {
    // As with the mail boxes, the list is copied into the function, since the row keeps it long
    // after this call has returned.
    return [list] {
        // One manager serves the scouting, gathering and attack rows; the captured list is the
        // only thing that sets their requests apart.
        if (auto* reports = messaging::ReportManager::instance.TryGet()) reports->LoadStartupPage(list);
    };
}
// Has to be given the same list as the ReportStart in its row, for example Scout in both. A mixed
// pair compiles, but then the row would finish on the state of another list.
std::function<bool()> ReportDone(EnumData::ReportType list) {
    return [list] {
        const auto* reports = messaging::ReportManager::instance.TryGet();
        // The null test comes first and ends the expression when it fails, so StartupDone is never
        // called through a null pointer. A finished Scout list doesn't make the AttackReports
        // check true.
        return reports != nullptr && reports->StartupDone(list);
    };
}

// A fetch of a manager found through its class: the operation on its instance, and its done flag. Without the
// instance (no gameplay scene) nothing is sent and the task waits, as for a request that failed.
template <class Manager>
std::function<void()> Call(void (Manager::*operation)()) {
    // Only the member pointer is stored, not an instance. The class is deduced from it:
    // Call(&army::HeroManager::GetCurrentHero) looks in HeroManager::instance. For an operation
    // inherited from a base class, the deduced class would be that base, and its instance would be
    // the one searched.
    return [operation] {
        // The brackets around manager->*operation are required, because a call binds tighter than
        // ->* and the line would not compile without them.
        if (auto* manager = Manager::instance.TryGet()) (manager->*operation)();
    };
}
// There is no argument to deduce the class from, so each row names it. It must be the class whose
// flag the row's request raises, which need not be the class that sends it: the running-research
// row starts ResearchRequests but waits on ResearchManager.
template <class Manager>
std::function<bool()> DoneOf() {
    // Captures nothing, as the class is fixed at compile time. Two rows that name the same class
    // therefore get equal checks: the two gear rows both read GearManager's flag, and the two
    // rally rows after the alliance ones both read HallOfWarManagerDeux's.
    return [] {
        const auto* manager = Manager::instance.TryGet();
        // The flag belongs to the manager and not to a request. Where rows share a manager, it
        // must be lowered before the later row is checked, or the earlier answer would let that
        // row pass at once.
        return manager != nullptr && manager->getsetDone;
    };
}

}  // namespace

// The kingdom map is not a task: its handler wakes with the gameplay scene and fetches the big areas, then the
// trees and elements around the own castle, while the tasks below run (KingdomObjectHandler::Start).
void RegisterStartupTable() {
    // A reference, so that the assignment below reaches the loading manager's own list. With a
    // plain vector here the rows would go into a local copy and be lost on return.
    std::vector<StartupTask>& table = core::LoadingManager::Table();
    // Replaces the whole list, so a second call gives the same rows and not a doubled queue, and
    // rows put there earlier are dropped. Order matters: sign-in, then the scene that brings the
    // managers, then the fetches, with blocked users ahead of the latest chat. Some rows have an
    // empty start or check; calling an empty std::function throws, so whoever runs the queue has
    // to test it or go by the StartupStep. The small lambdas delay a read: GetGraveyard takes
    // logIn_id when its task starts, as no one is signed in yet while the table is built.
    table = {
        // clang-format off
        {"AuthenticateUser", "AuthenticateUserCor", "Authenticating account... for user", "Authentication Timed Out!",
         StartupStep::AuthenticateUser, {}, SignedInBySavedAccount},
        {"AuthenticationSuccessTasks", "AuthenticationSuccessTasksCor", "Authenticating account...",
         "Opening Loading Screen Timed Out!", StartupStep::AuthenticationSuccess, {}, {}},
        {"LoadGameplayScene", "LoadGameplaySceneCor", "Loading world...", "Loading World Timed Out!",
         StartupStep::LoadGameplayScene, {}, {}},
        {"GetTutorialData", "GetTutorialDataCor", "Collecting tutorial data...", "Getting tutorial data!",
         StartupStep::NoWait, progression::TutorialRequests::GetTutorialDataFromServerInStart, {}},
        {"GetRunningPeaceShield", "GetRunningPeaceShieldCor", "Getting Running Peace Shield....",
         "Getting Running Peace Shield...", StartupStep::Fetch, world::PeaceShieldRequests::getRunningPeaceShield,
         [] { return world::PeaceShieldRequests::getsetDone; }},
        {"GetUpdatedResearchData", "GetUpdatedResearchDataCor", "Getting updated researches from server",
         "Getting updated researches from server", StartupStep::Fetch,
         Call(&progression::ResearchManager::GetUpdatedResearches), DoneOf<progression::ResearchManager>()},
        {"GetSetResourceDataFromBackend", "GetSetResourceDataFromBackendCor", "Collecting resources data from server...",
         "Getting resources from server Timed Out!", StartupStep::Fetch, GetResources, Resources},
        {"GetCurrentHero", "GetCurrentHeroCor", "Getting current selected hero", "Getting current hero",
         StartupStep::Fetch, Call(&army::HeroManager::GetCurrentHero), DoneOf<army::HeroManager>()},
        {"GetAllSentMailData", "GetAllSentMailDataCor", "Getting sent mail data from server...",
         "Getting sent mail data from server", StartupStep::Fetch, MailStart(EnumData::MailType::sent),
         MailDone(EnumData::MailType::sent)},
        {"GetAllInboxMailData", "GetAllInboxMailDataCor", "Getting inbox mail data from server...",
         "Getting inbox mail data from server ", StartupStep::Fetch, MailStart(EnumData::MailType::inbox),
         MailDone(EnumData::MailType::inbox)},
        {"GetAllSavedMailData", "GetAllSavedMailDataCor", "Getting saved mail data from server ...",
         "Getting saved mail data from server ", StartupStep::Fetch, MailStart(EnumData::MailType::save),
         MailDone(EnumData::MailType::save)},
        {"GetAllSystemMailData", "GetAllSystemMailDataCor", "Getting system mail data from server...",
         "Getting system mail data from server ", StartupStep::Fetch, MailStart(EnumData::MailType::system),
         MailDone(EnumData::MailType::system)},
        {"GetAllBookMarkedLocation", "GetAllBookMarkedLocationCor", "Getting bookMarked location data from server...",
         "Getting bookMarkedLocation from server ", StartupStep::Fetch, Call(&world::BookMarkHandler::GetAllBookMarks),
         DoneOf<world::BookMarkHandler>()},
        {"GetScoutingReportData", "GetScoutingReportDataCor", "Getting scouting report data from server...",
         "Getting scouting report data from server ", StartupStep::Fetch, ReportStart(EnumData::ReportType::Scout),
         ReportDone(EnumData::ReportType::Scout)},
        {"GetGatheringReportData", "GetGatheringReportDataCor", "Getting gathering report data from server...",
         "Getting gathering report data from server ", StartupStep::Fetch,
         ReportStart(EnumData::ReportType::GathringReports), ReportDone(EnumData::ReportType::GathringReports)},
        {"GetAttackReportData", "GetAttackReportDataCor", "Getting attack data from server...",
         "Getting attack data from server ", StartupStep::Fetch, ReportStart(EnumData::ReportType::AttackReports),
         ReportDone(EnumData::ReportType::AttackReports)},
        {"GetSetConnectToSocket", "GetSetConnectToSocketCor", "GetConnected to from server...",
         "Getting socket connection Timed Out!", StartupStep::ConnectSocket, OpenSocket, Connected},
        {"GetOwnAlliance", "GetOwnAllianceCor", "Getting own alliance data from server...", "Getting own alliance data from server", StartupStep::Fetch, alliance::AllianceStartup::GetMyAllianceData, alliance::AllianceStartup::Done},
        {"GetAllianceMember", "GetAllianceMemberCor", "Getting alliance member data from server...", "Getting alliance member data from server", StartupStep::Fetch, alliance::AllianceStartup::GetMembers, alliance::AllianceStartup::Done},
        {"GetAllianceApplicant", "GetAllianceApplicantCor", "Getting all alliance applicant data from server...", "Getting all alliance applicant data from server", StartupStep::Fetch, alliance::AllianceStartup::GetApplicants, alliance::AllianceStartup::Done},
        {"GetAllianceComments", "GetAllianceCommentsCor", "Getting all alliance comments data from server...", "Getting all alliance comments data from server", StartupStep::Fetch, alliance::AllianceStartup::GetComments, alliance::AllianceStartup::Done},
        {"GetAllAlliances", "GetAllAllianceDataCor", "Getting all alliance data from server...", "Getting all alliance data from server", StartupStep::Fetch, alliance::AllianceStartup::GetJoinList, alliance::AllianceStartup::Done},
        {"GetBlockedUsersInChatData", "GetBlockedUsersInChatDataCor", "Getting kingdom blocked chat mail data from server...",
         "Getting blocked users in kingdom chat data from server", StartupStep::Fetch,
         Call(&messaging::ChatManager::GetBlockedUserDataChat), DoneOf<messaging::ChatManager>()},
        {"GetLatestChatData", "GetLatestChatDataCor", "Getting kingdom chat data from server...",
         "Getting chat data from server", StartupStep::Fetch, LatestChat, DoneOf<messaging::ChatManager>()},
        {"GetUpdatedQuestData", "GetUpdatedQuestDataCor", "Getting Quest Data ...", "Getting Quest Data ",
         StartupStep::Fetch, Call(&progression::QuestManager::GetUpdatedQuests), DoneOf<progression::QuestManager>()},
        {"GetPurchasedItemOfShops", "GetPurchasedItemOfShopsCor", "Collecting purchased data from server...",
         "Getting purchased from server Timed Out!", StartupStep::Fetch,
         Call(&progression::ShopManagerDeux::GetPurchasedShopItemData), DoneOf<progression::ShopManagerDeux>()},
        {"GetSetBuildingDataFromBackend", "GetSetBuildingDataFromBackendCor", "Collecting building data from server...",
         "Getting buildings from server Timed Out!", StartupStep::Fetch, city::BuildingRequests::GetBuildingDataFromBackendInStart,
         [] { return city::BuildingRequests::buildingGetSetDone; }},
        {"GetRunningResearchTimerData", "GetRunningResearchTimerDataCor", "Getting Research running from server",
         "Getting Research running from server", StartupStep::Fetch,
         progression::ResearchRequests::GetRunningSchedulesOfResearch, DoneOf<progression::ResearchManager>()},
        {"GetRunningGiftScheduleTimerData", "GetRunningGiftScheduleTimerDataCor", "Getting running gift from server",
         "Getting running gift schedule timer from server", StartupStep::Fetch,
         Call(&progression::GiftSystemManager::RefreshLocalGiftTimer), DoneOf<progression::GiftSystemManager>()},
        {"GetRunningVIPTimerStatus", "GetRunningVIPTimerStatusCor", "Getting running vip timer from server",
         "Getting running vip schedule timer from server", StartupStep::Fetch,
         Call(&progression::VIPManager::RefreshLocalVIPTimer), DoneOf<progression::VIPManager>()},
        {"GetGraveyard", "GetGraveyardCor", "Getting Graveyard Data", "Getting Graveyard", StartupStep::Fetch,
         [] { army::GraveyardRequests::GetGraveyard(core::DashboardManager::instance().logIn_id); },
         [] { return army::GraveyardRequests::getsetDone; }},
        {"GetAllRunningCapturedHeroesInPrison", "GetAllRunningCapturedHeroesInPrisonCor",
         "Getting all captured heroes in prisons", "Getting all captured heroes in prisons ", StartupStep::Fetch,
         army::CaptiveRequests::GetAllCapturedPrisonersInYourPrisonTimers, CaptivesDone},
        {"GetAllRunningToBeExecutedHeroes", "GetAllAltarsCor", "Getting Altar data", "Getting all Altars ",
         StartupStep::Fetch, army::CaptiveRequests::GetAllHeroesToBeExecutedInAltarTimers, CaptivesDone},
        {"GetAllRunningBeingPardoned", "GetAllPardonCor", "Getting Pardoning  data", "Getting all Pardoning ",
         StartupStep::Fetch, army::CaptiveRequests::GetAllPardoningData, CaptivesDone},
        {"GetUserForgedGears", "GetUserForgedGearsCor", "Getting Forged Gears...", "Getting Forged Gears...",
         StartupStep::Fetch, Call(&army::GearManager::getUserForgedGears), DoneOf<army::GearManager>()},
        {"GetRunningForgeGears", "GetRunningForgeGearsCor", "Getting Running Forging Gears...",
         "Getting Running Forging Gears...", StartupStep::Fetch, Call(&army::GearManager::getRunningForgeGears),
         DoneOf<army::GearManager>()},
        {"GetAllianceRunningRallyData", "GetAllianceRunningRallyDataCor", "Getting all alliance running schedules data from server...", "Getting all alliance running rally data from server", StartupStep::Fetch, alliance::AllianceStartup::GetRunningRallies, alliance::AllianceStartup::Done},
        {"GetAllAlliancetimerHelpData", "GetAllAlliancetimerHelpDataCor", "Getting all alliance timer help running schedules data from server...", "Getting all alliance running timerHelp data from server", StartupStep::Fetch, alliance::AllianceStartup::GetHelpRequests, alliance::AllianceStartup::Done},
        {"GetAllRunningGiftSchedulesInAlliance", "GetAllRunningGiftSchedulesInAllianceCor", "Getting all running gift timer schedules data from server...", "Getting all running gift timers in alliance data from server", StartupStep::Fetch, alliance::AllianceStartup::GetGifts, alliance::AllianceStartup::Done},
        {"GetAllRallyInWhichYourAreAMemberOf", "GetAllRallyInWhichYourAreAMemberOfCor", "Getting all rally in which you are a member of", "Getting all rally in which you are a member of", StartupStep::Fetch, Call(&marches::HallOfWarManagerDeux::GetAllRallyDataUserMemberOf), DoneOf<marches::HallOfWarManagerDeux>()},
        {"GetOnGoingRallyOnMe", "GetOnGoingRallyOnMeCor", "Getting On Going Rally On Me...", "Getting On Going Rally On Me...", StartupStep::Fetch, Call(&marches::HallOfWarManagerDeux::getRunningRalliesOnMe), DoneOf<marches::HallOfWarManagerDeux>()},
        {"GetSetResourceDonationTimers", "GetSetResourceDonationTimersCor", "Collecting resource donation timers from server...", "Getting resource donation timers from server Timed Out!", StartupStep::Fetch, marches::DonationRestores::GetResourceTimersFromBackEnd, [] { return marches::DonationRestores::resourceDonationGetSetDone; }},
        {"GetSetTroopDonationTimer", "GetSetTroopDonationTimerCor", "Collecting troop donation timers from server...", "Getting troop donation timers from server Timed Out!", StartupStep::Fetch, marches::DonationRestores::GetTroopDonationTimersFromBackEnd, [] { return marches::DonationRestores::troopDonationGetSetDone; }},
        {"GetOnGoingTrainings", "GetOnGoingTrainingsCor", "Collecting training data from server...",
         "Getting Troops training from server Timed Out!", StartupStep::Fetch,
         army::TrainingRequests::GetRunningBarrackTrainingsFromMainServer,
         [] { return army::TrainingRequests::runningTroopTrainingGetSetDone; }},
        {"GetOnGoingInvests", "GetOnGoingInvestsCor", "Collecting troop active treasury data from server...", "Getting Troops active treasury data from server Timed Out!",
         StartupStep::Fetch, city::TreasuryRequests::GetTreasuryDataFromMainServer,
         [] { return city::TreasuryRequests::goldActiveTreasuryDataGetSetDone; }},
        {"GetTroopActiveAttackOnMonstersDataFromBackend", "GetTroopActiveAttackOnMonstersDataFromBackendCor", "Collecting troop active attack on monsters data from server...", "Getting Troops active attack data on  monsters from server Timed Out!", StartupStep::Fetch, marches::MarchRestores::GetMonsterAttackTimer, [] { return marches::MarchRestores::troopActiveAttackDataOnMonstersGetSetDone; }},
        {"GetTroopActiveAttackOnEncampmentDataFromBackend", "GetTroopActiveAttackOnEncampmentDataFromBackendCor", "Collecting troop active attack on encampments data from server...", "Getting Troops active attack data on encampments from server Timed Out!", StartupStep::Fetch, marches::MarchRestores::GetEncampmentAttackTimer, [] { return marches::MarchRestores::troopActiveAttackDataOnEncampmentGetSetDone; }},
        {"GetTroopActiveAttackOnResourceTileDataFromBackend", "GetTroopActiveAttackOnResourceTileDataFromBackendCor", "Collecting troop active attack on resource tile data from server...", "Getting Troops active attack data on resource tile from server Timed Out!", StartupStep::Fetch, marches::MarchRestores::GetResourceTileTimer, [] { return marches::MarchRestores::resourceTileTimerDone; }},
        {"GetTroopActiveAttackDataFromBackend", "GetTroopActiveAttackDataFromBackendCor", "Collecting troop active attack data from server...", "Getting Troops active attack data from server Timed Out!", StartupStep::Fetch, marches::MarchRestores::GetTroopsActiveAttackDataFromMainServer, [] { return marches::MarchRestores::troopActiveAttackDataGetSetDone; }},
        {"GetTroopActiveScoutingDataFromBackEnd", "GetTroopActiveScoutingDataFromBackEndCor", "Collecting troop active scout data from server...", "Getting Troops active scouting data from server Timed Out!", StartupStep::Fetch, marches::MarchRestores::GetTroopsActiveScoutingDataFromMainServer, [] { return marches::MarchRestores::troopActiveScoutingDataGetSetDone; }},
        {"OnGoinHealingData", "OnGoinHealingDataCor", "Collecting troop active healing data from server...",
         "Getting Troops active healing data from server Timed Out!", StartupStep::Fetch,
         army::HospitalRequests::GetOnGoingTroopHealingData,
         [] { return army::HospitalRequests::troopActiveHealingDataGetSetDone; }},
        {"OnGoingActiveBoostsData", "OnGoingActiveBoostsDataCor", "Collecting user active boost data from server...",
         "Getting User active boosts data from server Timed Out!", StartupStep::Fetch,
         progression::ShopBoostRequests::GetActiveUserBoosts,
         [] { return progression::ShopBoostRequests::userActiveBoostDataGetSetDone; }},
        // clang-format on
    };
}

}  // namespace app

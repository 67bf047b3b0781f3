/*
 * Fills the two tables that tie each socket event name to the function that answers it. Rows come
 * in three kinds: a method of the channel itself, a free or static function of a feature, or a
 * method of a manager that is looked up when the event arrives. All of them end in one call shape,
 * a function taking the channel and the event, so whoever runs a row need not know its kind. The
 * other texts in a row describe it, and the functions built here do not read them. The first table
 * holds the general events and the second those heard only inside an alliance.
 */
#include "app/startup/event_table.h"

#include "alliance/help/help_events.h"
#include "alliance/hub/alliance_api.h"
#include "alliance/hub/alliance_events.h"
#include "army/captives/captive_api.h"
#include "army/captives/captive_events.h"
#include "army/gear/gear_api.h"
#include "army/gear/gear_manager.h"
#include "army/heroes/hero_api.h"
#include "army/heroes/hero_manager.h"
#include "army/hospital/hospital_api.h"
#include "army/hospital/hospital_events.h"
#include "army/hospital/socket_text.h"
#include "army/training/training_events.h"
#include "army/troops/troop_api.h"
#include "city/city_events.h"
#include "city/city_socket.h"
#include "city/treasury/treasury_api.h"
#include "city/treasury/treasury_manager_deux.h"
#include "core/socket/socket_const.h"
#include "core/socket/vh_socket_manager.h"
#include "engine/base/log.h"
#include "marches/march_api.h"
#include "marches/march_events/battle_events.h"
#include "marches/march_events/donation_events.h"
#include "marches/march_events/encampment_events.h"
#include "marches/march_events/monster_events.h"
#include "marches/march_events/scout_timer_master.h"
#include "marches/march_events/site_socket_const.h"
#include "marches/march_events/tile_events.h"
#include "marches/march_lines/teleport_notice.h"
#include "marches/rallies/rally_events.h"
#include "marches/rallies/rally_socket_const.h"
#include "marches/speed_up/speed_up_events.h"
#include "messaging/chat/chat_events.h"
#include "messaging/chat/chat_socket_const.h"
#include "messaging/mail/mail_events.h"
#include "messaging/profiles/king_reward_events.h"
#include "progression/quests/quest_api.h"
#include "progression/quests/quest_manager.h"
#include "progression/research/research_events.h"
#include "progression/vip/vip_events.h"
#include "world/kingdom/kingdom_events.h"
#include "world/kingdom/kingdom_socket.h"
#include "world/peace_shield/peace_shield_api.h"
#include "world/peace_shield/peace_shield_events.h"

namespace app {
namespace {

using core::SocketEventRow;
using core::VHSocketManager;
namespace sc = SocketConst;

// A row whose handler is one of the channel's own.
SocketEventRow Own(std::string_view event, std::string_view constant, std::string_view handler,
                   std::string_view payload, std::string_view handledBy,
                   void (VHSocketManager::*method)(const engine::SocketIoEvent&)) {
    // Wraps a member function in the common call shape. The member pointer is captured by copy, so
    // the stored function stays valid after this call returns, and it is tied to no particular
    // channel: the method runs on whichever channel is passed in with the event. For the CONNECT
    // row, for instance, the function ends in channel.SocketConnect(e). Only methods that take the
    // event and return nothing fit. The row gets six values here; the seventh, which the
    // in-alliance rows fill with a name, is left at its default.
    return {event,     constant,
            handler,   payload,
            handledBy, [method](VHSocketManager& channel, const engine::SocketIoEvent& e) { (channel.*method)(e); }};
}

// A row that a feature's handler answers.
SocketEventRow Feature(std::string_view event, std::string_view constant, std::string_view handler,
                       std::string_view payload, std::string_view handledBy,
                       void (*handle)(VHSocketManager&, const engine::SocketIoEvent&)) {
    // No wrapper is needed, because the handler already has the row's call shape. It must
    // therefore be a free function or a static member taking the channel and the event, such as
    // CityEvents::UpdateResources; a non-static member would not compile. Handlers written as
    // army::FromSocket<&F> name a template instance of that same shape, with the feature's
    // function F fixed at compile time, so these rows carry no captured state either.
    return {event, constant, handler, payload, handledBy, handle};
}

// A row whose push a feature's manager reads as JSON text.
template <class Manager>
SocketEventRow ManagerRow(std::string_view event, std::string_view constant, std::string_view handler,
                          std::string_view payload, std::string_view handledBy,
                          void (Manager::*method)(const std::string&)) {
    // The manager type is deduced from the method pointer, so a row names its manager only through
    // that pointer: &city::TreasuryManagerDeux::AfterGoldUpdateComplete makes Manager the
    // TreasuryManagerDeux. The type must offer a static `instance` handle, and the method must
    // take one const std::string& and return nothing. Only the method pointer is captured, never a
    // manager, so a row can be registered before its manager exists and goes on working if another
    // one takes its place. The channel argument is unused and stays unnamed.
    return {event, constant, handler, payload, handledBy, [method](VHSocketManager&, const engine::SocketIoEvent& e) {
                // The instance is looked up anew for each event, since the manager may come and go
                // while the table stays. Only the event's first argument is passed on, copied into
                // a string of its own; any further arguments are dropped. The text is not parsed
                // here, so bad or empty JSON is the manager's to deal with.
                if (Manager* manager = Manager::instance.TryGet()) {
                    (manager->*method)(std::string(e.Arg(0)));
                } else {
                    // The push is dropped, not queued: a manager that appears later will not
                    // receive it and has to get the state some other way. The warning names the
                    // event, so a lost update can be traced in the log. Feature rows have no such
                    // guard here; what happens without a manager is up to their handlers.
                    engine::LogWarning("socket: \"{}\" came while its manager is gone; skipped", e.Name());
                }
            }};
}

}  // namespace

// Assigns both tables whole instead of adding to them, so a second call leaves the same rows and
// no duplicates, but it also discards any row put in from elsewhere. Until it has run, these rows
// are not in the tables, so it belongs before the channel starts to use them. The in-alliance rows
// are written out as plain braces because they need the seventh value, the name of the step that
// switches the row on. One handler can serve both tables: RallyAddedOrDeleted answers
// RALLY_CANCELLED_SUCCESFULLY_FOR_OWNER here and RALLY_ADDITION_DELETION in the alliance table.
void RegisterEventTable() {
    using city::CityEvents;
    using V = VHSocketManager;
    // In each row the constant stands twice, as the value and as text, and nothing checks that the
    // two agree, so change them together. The handler and manager texts are labels too and do not
    // decide what is called: WarOverForAttacker is labelled "TimeManager" but runs
    // marches::BattleEvents, and the two donation rows are labelled ...DonationSockets while they
    // call ...DonationTimerMaster. To find the code behind an event, follow the last argument. To
    // add an event, pick the builder by where its handler lives, and use army::FromSocket when the
    // neighbouring handlers of that class do.
    VHSocketManager::Table() = {
        // clang-format off
        Own(sc::ERROR, "ERROR", "Error", "none", "channel (log)", &V::Error),
        Own(sc::CONNECT, "CONNECT", "SocketConnect", "none", "channel", &V::SocketConnect),
        Own(sc::CONNECTING, "CONNECTING", "SocketConnecting", "none", "channel", &V::SocketConnecting),
        Own(sc::EVENT, "EVENT", "SocketEvent", "none", "channel (log)", &V::SocketEvent),
        Own(sc::DISCONNECT, "DISCONNECT", "SocketDisconnect", "none", "channel", &V::SocketDisconnect),
        Own(sc::RECONNECT, "RECONNECT", "SocketReconnect", "none", "channel", &V::SocketReconnect),
        Own(sc::RECONNECTING, "RECONNECTING", "SocketReconnecting", "none", "channel", &V::SocketReconnecting),
        Own(sc::RECONNECT_ATTEMPT, "RECONNECT_ATTEMPT", "SocketReconnectAttempt", "none", "channel",
            &V::SocketReconnectAttempt),
        Own(sc::RECONNECT_FAILED, "RECONNECT_FAILED", "SocketReconnectFailed", "none", "channel",
            &V::SocketReconnectFailed),
        Own(sc::SAME_ACCOUNT_LOGGED_IN_IN_OTHER_DEVICE, "SAME_ACCOUNT_LOGGED_IN_IN_OTHER_DEVICE",
            "OnLoggedInSomeOtherDevice", "LoggedOutEvent", "channel, then the account",
            &V::OnLoggedInSomeOtherDevice),
        Own(sc::ACTION_ON_CONNECT_TO_SOCKET, "ACTION_ON_CONNECT_TO_SOCKET", "OnConnectedWithSocket",
            "OnConnectedToSocket", "channel", &V::OnConnectedWithSocket),
        Feature(sc::RESOURCEGET_ID, "RESOURCEGET_ID", "UpdateResources", "GetResourceUnit (kept)", "ResourceManager",
                &CityEvents::UpdateResources),
        Feature(sc::ACTION_RESEARCH_TIMER, "ACTION_RESEARCH_TIMER", "AfterResearchComplete",
                "ResearchSocketResponseDataUnit", "ResearchManager", &progression::ResearchEvents::AfterResearchComplete),
        Feature(sc::AFTER_BUILDING_COMPLETE, "AFTER_BUILDING_COMPLETE", "AfterBuildingComplete",
                "SocketInfoBuildings (kept)", "BuildingManager", &CityEvents::AfterBuildingComplete),
        Feature(sc::ACTION_TROOP_TIMER, "ACTION_TROOP_TIMER", "AfterTroopsTrainingComplete", "SocketInfoTrainedTroops",
                "TroopManager", &army::TrainingEvents::AfterTroopsTrainingComplete),
        Feature(sc::ACTION_MONSTER_ATTACKEROVER, "ACTION_MONSTER_ATTACKEROVER", "MonsterAttackResponses", "MonsterTimerResponse", "TimeManager", &army::FromSocket<&marches::MonsterEvents::MonsterAttackResponses>),
        Feature(sc::MONSTER_KILL_REWARD, "MONSTER_KILL_REWARD", "MonsterRewardListener", "MonsterKillRewarData::RootObject", "ShopManagerDeux", &army::FromSocket<&marches::MonsterEvents::MonsterRewardListener>),
        Feature(sc::ACTION_ENCAMPMENT_CAPTURE_OVER, "ACTION_ENCAMPMENT_CAPTURE_OVER", "EncampmentTroops", "EncampmentCaptureTimerResponse", "TimeManager", &army::FromSocket<&marches::EncampmentEvents::EncampmentTroops>),
        Feature(sc::ACTION_ATTACKEROVER, "ACTION_ATTACKEROVER", "WarOverForAttacker", "AttackerTimerResponse", "TimeManager", &army::FromSocket<&marches::BattleEvents::WarOverForAttacker>),
        Feature(sc::ATTACK_OVER_ON_DEFENDER, "ATTACK_OVER_ON_DEFENDER", "WarOverForDefender", "AttackerTimerResponse", "TimeManager", &army::FromSocket<&marches::BattleEvents::WarOverForDefender>),
        Feature(sc::RESOURCE_TILE_RESPONSE, "RESOURCE_TILE_RESPONSE", "ResourceTileResponse", "ResourceTileScheduleAutoResponseData", "TimeManager", &army::FromSocket<&marches::TileEvents::ResourceTileResponse>),
        Feature(sc::ACTION_TO_ATTACKER_TROOPS_RETURNED, "ACTION_TO_ATTACKER_TROOPS_RETURNED", "TroopsReturnedFromWarForAttacker", "AttackerTimerResponse", "TimeManager", &army::FromSocket<&marches::BattleEvents::TroopsReturnedFromWarForAttacker>),
        Feature(sc::ACTION_TO_DEFENDER_TROOPS_RETURNED, "ACTION_TO_DEFENDER_TROOPS_RETURNED", "TroopsReturnedFromWarForDefender", "AttackerTimerResponse", "TimeManager", &army::FromSocket<&marches::BattleEvents::TroopsReturnedFromWarForDefender>),
        Feature(sc::ATTACK_JUST_STARTED_ON_DEFENDER, "ATTACK_JUST_STARTED_ON_DEFENDER", "WarJustStartedToComeTowardsDefender", "DefenderAttackData", "TimeManager", &army::FromSocket<&marches::BattleEvents::WarJustStartedToComeTowardsDefender>),
        Feature(sc::PEACESHIELD_SHIELDONFORUSER, "PEACESHIELD_SHIELDONFORUSER", "PeaceShieldOnForUser", "none",
                "KingdomObjectHandler", &world::PeaceShieldEvents::PeaceShieldOnForUser),
        Feature(sc::PEACESHIELD_SHIELDOFFFOROWN, "PEACESHIELD_SHIELDOFFFOROWN", "PeaceShieldOffForUser",
                "PeacheShieldData::PeaceShieldOffRootObject", "PeaceShieldManager",
                &world::PeaceShieldEvents::PeaceShieldOffForUser),
        Own(sc::PLAYER_TELEPORTED, "PLAYER_TELEPORTED", "PlayerTeleportedUpdate", "none", "channel (log)",
            &V::PlayerTeleportedUpdate),
        Feature(sc::ACTION_ON_NEW_MESSAGE_RECEIVED, "ACTION_ON_NEW_MESSAGE_RECEIVED", "NewMessageReceived", "none", "MailManager", &messaging::MailEvents::NewMessageReceived),
        Feature(sc::ACTION_ON_NEW_MESSAGE_RECEIVED_FROM_ADMIN, "ACTION_ON_NEW_MESSAGE_RECEIVED_FROM_ADMIN", "NewMessageReceivedFromAdmin", "none", "MailManager", &messaging::MailEvents::NewMessageReceivedFromAdmin),
        Feature(sc::SCOUTING_RESPONSE_NOTIFIED_TO_SCOUTEE, "SCOUTING_RESPONSE_NOTIFIED_TO_SCOUTEE", "UserGettingScoutedResponse", "ScoutTimerResponse", "TimeManager", &army::FromSocket<&marches::ScoutEvents::UserGettingScoutedResponse>),
        Feature(sc::ACTION_ON_HEALING_DONE, "ACTION_ON_HEALING_DONE", "AfterHealingComplete",
                "SocketInfoHospital (kept)", "HospitalManagerDeux",
                &army::FromSocket<&army::HospitalEvents::AfterHealingComplete>),
        ManagerRow(sc::ACTION_ON_GOLD_UPDATE_COMPLETE, "ACTION_ON_GOLD_UPDATE_COMPLETE", "AfterGoldUpdateComplete",
                "SocketInfoForGoldUpdateComplete", "TreasuryManagerDeux", &city::TreasuryManagerDeux::AfterGoldUpdateComplete),
        Feature(sc::ACTION_RECEIVE_KINGDOM_CHAT_MESSAGE, "ACTION_RECEIVE_KINGDOM_CHAT_MESSAGE", "NewKingdomChatMessageReceived", "SocketInfoForKingdomChatUpdate (kept)", "ChatManager", &messaging::ChatEvents::NewKingdomChatMessageReceived),
        Feature(sc::ACTION_RECEIVE_ALLIANCE_CHAT_MESSAGE, "ACTION_RECEIVE_ALLIANCE_CHAT_MESSAGE", "NewAllianceChatMessageReceived", "SocketInfoForAllianceChatUpdate (kept)", "ChatManager", &messaging::ChatEvents::NewAllianceChatMessageReceived),
        Feature(sc::ACTION_RECEIVE_AFTER_BEING_HELPED_BY_ALLIANCE_MEMBER, "ACTION_RECEIVE_AFTER_BEING_HELPED_BY_ALLIANCE_MEMBER", "AfterBeingHelpedByAllianceMember", "OnHelpReceivedFromAllianceMember", "TimeManager", &alliance::AllianceEvents::AfterBeingHelpedByAllianceMember),
        Feature(sc::ACTION_RECEIVE_AFTER_ACCEPTANCE, "ACTION_RECEIVE_AFTER_ACCEPTANCE", "OnInvitationAccepted", "text", "AllianceManagerDeux", &alliance::AllianceEvents::OnInvitationAccepted),
        Feature(sc::TYPING_IN_ALLIANCE, "TYPING_IN_ALLIANCE", "AllianceChatTypingReceived", "text", "ChatManager", &messaging::ChatEvents::AllianceChatTypingReceived),
        Feature(sc::TYPING_IN_KINGDOM, "TYPING_IN_KINGDOM", "KingdomChatTypingReceived", "text", "ChatManager", &messaging::ChatEvents::KingdomChatTypingReceived),
        Feature(sc::RALLY_CANCELLED_SUCCESFULLY_FOR_OWNER, "RALLY_CANCELLED_SUCCESFULLY_FOR_OWNER", "RallyAddedOrDeleted", "RallyCreatedOrDeletedInalliance", "TimeManager", &army::FromSocket<&marches::RallyEvents::RallyAddedOrDeleted>),
        Feature(sc::INFORM_TO_RALLY_OWNER_WHEN_MEMBER_JOINS, "INFORM_TO_RALLY_OWNER_WHEN_MEMBER_JOINS", "RallyJoinedByMemberSentToOwner", "RallyScheduledByOtherMemberResponseToOwner", "TimeManager", &army::FromSocket<&marches::RallyEvents::RallyJoinedByMemberSentToOwner>),
        Feature(sc::TROOPS_ADDED_TO_RALLY_TO_MEMBERS, "TROOPS_ADDED_TO_RALLY_TO_MEMBERS", "TroopsReachedRallyBaseSentToMembers", "ReachedRallyBaseForMemberResponse", "TimeManager", &army::FromSocket<&marches::RallyEvents::TroopsReachedRallyBaseSentToMembers>),
        Feature(sc::RALLY_MARCH_STARTED_TO_ALL_MEMBERS, "RALLY_MARCH_STARTED_TO_ALL_MEMBERS", "RallyMarchStartedSentToAllMembers", "RallyMarchStartedResponse", "TimeManager", &army::FromSocket<&marches::RallyEvents::RallyMarchStartedSentToAllMembers>),
        Feature(sc::RALLY_MEMBERS_TROOPS_RETURNED_BACK_COMPLETELY_TO_MEMBERS, "RALLY_MEMBERS_TROOPS_RETURNED_BACK_COMPLETELY_TO_MEMBERS", "RallyMembersTroopsReturnedBackSentToMembers", "RallyInfoAfterTroopsReachedHome", "TimeManager", &army::FromSocket<&marches::RallyEvents::RallyMembersTroopsReturnedBackSentToMembers>),
        Feature(sc::INFORM_TO_RALLY_MEMBER_AFTER_RALLY_ATTACK, "INFORM_TO_RALLY_MEMBER_AFTER_RALLY_ATTACK", "RallyAttackOverDataSentToAllMembers", "RallyInfoAfterCompleteRallyAttack", "TimeManager", &army::FromSocket<&marches::RallyEvents::RallyAttackOverDataSentToAllMembers>),
        Feature(sc::ACTION_RECEIVE_AFTER_RESOURCE_DONATION_COMPLETE, "ACTION_RECEIVE_AFTER_RESOURCE_DONATION_COMPLETE", "ResourceDonationSockets", "text", "TimeManager", &army::FromSocket<&marches::DonationEvents::ResourceDonationTimerMaster>),
        Feature(sc::ACTION_RECEIVE_AFTER_TROOP_DONATION_COMPLETE, "ACTION_RECEIVE_AFTER_TROOP_DONATION_COMPLETE", "TroopDonationSockets", "text (read into TroopDonationSocketResponse)", "TimeManager", &army::FromSocket<&marches::DonationEvents::TroopDonationTimerMaster>),
        Own(sc::ACTION_RECEIVED_ON_SOME_ONE_TRYING_TO_SEND_YOU_TROOPS,
            "ACTION_RECEIVED_ON_SOME_ONE_TRYING_TO_SEND_YOU_TROOPS", "OnSomeOneTryingToSendYouTroops",
            "EmbassyWarning", "channel", &V::OnSomeOneTryingToSendYouTroops),
        Feature(sc::AFTER_HERO_CAPTURED_SENT_TO_BOTH_ATTACKER_AND_DEFENDER,
                "AFTER_HERO_CAPTURED_SENT_TO_BOTH_ATTACKER_AND_DEFENDER",
                "AfterHeroCapturedSentToBothAttackerAndDefender", "HeroCapturedResponse", "Prison",
                &army::FromSocket<&army::CaptiveEvents::AfterHeroCapturedSentToBothAttackerAndDefender>),
        Feature(sc::AFTER_HERO_STARTS_TO_RETURN_ALONE_SENT_TO_BOTH_ATTACKER_AND_DEFENDER,
                "AFTER_HERO_STARTS_TO_RETURN_ALONE_SENT_TO_BOTH_ATTACKER_AND_DEFENDER",
                "AfterHeroStartsToReturnAloneSentToBothAttackerAndDefender", "HeroReturnResponse", "GameManager",
                &army::FromSocket<&army::CaptiveEvents::AfterHeroStartsToReturnAloneSentToBothAttackerAndDefender>),
        Feature(sc::AFTER_HERO_REACHED_TO_HIS_BASE_SUCCESSFULLY_SENT_TO_BOTH_ATTACKER_AND_DEFENDER,
                "AFTER_HERO_REACHED_TO_HIS_BASE_SUCCESSFULLY_SENT_TO_BOTH_ATTACKER_AND_DEFENDER",
                "AfterHeroReachedToHisBaseSuccessfullySentToBothAttackerAndDefender", "HeroReturnedToOwner",
                "GameManager",
                &army::FromSocket<&army::CaptiveEvents::AfterHeroReachedToHisBaseSuccessfullySentToBothAttackerAndDefender>),
        Feature(sc::WHEN_HERO_IS_SHIFTED_TO_ALTAR, "WHEN_HERO_IS_SHIFTED_TO_ALTAR", "WhenHeroIsShiftedToAltar",
                "CharachterData::HeroAlterData", "Altar",
                &army::FromSocket<&army::CaptiveEvents::WhenHeroIsShiftedToAltar>),
        Feature(sc::WHEN_HERO_IS_EXECUTED, "WHEN_HERO_IS_EXECUTED", "WhenHeroIsExecuted",
                "CharachterData::HeroExecuteData", "DataManager",
                &army::FromSocket<&army::CaptiveEvents::WhenHeroIsExecuted>),
        Feature(sc::VIP_Expired, "VIP_Expired", "VipExpired", "none", "VIPManager", &progression::VipEvents::VipExpired),
        Feature(sc::GET_QUEST_RESPONSE, "GET_QUEST_RESPONSE", "OnQuestReponse", "QuestResponse", "DataManager",
                &progression::QuestManager::OnQuestReponse),
        Feature(sc::FORGE_COMPLETED, "FORGE_COMPLETED", "OnForgeCompleted", "ForgedElementResponse::RootObject",
                "GameManager", &army::GearManager::OnForgeCompleted),
        Feature(sc::SPEED_UP_APPLIED, "SPEED_UP_APPLIED", "OnSpeedUpApplied", "SpeedUpDataResponse", "GameManager", &army::FromSocket<&marches::SpeedUpEvents::OnSpeedUpApplied>),
        Feature(sc::UPDATE_HERO_LEVEL, "UPDATE_HERO_LEVEL", "OnHeroLevelUpdateInfo", "HeroUpdateData::RootObject",
                "GameManager", &army::HeroManager::OnHeroLevelUpdateInfo),
        Feature(sc::VIP_Update, "VIP_Update", "OnVipUpdate", "VIPResponse", "VIPManager",
                &progression::VipEvents::OnVipUpdate),
        Feature(sc::KING_REWARD, "KING_REWARD", "RewardForKingTitle", "KingTitleRewardResponce", "VHSocketManager", &messaging::KingRewardEvents::RewardForKingTitle),
                Feature(sc::ON_TELEPORTATION_BY_DEFENDER, "ON_TELEPORTATION_BY_DEFENDER", "OnDefenderTeloportingListener", "TeleportDefenderData::RootObject", "GameManager", &army::FromSocket<&marches::TeleportNotice::OnDefenderTeloportingListener>),
        Feature(sc::UPDATE_KINGDOM_VIEW, "UPDATE_KINGDOM_VIEW", "OnUpdateKingdoView", "none", "KingdomObjectHandler",
                &world::KingdomEvents::OnUpdateKingdoView),
        Feature(sc::BOOST_EXPIRATION_UPDATE, "BOOST_EXPIRATION_UPDATE", "OnBoostExpirationListener",
                "UserBoost::UserBoostSocketListener", "BuildingManager", &CityEvents::OnBoostExpirationListener),
        Own(sc::EMAIL_CHANGED, "EMAIL_CHANGED", "EmailSuccessfulyUpdated", "none", "channel, then the account",
            &V::EmailSuccessfulyUpdated),
        Feature(sc::RECALL_INFO, "RECALL_INFO", "RecallMarchListener", "BaseSocket, then the record of its type", "GameManager", &army::FromSocket<&marches::SpeedUpEvents::RecallMarchListener>),
        Feature(sc::TROOPS_HOSPITALISED, "TROOPS_HOSPITALISED", "OnTroopsHopitalised",
                "OnTroopHospitalized::RootObject", "HospitalManagerDeux",
                &army::FromSocket<&army::HospitalEvents::OnTroopsHopitalised>),
        // clang-format on
    };
    // Heard only in an alliance, each switched on once its list is loaded.
    VHSocketManager::InAllianceTable() = {
        // clang-format off
        {sc::RALLY_ADDITION_DELETION, "RALLY_ADDITION_DELETION", "RallyAddedOrDeleted", "RallyCreatedOrDeletedInalliance", "TimeManager", &army::FromSocket<&marches::RallyEvents::RallyAddedOrDeleted>, "TurnSocketOnForRunningRallyInOwnAlliance"},
        {sc::ACTION_RECEIVE_JOIN_INTO_ALLIANCE, "ACTION_RECEIVE_JOIN_INTO_ALLIANCE", "OnAllianceActionReceived", "SocketInfoAllianceResponseType (kept)", "AllianceManagerDeux", &alliance::AllianceEvents::OnAllianceActionReceived, "TurnSocketOnforGettingInAllianceActions"},
        {sc::ACTION_REQUEST_RECEIVED_TO_HELP, "ACTION_REQUEST_RECEIVED_TO_HELP", "OnAllianceHelpReceivedInAlliance", "OnGetRequestToHelpInAlliance", "AllianceHelp", &alliance::HelpEvents::OnAllianceHelpReceivedInAlliance, "TurnSocketOnforGettingInAllianceTimerHelp"},
        {sc::NOTIFY_ON_GIFT_AVAILABLE, "NOTIFY_ON_GIFT_AVAILABLE", "OnGiftInAllianceAvailable", "OnAllianceGiftReceivedInAlliance", "AllianceHelp", &alliance::HelpEvents::OnGiftInAllianceAvailable, "TurnSocketOnforGettingInAllianceGift"},
                {sc::ACTION_RECEIVE_COMMENT_MESSAGE, "ACTION_RECEIVE_COMMENT_MESSAGE", "NewMessageInComments", "CommentResponseData (kept)", "AllianceCommentsUI", &alliance::AllianceEvents::NewMessageInComments, "TurnSocketOnforGettingInAllianceComments"},
        // clang-format on
    };
}

}  // namespace app

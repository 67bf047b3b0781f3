/*
 * Follows a monster hunt's pushes and hands out what the monster left. A stage push removes the
 * timer it names and then, by type and result, starts the way home, shows a popup or fetches the
 * map. A won hunt reuses the push's timer id for the way home, so a repeated victory has to be
 * caught before that removal. Gifts come through a separate entry point and share no state with
 * the stages.
 */
#include "marches/march_events/monster_events.h"

#include "core/frame/make_singleton.h"
#include "core/socket/socket_const.h"
#include "core/timers/kingdom_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "marches/march_events/march_event_steps.h"
#include "marches/march_events/site_event_records.h"
#include "marches/march_lines/attack_scout_notification_unit.h"
#include "marches/march_timers/march_option_buttons.h"
#include "marches/march_timers/march_stage.h"
#include "progression/gift/gift_system_manager.h"
#include "progression/shop/shop_item_script.h"
#include "progression/shop/shop_manager_deux.h"
#include "ui/sound/sound_manager.h"

namespace marches {

namespace {

// Whether the way home from this monster already runs: the victory came before, and this is it again.
bool AlreadyOnTheWayHome(const std::string& timerId) {
    // A missing time manager, an id that runs nothing and a timer of another class all end as a
    // null march, since dynamic_cast of null gives null; each counts as not on the way home.
    core::TimeManager* time = core::TimeManager::instance.TryGet();
    const auto running = time != nullptr ? time->Find(timerId) : nullptr;
    const auto* march = dynamic_cast<const core::KingdomViewTimerDataUnit*>(running.get());
    return march != nullptr && march->marchType == EnumData::MarchTimerTypes::returningFromMonster;
}

}  // namespace

void MonsterTimerMaster(const MonsterTimerResponse& m) {
    // This test must come before RemoveTimer: the way home runs under the same id, so a repeat
    // would delete it, start it again at the full total_time and show the experience popup twice.
    if (m.type == SocketConst::MONSTER_ATTACK_COMPLETED_AT_WAR_BASE && m.win_or_not == 1 &&
        AlreadyOnTheWayHome(m.timer_id)) {
        engine::Log("marches: the victory over {} came again for {}; the way home runs already", m.monster_name,
                    m.timer_id);
        return;
    }
    steps::RemoveTimer(m.timer_id);
    if (m.type == SocketConst::MONSTER_ATTACK_COMPLETED_AT_WAR_BASE) {
        // A lost hunt starts no way home; the message and the castle's attacked look are all that
        // follow.
        if (m.win_or_not == 0) {
            steps::InfoPopup(m.message);
            steps::AttackedLook();
            return;
        }
        // Any result other than 0 or 1 stops here, with the stage's timer already removed.
        if (m.win_or_not != 1) return;
        MarchStage stage;
        stage.from = {m.x_axis, m.y_axis};
        stage.to = OwnCastleCell();
        stage.name = m.monster_name;
        stage.total = m.total_time;
        stage.id = m.timer_id;
        stage.kind = EnumData::MarchTimerTypes::returningFromMonster;
        stage.family = EnumData::MarchMasterTypes::Attack;
        // The popup and the sound below do not depend on this block, so the player still hears of
        // the victory when no stage could be built.
        if (auto timer = BuildStage(stage)) {
            SetPrison(*timer, false);
            AttackScoutNotificationUnit* marker = MarkerOf(*timer);
            if (marker != nullptr && !m.attacker_hero_stat_key.empty()) {
                marker->createAttackerHero(m.attacker_hero_stat_key);
            }
            // The speed-up button is added only to a timer that Register accepted.
            if (Register(timer)) AddMarchButtons(*timer, MarchButtons::S);
        }
        steps::InfoPopup("Congratulation! You earned: " + std::to_string(m.xp) + " XP");
        if (ui::SoundManager* sound = core::MakeSingleton::Sound()) {
            sound->PlaySound(art::AllGameAudioNames::AttackVictorySound);
        }
    } else if (m.type == SocketConst::TROOPS_RETURNED_FROM_MONSTER_ATTACK) {
        steps::MapRefresh();
        steps::InfoPopup(m.message);
    } else {
        engine::Log("marches: a monster stage \"{}\" that nothing follows", m.type);
    }
}

void MonsterGifts(const MonsterKillRewarData::RootObject& gifts) {
    // Without a shop each gift is logged and skipped; without a reward screen the gifts are still
    // granted, only not listed.
    progression::ShopManagerDeux* shop = progression::ShopManagerDeux::instance.TryGet();
    progression::GiftSystemManager* rewards = progression::GiftSystemManager::instance.TryGet();
    for (const MonsterKillRewarData::Giftarray& gift : gifts.giftarray) {
        progression::ShopItemScript* offer =
            shop != nullptr ? shop->GetShopItemScriptDataFromShopID(gift.shop_id) : nullptr;
        if (offer == nullptr) {
            engine::LogWarning("marches: the monster's gift {} is not in the shop; skipped", gift.shop_id);
            continue;
        }
        // One unit for each gift; the row shows the gift's own quantity.
        shop->OnPurchasedElement(*offer);
        if (rewards != nullptr) rewards->AddRewardRow(*offer, std::to_string(gift.quantity));
    }
    // Shown once, after the loop has added its rows. With three gifts of which one is not in the
    // shop, the screen opens with two rows.
    if (rewards != nullptr) {
        rewards->ShowRewards();
    } else {
        engine::LogWarning("marches: no reward screen for the monster's gifts");
    }
}

void MonsterEvents::MonsterAttackResponses(const std::string& json) {
    MonsterTimerResponse monster;
    if (!engine::ReadJson(json, monster)) {
        engine::LogWarning("marches: an unreadable monster push; skipped");
        return;
    }
    MonsterTimerMaster(monster);
}

void MonsterEvents::MonsterRewardListener(const std::string& json) {
    MonsterKillRewarData::RootObject gifts;
    if (!engine::ReadJson(json, gifts)) {
        engine::LogWarning("marches: an unreadable monster gift; skipped");
        return;
    }
    MonsterGifts(gifts);
}

}  // namespace marches

/*
 * Turns the gathered SetOutSend into the body its target's request takes and hands it over.
 * SendMarch picks the target, the matching body function copies just the fields that march needs,
 * and Rows converts the troops into that body's own row type. The bodies are filled by position,
 * so the values must stay in the order in which the records declare their fields; two neighbouring
 * strings swapped would still compile.
 */
#include "marches/set_out/set_out_send.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"
#include "marches/march_requests/march_requests.h"

namespace marches {
namespace {

// The server counts a kind's troops in 32 bits.
std::int32_t Count(std::int64_t count) {
    // Clamped while still 64 bits wide, because narrowing first could wrap a large count into a
    // wrong or negative one. So -5 becomes 0, and 3,000,000,000 becomes 2,147,483,647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<std::int32_t>::max()));
}

// The troops as the target's own row record, whose count is `troops_count` or `troop_count`.
template <class Row, std::int32_t Row::* CountField>
std::vector<Row> Rows(const SetOutSend& send) {
    // One row for each troop, in the order given. Nothing is filtered here, so a zero count would
    // be sent as it is; CollectTroops is what drops those.
    std::vector<Row> rows;
    rows.reserve(send.troops.size());
    for (const SetOutTroop& troop : send.troops) {
        Row row;
        row.troop_statistics_id = troop.troop_statistics_id;
        row.troop_trained_id = troop.troop_trained_id;
        // The count field is a template argument, which lets one function fill records that name
        // it differently.
        row.*CountField = Count(troop.count);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

RootAttack AttackBody(const SetOutSend& send) {
    return {send.other_user_id, send.user_hero_id, send.hero_stat_key,
            Rows<AttackResource, &AttackResource::troops_count>(send)};
}

RallyAttack RallyBody(const SetOutSend& send) {
    // The cell sent is the player's own castle, not the target's; the castle rallied on is named
    // by its user id and username.
    return {send.user_hero_id,     send.hero_stat_key,
            send.rally_start_time, send.other_user_id,
            send.alliance_id,      send.alliance_name,
            send.other_username,   send.ownerCell.x,
            send.ownerCell.y,      Rows<GenericAttackResource, &GenericAttackResource::troop_count>(send)};
}

JoinRallyAttack JoinRallyBody(const SetOutSend& send) {
    // Carries no hero, so a user_hero_id set in the send is ignored for this target.
    return {send.rally_id, Rows<GenericAttackResource, &GenericAttackResource::troop_count>(send)};
}

EncampmentData EncampmentBody(const SetOutSend& send) {
    return {send.user_hero_id,
            send.hero_stat_key,
            send.cell.x,
            send.cell.y,
            send.kingdom_id,
            send.kingdom_view_id,
            Rows<EncampmentTroopsData, &EncampmentTroopsData::troop_count>(send)};
}

MonsterAttack MonsterBody(const SetOutSend& send) {
    return {send.kingdom_view_id, send.level, send.user_hero_id, send.hero_stat_key,
            Rows<GenericAttackResource, &GenericAttackResource::troop_count>(send)};
}

ResourceTileScheduleData ResourceTileBody(const SetOutSend& send) {
    return {send.user_hero_id, send.hero_stat_key, send.kingdom_view_id,
            Rows<ResourceTileScheduleTroopsData, &ResourceTileScheduleTroopsData::troop_count>(send)};
}

void SendMarch(const SetOutSend& send) {
    // Each real target returns from its case, so the warning below is reached only when no request
    // was made. A new target needs a case here, a body function and a row in the rules.
    switch (send.target) {
        case SetOutTarget::CastleAttack:
            MarchRequests::AttackingEnemy(AttackBody(send));
            return;
        case SetOutTarget::CastleRally:
            MarchRequests::ScheduleRally(RallyBody(send));
            return;
        case SetOutTarget::JoinRally:
            MarchRequests::JoinRally(JoinRallyBody(send));
            return;
        case SetOutTarget::Encampment:
            MarchRequests::ScheduleEncampment(EncampmentBody(send));
            return;
        case SetOutTarget::Monster:
            MarchRequests::AttackingMonster(MonsterBody(send));
            return;
        case SetOutTarget::ResourceTile:
            MarchRequests::GrabResourceTile(ResourceTileBody(send));
            return;
        case SetOutTarget::None:
            break;
    }
    engine::LogWarning("set-out: no march for this target; nothing sent");
}

}  // namespace marches

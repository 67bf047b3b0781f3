// The six march bodies as the server reads them: their keys in order, empty texts for a hero left home, and the
// castle attack's `troops_count` beside everyone else's `troop_count`.
#include <gtest/gtest.h>

#include "engine/json/json_io.h"
#include "marches/set_out/set_out_send.h"

namespace {

using marches::SetOutSend;
using marches::SetOutTarget;

// Fills the same fields for any target, so a body that writes a field belonging to another march
// differs from its expected text. The hero is not set, which is why the bodies that carry hero
// keys expect empty texts for them.
SetOutSend Gathered(SetOutTarget target) {
    SetOutSend send;
    send.target = target;
    // Two kinds, so that the order of the rows and the comma between them are checked as well.
    send.troops = {{"calvary_knights", "tt_1", 600}, {"ranged_knights", "tt_2", 100}};
    send.other_user_id = "u_rival";
    send.other_username = "rival";
    send.rally_start_time = 300;
    send.alliance_id = "a_1";
    send.alliance_name = "Oak";
    // The owner's cell and the target's cell hold four different numbers. Mixing them up would
    // show: the rally must write owner_x 12, the encampment x_axis 56.
    send.ownerCell = {12, 34};
    send.rally_id = "r_9";
    send.kingdom_view_id = "kv_7";
    send.cell = {56, 78};
    send.kingdom_id = "k_1";
    send.level = 3;
    return send;
}

TEST(SetOutSendTest, EachTargetsBodyCarriesItsOwnFieldsInTheServersOrder) {
    // Holds the rows and the closing bracket but not the opening one; each body below opens the
    // array itself and adds the last brace. CastleAttack spells its rows out because its count key
    // differs.
    const std::string troops =
        R"({"troop_statistics_id":"calvary_knights","troop_trained_id":"tt_1","troop_count":600},)"
        R"({"troop_statistics_id":"ranged_knights","troop_trained_id":"tt_2","troop_count":100}])";
    struct Case {
        SetOutTarget target;
        std::string body;
    };
    // JoinRally carries only the rally's id and the troops, with no hero keys, even though
    // Gathered fills much more.
    const Case cases[] = {
        {SetOutTarget::CastleAttack,
         R"({"other_user_id":"u_rival","user_hero_id":"","hero_stat_key":"","attackresources":[)"
         R"({"troop_statistics_id":"calvary_knights","troop_trained_id":"tt_1","troops_count":600},)"
         R"({"troop_statistics_id":"ranged_knights","troop_trained_id":"tt_2","troops_count":100}]})"},
        {SetOutTarget::CastleRally,
         R"({"user_hero_id":"","hero_stat_key":"","rally_start_time":300,"other_user_id":"u_rival",)"
         R"("alliance_id":"a_1","alliance_name":"Oak","other_username":"rival","owner_x":12,"owner_y":34,)"
         R"("users_troops_data":[)" +
             troops + "}"},
        {SetOutTarget::JoinRally, R"({"rally_id":"r_9","users_troops_data":[)" + troops + "}"},
        {SetOutTarget::Encampment,
         R"({"user_hero_id":"","hero_stat_key":"","x_axis":56,"y_axis":78,"kingdom_id":"k_1",)"
         R"("kingdom_view_id":"kv_7","troops_data":[)" +
             troops + "}"},
        {SetOutTarget::Monster,
         R"({"kingdom_view_id":"kv_7","level":3,"user_hero_id":"","hero_stat_key":"","troops_data":[)" + troops + "}"},
        {SetOutTarget::ResourceTile,
         R"({"user_hero_id":"","hero_stat_key":"","kingdom_view_id":"kv_7","troops_data":[)" + troops + "}"},
    };
    for (const Case& c : cases) {
        const SetOutSend send = Gathered(c.target);
        std::string written;
        // Each target has its own body function, and this switch pairs them by hand. A new target
        // needs a row above and a case here; without the case `written` stays empty and the row
        // fails.
        switch (c.target) {
            case SetOutTarget::CastleAttack:
                written = engine::WriteJson(marches::AttackBody(send));
                break;
            case SetOutTarget::CastleRally:
                written = engine::WriteJson(marches::RallyBody(send));
                break;
            case SetOutTarget::JoinRally:
                written = engine::WriteJson(marches::JoinRallyBody(send));
                break;
            case SetOutTarget::Encampment:
                written = engine::WriteJson(marches::EncampmentBody(send));
                break;
            case SetOutTarget::Monster:
                written = engine::WriteJson(marches::MonsterBody(send));
                break;
            case SetOutTarget::ResourceTile:
                written = engine::WriteJson(marches::ResourceTileBody(send));
                break;
            case SetOutTarget::None:
                break;
        }
        // Compared as whole text, so the order of the keys counts, as do missing or extra ones.
        // The number printed on failure is the target's enum value.
        EXPECT_EQ(written, c.body) << static_cast<int>(c.target);
    }
}

}  // namespace

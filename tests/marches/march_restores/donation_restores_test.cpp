// The donations still running at start-up, brought back for either party: by the row's state and the player's
// side, the kind, its way, its buttons, and the receiver's warning; a row that names neither side, one in another
// state, a resource march already at its end, or one whose id runs already, brings nothing.
#include <gtest/gtest.h>

#include "marches/march_fixture.h"
#include "marches/march_restores/donation_restores.h"
#include "marches/watchtower/watch_tower_manager.h"

namespace {

using EnumData::MarchTimerTypes;
using K = EnumData::MarchTimerTypes;
using marches::DonationRestores;
using marches_test::MarchTest;

class DonationRestoreTest : public MarchTest {
protected:
    // Puts commas between the rows but not before the first, so the text stays valid JSON; an
    // empty list gives "data":[].
    static std::string List(const std::vector<std::string>& rows) {
        std::string json = R"({"success":true,"data":[)";
        for (std::size_t i = 0; i < rows.size(); ++i) json += (i ? "," : "") + rows[i];
        return json + "]}";
    }
    // A march from (10, 20) to (30, 40), 10 of 40 seconds gone unless `executed` says otherwise.
    static std::string Row(const std::string& id, int state, const std::string& from, const std::string& to,
                           int executed = 10) {
        // The player's side follows from which of the two ids is "u_me": the first is the sender,
        // the second the receiver. The names, cells and goods are the same in every row, so
        // differences between restored marches come from the ids, the state and the elapsed time.
        return R"({"_id":")" + id + R"(","state":)" + std::to_string(state) + R"(,"execution_time":)" +
               std::to_string(executed) + R"(,"total_time":40,"user_id":")" + from + R"(","other_user_id":")" + to +
               R"(","senderdetail":{"username":"Maren"},"receiverdetail":{"username":"Edda"},)"
               R"("senderkingdom":{"center_x":10,"center_y":20},"receiverkingdom":{"center_x":30,"center_y":40},)"
               R"("Wood":300,"food":50,"donated_troop":[{"troop_statistics_id":"t1","troop_trained_id":"tt1",)"
               R"("troop_count":20}],"senderallianceinfo":{"alliancedata":{"alliance_name":"Oakenshield",)"
               R"("alliance_tag":"OAK"}}})";
    }
    // The march must be running, as its pointer is used unchecked; Expect asserts that before
    // calling this.
    std::size_t Buttons(const std::string& id) const {
        return March(id)->timerToDestroy->GetComponent<core::TimerScript>()->buttons.size();
    }
    struct Case {
        std::string id;
        K kind;
        std::size_t buttons;
        glm::ivec2 from;
    };
    // A failed ASSERT leaves this helper but not the test that called it, so the remaining cases
    // are skipped while the test's later lines still run.
    void Expect(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            ASSERT_NE(March(c.id), nullptr);
            EXPECT_EQ(March(c.id)->marchType, c.kind);
            // 40 - 10 = 30 for every row that keeps the default elapsed time, whichever way the
            // march goes.
            EXPECT_EQ(March(c.id)->timeDuration - March(c.id)->executedTime, 30);
            EXPECT_EQ(Buttons(c.id), c.buttons);
            EXPECT_EQ(March(c.id)->attackerCoordinates, c.from);
        }
    }
};

TEST_F(DonationRestoreTest, TroopDonationsComeBackForBothPartiesByState) {
    // State 1 is the way out and both 3 and 4 are the way back; state 2 runs no march. The first
    // two ids pair one state with the two sides, and "other" names the player on neither.
    DonationRestores::SpawnRunningTroopDonationTimers(
        List({Row("out", 1, "u_me", "u_b"), Row("in", 1, "u_a", "u_me"), Row("back", 3, "u_me", "u_b"),
              Row("recalled", 4, "u_me", "u_b"), Row("sentback", 3, "u_a", "u_me"), Row("held", 2, "u_me", "u_b"),
              Row("other", 1, "u_a", "u_b")}));
    const glm::ivec2 sender{10, 20}, receiver{30, 40};
    // The sender has two buttons on the way out and one on the way back, the receiver none. A
    // march home starts at the receiver's cell, so the route is turned round as well as the kind.
    Expect({{"out", K::TroopDonationTimerForDonater, 2, sender},
            {"in", K::TroopDonationTimerForAcceptor, 0, sender},
            {"back", K::ReturnTroopDonationTimerForDonator, 1, receiver},
            {"recalled", K::ReturnTroopDonationTimerForDonator, 1, receiver},
            {"sentback", K::ReturnTroopDonationTimerForAcceptor, 0, receiver}});
    EXPECT_EQ(March("held"), nullptr);
    EXPECT_EQ(March("other"), nullptr);
    // Asserted first because at() throws on a missing key.
    ASSERT_TRUE(tower->watchTowerDataHolder.contains("in"));
    const marches::WatchTowerDataHolder& warning = tower->watchTowerDataHolder.at("in");
    EXPECT_EQ(warning.marchPurpose, "DonatingTroops");
    EXPECT_EQ(warning.allianceTag, "OAK");
    // The warning holds the seconds left as text, here 40 - 10.
    EXPECT_EQ(warning.arrivalTime, "30");
    // "sentback" also has the player as receiver, yet a march going home adds no warning.
    EXPECT_EQ(tower->watchTowerDataHolder.size(), 1u);
}

TEST_F(DonationRestoreTest, ResourceMarchesComeBackUnlessEndedOrInAnotherStateOrRunningAlready) {
    DonationRestores::SpawnRunningResourceDonations(List({Row("out", 1, "u_me", "u_b")}));
    // Keeps the address of the running timer, so the comparison below tells the same object from
    // an equal one built anew.
    const auto first = March("out");
    // State 4 brings nothing here, unlike a troop donation, where it means a way home. "ended" has
    // 40 of 40 seconds gone and is dropped too.
    DonationRestores::SpawnRunningResourceDonations(
        List({Row("out", 1, "u_me", "u_b"), Row("in", 1, "u_a", "u_me"), Row("home", 3, "u_me", "u_b"),
              Row("got", 3, "u_a", "u_me"), Row("odd", 4, "u_me", "u_b"), Row("ended", 1, "u_me", "u_b", 40)}));
    EXPECT_EQ(March("out"), first) << "a running id is not built twice";
    const glm::ivec2 sender{10, 20}, receiver{30, 40};
    Expect({{"out", K::ResourceDonationTimerForDonater, 2, sender},
            {"in", K::ResourceDonationTimerForAcceptor, 0, sender},
            {"home", K::ReturnResourceDonationTimerForDonater, 1, receiver},
            {"got", K::ReturnResourceDonationTimerForAcceptor, 0, receiver}});
    EXPECT_EQ(March("odd"), nullptr);
    EXPECT_EQ(March("ended"), nullptr);
    EXPECT_EQ(tower->watchTowerDataHolder.at("in").marchPurpose, "DonatingResources");
    // The bar's text is searched for the part with the goods and the receiver's name; the whole
    // text is printed if it is missing.
    EXPECT_NE(March("out")->uiData.find("300 wood, 50 food to Edda"), std::string::npos) << March("out")->uiData;
}

}  // namespace

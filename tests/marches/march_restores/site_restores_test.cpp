// The player's running monster hunts, encampments and gathering marches brought back at start-up: each row by its
// state, whatever its elapsed time, with its own hero and, on a gathering bar, the withdrawal from its own tile.
#include <gtest/gtest.h>

#include "marches/march_fixture.h"
#include "marches/march_restores/march_restores.h"

namespace {

using EnumData::MarchTimerTypes;
using marches::MarchRestores;
using marches_test::MarchTest;

class SiteRestoreTest : public MarchTest {
protected:
    // Wraps rows in a successful reply, with commas only between them.
    static std::string List(const std::vector<std::string>& rows) {
        std::string json = R"({"success":true,"data":[)";
        for (std::size_t i = 0; i < rows.size(); ++i) json += (i ? "," : "") + rows[i];
        return json + "]}";
    }
    // Each row holds both a march clock, 10 of 40 seconds, and a gathering clock, 120 of 300, and
    // its state decides which one counts. The tile's id differs from row to row ("el_go",
    // "el_wait") while the nested _id is "el_x" in all of them, so the two can be told apart. The
    // hero details are null, so a march without a hero must come back too.
    static std::string Tile(const std::string& id, int state) {
        return R"({"_id":")" + id + R"(","state":)" + std::to_string(state) +
               R"(,"execution_time":10,"total_time":40,"gathering_time":300,"gathering_execution_time":120,)"
               R"("kingdom_view_id":"el_)" +
               id +
               R"(","kingdomviewdata":{"_id":"el_x","center_x":120,"center_y":210},)"
               R"("resourcetilekingdomdata":{"resource_tile_name":"wood"},"userherodetails":null})";
    }
    // Only for a march known to run; the pointer is used unchecked.
    std::size_t Buttons(const std::string& id) const {
        return March(id)->timerToDestroy->GetComponent<core::TimerScript>()->buttons.size();
    }
};

TEST_F(SiteRestoreTest, EachGatheringStateComesBackWithItsKindTimesAndButtons) {
    MarchRestores::ResourceTileTimers(List({Tile("go", 1), Tile("wait", 2), Tile("home", 3), Tile("gather", 5),
                                            Tile("done", 6), Tile("pulled", 7), Tile("recalled", 9)}));
    struct Case {
        std::string id;
        MarchTimerTypes kind;
        std::int64_t left;
        std::size_t buttons;
        glm::ivec2 from;
    };
    const glm::ivec2 home{100, 200}, tile{120, 210};
    // The time left tells which clock was used: 40 - 10 = 30 for a march, 300 - 120 = 180 for
    // gathering. Rows of one kind can still differ in buttons: "gather" has one and "wait" none,
    // "home" has one and "done" none. A gathering bar keeps the player's home as its start, and
    // the marches back start at the tile.
    const Case cases[] = {
        {"go", MarchTimerTypes::ResourceTileSendTroops, 30, 2, home},
        {"wait", MarchTimerTypes::ResourceTileCapturing, 180, 0, home},
        {"home", MarchTimerTypes::ResourceTileReturning, 30, 1, tile},
        {"gather", MarchTimerTypes::ResourceTileCapturing, 180, 1, home},
        {"done", MarchTimerTypes::ResourceTileReturning, 30, 0, tile},
        {"pulled", MarchTimerTypes::ResourceTileWithdraw, 30, 0, tile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_NE(March(c.id), nullptr);
        EXPECT_EQ(March(c.id)->marchType, c.kind);
        EXPECT_EQ(March(c.id)->timeDuration - March(c.id)->executedTime, c.left);
        EXPECT_EQ(Buttons(c.id), c.buttons);
        EXPECT_EQ(March(c.id)->attackerCoordinates, c.from);
    }
    EXPECT_EQ(March("gather")->uiData, "Gathering tile wood");
    // State 9 restores nothing here.
    EXPECT_EQ(March("recalled"), nullptr);
    // Six timers run, and the two gathering ones, "wait" and "gather", have no line: 6 - 2 = 4.
    EXPECT_EQ(LinesShown(), 4u) << "gathering draws no line";
}

TEST_F(SiteRestoreTest, TwoMonsterHuntsEachShowTheirOwnHunterAndAnEncampmentIsLabelledByItsKindAlone) {
    // The hunts differ only in id and hero key, so a figure on one marker and none on the other
    // must come from each row's own key.
    const auto hunt = [](const std::string& id, const std::string& key) {
        return R"({"_id":")" + id + R"(","state":1,"execution_time":5,"total_time":50,"kingdomviewdata":)" +
               R"({"center_x":130,"center_y":220},"monsterkingdomdata":{"monster_name":"Anubis"},)" +
               R"("userherodetails":{"herostatdata":{"stats_key":")" + key + R"("}}})";
    };
    // "hero_aldric" is the kind the fixture added to the hero manager; "nobody" matches none, yet
    // that hunt still has to run.
    MarchRestores::MonsterAttackTroopsSuccess(List({hunt("h1", "hero_aldric"), hunt("h2", "nobody")}));
    ASSERT_NE(March("h1"), nullptr);
    ASSERT_NE(March("h2"), nullptr);
    EXPECT_EQ(March("h1")->uiData, "Attacking Anubis");
    EXPECT_EQ(March("h1")->defenderCoordinates, glm::ivec2(130, 220));
    EXPECT_NE(Marker(*March("h1"))->attacker_hero.TryGet(), nullptr);
    EXPECT_EQ(Marker(*March("h2"))->attacker_hero.TryGet(), nullptr) << "a key that names no hero shows none";
    EXPECT_EQ(Buttons("h1"), 2u);

    // The rows carry no name for the encampment, so the labels end right after the word, with a
    // trailing space. The held one gives no times at all, which its state makes unnecessary.
    MarchRestores::EncampmentAttackTroopsSuccess(List({
        R"({"_id":"c1","state":1,"execution_time":5,"total_time":50,"encampmenttiledetails":{"center_x":90,"center_y":190}})",
        R"({"_id":"c2","state":3,"execution_time":5,"total_time":50,"encampmenttiledetails":{"center_x":90,"center_y":190}})",
        R"({"_id":"held","state":2,"encampmenttiledetails":{"center_x":90,"center_y":190}})",
    }));
    ASSERT_NE(March("c1"), nullptr);
    EXPECT_EQ(March("c1")->uiData, "Capturing encampment ");
    EXPECT_EQ(March("c2")->uiData, "Troops coming back from encampment ");
    // The way back starts at the encampment's cell, as this row has no recall cell.
    EXPECT_EQ(March("c2")->attackerCoordinates, glm::ivec2(90, 190));
    EXPECT_EQ(Buttons("c2"), 1u);
    EXPECT_EQ(March("held"), nullptr) << "a held encampment runs no timer";
}

// A recalled march is listed on its way home with the cell where it turned; without one, it comes from its target.
TEST_F(SiteRestoreTest, ARecalledMarchGoesHomeFromWhereItTurned) {
    // A fragment without outer braces, shared by both hunts; each row adds the closing brace after
    // it.
    const std::string lair =
        R"("kingdomviewdata":{"center_x":130,"center_y":220},"monsterkingdomdata":{"monster_name":"Anubis"})";
    // The two rows differ only in id and recall cell, so the different starting points checked
    // below come from that cell alone.
    MarchRestores::MonsterAttackTroopsSuccess(List({
        R"({"_id":"turned","state":3,"execution_time":4,"total_time":12,"recall_xy":{"x":112,"y":207},)" + lair + "}",
        R"({"_id":"won","state":3,"execution_time":4,"total_time":12,"recall_xy":null,)" + lair + "}",
    }));
    MarchRestores::EncampmentAttackTroopsSuccess(List({
        R"({"_id":"camp","state":3,"execution_time":1,"total_time":9,"recall_xy":{"x":95,"y":196},)"
        R"("encampmenttiledetails":{"center_x":90,"center_y":190}})",
    }));
    const glm::ivec2 home{100, 200};
    ASSERT_NE(March("turned"), nullptr);
    EXPECT_EQ(March("turned")->marchType, MarchTimerTypes::returningFromMonster);
    EXPECT_EQ(March("turned")->attackerCoordinates, glm::ivec2(112, 207));
    // Only the start moves with a recall; the march still ends at the player's home.
    EXPECT_EQ(March("turned")->defenderCoordinates, home);
    // 12 - 4 = 8, taken from the row as it stands and not worked out from the shorter way.
    EXPECT_EQ(March("turned")->timeDuration - March("turned")->executedTime, 8);
    // With a null recall the hunt comes home from the monster's cell.
    EXPECT_EQ(March("won")->attackerCoordinates, glm::ivec2(130, 220));
    EXPECT_EQ(March("camp")->attackerCoordinates, glm::ivec2(95, 196));
}

TEST_F(SiteRestoreTest, ARowWhoseIdRunsAlreadyIsLeftAlone) {
    MarchRestores::ResourceTileTimers(List({Tile("go", 1)}));
    const std::int64_t left = March("go")->timeDuration - March("go")->executedTime;
    // The same id now in state 3, which on a fresh start would give a returning march from the
    // tile. The running outward march must keep its kind, its 30 seconds and its one line.
    MarchRestores::ResourceTileTimers(List({Tile("go", 3)}));
    EXPECT_EQ(March("go")->marchType, MarchTimerTypes::ResourceTileSendTroops);
    EXPECT_EQ(March("go")->timeDuration - March("go")->executedTime, left);
    EXPECT_EQ(LinesShown(), 1u);
    // A reply marked as failed, then text that is not valid JSON: both must return quietly and
    // leave the one running timer in place.
    MarchRestores::ResourceTileTimers(R"({"success":false,"data":[]})");
    MarchRestores::ResourceTileTimers("]");
    EXPECT_EQ(timers->timerDataDic.size(), 1u);
}

}  // namespace

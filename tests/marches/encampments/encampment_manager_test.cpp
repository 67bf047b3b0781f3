// The encampment list: one row for each encampment march, with the sum of its troops and its cell, rebuilt as a
// whole by each answer.
#include <gtest/gtest.h>

#include "engine/json/json_io.h"
#include "marches/encampments/all_user_encampment_data_unit.h"
#include "marches/encampments/encampment_manager.h"
#include "marches/encampments/encampment_screen_layout.h"
#include "marches/march_fixture.h"

namespace {

using marches_test::MarchTest;

// Feeds JSON answers to an EncampmentManager on a small map screen and reads back the rows it
// makes. SetUp builds the list on top of the march fixture, Show parses an answer, hands it over
// and runs a frame, and Rows collects the row components from the screen's tree. One manager
// serves all answers of a test, so rows left over from an earlier answer would show in the count.
class EncampmentListTest : public MarchTest {
protected:
    void SetUp() override {
        MarchTest::SetUp();
        engine::Object& map = screen->AddChild("Map Screen");
        map.AddChild("MapButtons");
        list = &map.AddComponent<marches::EncampmentManager>();
        marches::BuildEncampmentList(map, *list);
        Frame();
    }
    void Show(const std::string& json) {
        marches::AllUserEncampmentData::RootObject reply;
        // A failed ASSERT leaves only Show, not the calling test, whose checks would then run on
        // the earlier rows.
        ASSERT_TRUE(engine::ReadJson(json, reply));
        list->UpdateUserEncampments(reply);
        Frame();
    }
    std::vector<marches::AllUserEncampmentDataUnit*> Rows() const {
        std::vector<marches::AllUserEncampmentDataUnit*> rows;
        screen->GetComponentsInChildren(rows, true);
        // Rows marked for destruction can still hang in the tree; counting them would make a
        // rebuilt list look doubled.
        std::erase_if(rows, [](auto* row) { return row->Owner().PendingDestroy(); });
        return rows;
    }
    marches::EncampmentManager* list = nullptr;
};

TEST_F(EncampmentListTest, EachEncampmentShowsItsTroopsAndCellOnceHoweverOftenItIsFetched) {
    const std::string answer =
        R"({"success":true,"data":[{"_id":"c1","state":2,"encampmenttiledetails":{"center_x":12,"center_y":40},)"
        R"("encampmenttroopdetails":[{"troop_count":100},{"troop_count":250},{"troop_count":1}]},)"
        R"({"_id":"c2","state":1,"encampmenttiledetails":{"center_x":7,"center_y":9},"encampmenttroopdetails":[]}]})";
    Show(answer);
    // Appending instead of rebuilding would give four rows here.
    Show(answer);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u);
    // 100 + 250 + 1 = 351.
    EXPECT_EQ(rows[0]->troopCountText->Text(), "Total Troops: 351");
    EXPECT_EQ(rows[0]->cordinateText->Text(), "X: 12, Y: 40");
    EXPECT_EQ(rows[1]->troopCountText->Text(), "Total Troops: 0") << "on its way, listed like a held one";
    EXPECT_EQ(rows[1]->xCordinate, 7);

    Show(R"({"success":true,"data":[]})");
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(list->userEncampmentData->data.size(), 0u);
}

}  // namespace

// The help list's running-work records: a request whose record is absent or null has none, and one with an empty
// record has one, so that only the requests with running work become bars.
#include <gtest/gtest.h>

#include <string>

#include "alliance/help/help_records.h"
#include "engine/json/json_io.h"

namespace {

TEST(HelpRecords, AnAbsentOrNullRunningWorkIsToldFromAnEmptyOne) {
    struct Case {
        const char* request;
        bool has;
        int state;
    };
    const Case cases[] = {
        {R"({"_id":"h1"})", false, 0},
        {R"({"_id":"h1","userbuildingsdata":null})", false, 0},
        {R"({"_id":"h1","userbuildingsdata":{}})", true, 0},
        {R"({"_id":"h1","userbuildingsdata":{"state":1,"total_time":60,"execution_time":5}})", true, 1},
    };
    for (const Case& c : cases) {
        alliance::AllAllianceTimerHelp list;
        ASSERT_TRUE(engine::ReadJson(std::string(R"({"success":true,"data":[)") + c.request + "]}", list)) << c.request;
        ASSERT_EQ(list.data.size(), 1u);
        const auto& work = list.data[0].userbuildingsdata;
        EXPECT_EQ(work.has_value(), c.has) << c.request;
        if (work) EXPECT_EQ(work->state, c.state) << c.request;
        EXPECT_FALSE(list.data[0].troopstrainsdata.has_value());
    }
}

TEST(HelpRecords, AGiftListWithoutDataStillReadsItsLabel) {
    alliance::AllianceGiftSystemData gifts;
    ASSERT_TRUE(engine::ReadJson(R"({"success":true,"message":"Alliance Gift"})", gifts));
    EXPECT_EQ(gifts.message, "Alliance Gift");
    EXPECT_TRUE(gifts.data.empty());
}

}  // namespace

// The own alliance's answer: every answer that holds an alliance asks for the leader's widgets to be checked, so a
// former leader who joins another alliance loses them; no alliance asks nothing.
#include <gtest/gtest.h>

#include "alliance/hub/alliance_hub_hooks.h"
#include "alliance/hub/own_alliance_ui.h"
#include "core/requests/dashboard_manager.h"
#include "core/support/pipeline_fixture.h"

namespace {

class OwnAllianceUITest : public core_test::PipelineTest {};

TEST_F(OwnAllianceUITest, EveryAnswerWithAnAllianceChecksTheLeadersWidgets) {
    int checks = 0;
    alliance::AllianceHubHooks::Get().CheckLeaderShipStatus = [&checks] { ++checks; };
    Pipeline().userName = "veteran";
    alliance::OwnAllianceUI own;
    own.OnMyAllianceData(R"({"success":true,"data":{"_id":"a1","alliance_name":"Oakenshield","username":"veteran"}})");
    EXPECT_TRUE(own.isLeader);
    EXPECT_EQ(checks, 1);
    // Out of that alliance and into another, led by someone else: the check runs for the member too.
    own.isLeader = false;
    own.OnMyAllianceData(R"({"success":true,"data":{"_id":"a2","alliance_name":"Ashen Vale","username":"rival"}})");
    EXPECT_FALSE(own.isLeader);
    EXPECT_EQ(checks, 2);
    own.OnMyAllianceData(R"({"success":true,"data":{"_id":""}})");
    EXPECT_EQ(checks, 2) << "no alliance, nothing to check";
    alliance::AllianceHubHooks::Get() = {};
}

}  // namespace

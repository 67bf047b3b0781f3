// The own alliance's member ids: a stranger is no member, and asking after one leaves a line in the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alliance/hub/all_alliance_member_ui.h"
#include "engine/base/log.h"

namespace {

TEST(AllAllianceMemberUITest, AStrangerIsNoMemberAndIsLogged) {
    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    const bool wasOn = engine::DebugLogEnabled();
    engine::SetDebugLogEnabled(true);
    alliance::AllAllianceMemberUI members;
    members.allianceMemberIDs = {"u1", "u2"};
    EXPECT_TRUE(members.IfMemberExistsInAlliance("u2"));
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(members.IfMemberExistsInAlliance("u9"));
    engine::SetDebugLogEnabled(wasOn);
    engine::SetLogSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("u9"), std::string::npos);
}

}  // namespace

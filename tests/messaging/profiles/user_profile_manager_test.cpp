// A profile change writes back only what it holds: a name change leaves the tagline alone and the other way round,
// and an empty tagline is a tagline.
#include <gtest/gtest.h>

#include "core/requests/dashboard_manager.h"
#include "core/support/pipeline_fixture.h"
#include "engine/scene/object.h"
#include "messaging/profiles/user_profile_manager.h"

namespace {

using messaging::UserProfileManager;

class UserProfileManagerTest : public core_test::PipelineTest {
protected:
    UserProfileManagerTest() {
        engine::Object& root = loop.engine.GetWorld().KeptScene().CreateRoot("Profiles");
        profiles = &root.AddComponent<UserProfileManager>();
        loop.Frame();
    }
    UserProfileManager* profiles = nullptr;
};

TEST_F(UserProfileManagerTest, AnAbsentFieldIsLeftAsItIsAndAnEmptyOneIsWritten) {
    Pipeline().userName = "veteran";
    Pipeline().dashBoardInfo.data.emplace();
    Pipeline().dashBoardInfo.data->tagline = "Hold the line";
    profiles->updateData({std::string("veteran2"), std::nullopt});
    EXPECT_EQ(Pipeline().userName, "veteran2");
    EXPECT_EQ(Pipeline().dashBoardInfo.data->tagline, "Hold the line");
    profiles->updateData({std::nullopt, std::string()});
    EXPECT_EQ(Pipeline().userName, "veteran2");
    EXPECT_EQ(Pipeline().dashBoardInfo.data->tagline, "");
}

}  // namespace

// An applicant's row shows the picture of the applicant's avatar, as the profiles number them.
#include <gtest/gtest.h>

#include "alliance/invitations/applicant_script.h"
#include "art/fake_texture_store.h"
#include "art/icons/icons.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "messaging/profile_hooks.h"

namespace {

// The profile hooks belong to the whole process, so the fixture keeps a copy before changing them
// and puts it back at the end. Without that, later tests would see its avatar names.
class ApplicantScriptTest : public ::testing::Test, protected testing_support::WidgetWorld {
protected:
    void SetUp() override {
        Open();
        // The shared icons outlive the test, so their store does too.
        static testing_art::FakeTextureStore store;
        // The icons are loaded by whichever test comes first; a later one finds them loaded and
        // leaves them alone.
        ASSERT_TRUE(art::Icons::Shared().Loaded() || art::Icons::Shared().Load(store));
        saved = messaging::ProfileHooks::Get();
        // Only avatar 1 has an icon name here. Other numbers give an empty string, which is how
        // the test gets an unknown avatar.
        messaging::ProfileHooks::Get().avatarIcon = [](int avatar) {
            return avatar == 1 ? std::string("crown") : std::string();
        };
    }
    void TearDown() override {
        messaging::ProfileHooks::Get() = saved;
        EXPECT_EQ(engine::FaultCount(), 0);
    }

    messaging::ProfileHooks saved;
};

TEST_F(ApplicantScriptTest, TheRowShowsTheApplicantsAvatarAndKeepsItsPortraitForAnUnknownOne) {
    engine::Object& row = screen->AddChild("Applicant");
    auto& applicant = row.AddComponent<alliance::ApplicantScript>();
    applicant.playerNameText = engine::MakeLabel(row, "");
    const engine::Sprite portrait = art::Icons::Shared().Get("visored-helm");
    applicant.player_avatar_image = engine::MakeImage(row, portrait);

    applicant.Initialise("u7", "Tamsin", 40);
    // Avatar 40 has no icon name, so the row keeps the picture set above.
    EXPECT_EQ(applicant.player_avatar_image->sprite.uv, portrait.uv);
    applicant.Initialise("u7", "Tamsin", 1);
    EXPECT_EQ(applicant.playerNameText->Text(), "Tamsin");
    EXPECT_EQ(applicant.player_avatar_image->sprite.uv, art::Icons::Shared().Get("crown").uv);
}

}  // namespace

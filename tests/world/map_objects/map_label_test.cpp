// A map object's labels stand over it on the label canvas while it is shown and in view, and name the castle's
// side by colour: the player's own, an ally's or anybody else's.
#include <gtest/gtest.h>

#include "art/palette.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "ui/effects/castle_camera.h"
#include "world/map_objects/map_label_anchor.h"
#include "world/map_objects/map_objects_fixture.h"

namespace {

using map_objects_test::MapObjectsTest;
using world::KingdomObjectType;

// Puts a camera above the map and checks where the labels of castles appear and what colour they
// take. SetUp registers the camera as the castle camera source and TearDown removes it. A label
// follows its object only when a frame runs, so the tests move or hide the castle, call Frame and
// then look at the label through LabelOf.
class MapLabelTest : public MapObjectsTest {
protected:
    void SetUp() override {
        MapObjectsTest::SetUp();
        engine::Object& eye = screen->AddChild("Eye");
        eye.SetLocalPosition({0.0f, 20.0f, 0.0f});
        eye.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // straight down at the origin
        camera = &eye.AddComponent<engine::Camera>();
        camera->SetScreenSize({1080, 1920});
        // The source holds this fixture's pointer, which is why TearDown clears it before the base
        // class takes the scene down.
        ui::CastleCameraSource() = [this] { return engine::Handle<engine::Camera>(*camera); };
        Frame();
    }
    void TearDown() override {
        ui::CastleCameraSource() = nullptr;
        MapObjectsTest::TearDown();
    }
    static engine::Object& LabelOf(const engine::Object& object) {
        return *object.Require<world::MapLabelAnchor>().label;
    }

    engine::Camera* camera = nullptr;
};

TEST_F(MapLabelTest, ALabelShowsOverItsObjectOnlyWhileTheObjectIsShownAndInView) {
    engine::Object& castle = Make(KingdomObjectType::UserCastle);
    Frame();
    engine::Object& label = LabelOf(castle);
    ASSERT_TRUE(Shown(&label));
    const glm::vec2 middle = canvas->CanvasSize() * 0.5f, at = engine::RectOf(label).anchoredPosition;
    EXPECT_NEAR(at.x, middle.x, 1.0f) << "under the castle in the middle of the view";
    // The label stands over the castle and not on it, so it may lie off the middle by up to a
    // tenth of the canvas height.
    EXPECT_LT(glm::distance(at, middle), canvas->CanvasSize().y * 0.1f);

    castle.SetLocalPosition({500.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_FALSE(Shown(&label)) << "far out of view";
    castle.SetLocalPosition({0.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_TRUE(Shown(&label));
    castle.SetActive(false);  // back in its pool
    Frame();
    EXPECT_FALSE(Shown(&label));
}

TEST_F(MapLabelTest, ACastlesNameTakesTheColourOfItsSide) {
    auto& castle = Make(KingdomObjectType::UserCastle).Require<world::CastleScript>();
    const struct {
        const char* owner;
        // The fixture decides the sides: "me" is the signed-in id, "friend" is the one id its
        // alliance check accepts, and "u7" is neither. One castle takes all three in turn, so each
        // colour must replace the last.
        art::Hex colour;
    } cases[] = {{"me", art::ui_colors::Own}, {"friend", art::ui_colors::Ally}, {"u7", art::ui_colors::Foe}};
    for (const auto& c : cases) {
        castle.UpdateCastleUI(Owner(c.owner));
        EXPECT_EQ(castle.playerNameAndTag->color, glm::vec4(art::Srgb(c.colour), 1.0f)) << c.owner;
    }
}

}  // namespace

// The building pictures as a player sees them, on the gallery's portrait page: each is drawn once, within the
// frame's draw-call budget, shows the building's hill and sky where the page's parchment would be, and then
// costs nothing: the stage is hidden, no camera of it is left drawing, and an idle frame allocates nothing.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/heap_counter.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/render_registry.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/ui_system.h"
#include "support/gallery_content.h"
#include "support/journey.h"
#include "support/player.h"
#include "ui/effects/building_portrait.h"
#include "ui/effects/portrait_studio.h"

namespace {

class BuildingPictureJourney : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0) << "the client counted faults on the way"; }

    engine::World& World() { return player.Host().Engine().GetWorld(); }
    ui::PortraitStudio& Studio() {
        engine::Object* root = World().FindByName("Portrait Studio");
        if (root == nullptr) throw std::runtime_error("no portrait studio");
        return root->Require<ui::PortraitStudio>();
    }
    std::vector<ui::BuildingPortrait*> Portraits() {
        std::vector<ui::BuildingPortrait*> found;
        World().FindByName("Portrait Page")->GetComponentsInChildren(found);
        return found;
    }
    // Draws frames until every picture is taken; the most draw calls any of those frames took.
    int DevelopAll() {
        int most = 0;
        for (int i = 0; i < 40 && Studio().Waiting() > 0; ++i) {
            player.DrawFrame();
            most = std::max(most, player.Host().Renderer().Stats().drawCalls);
        }
        EXPECT_EQ(Studio().Waiting(), 0u);
        return most;
    }
    // The pixel of the screen at a share of `portrait`'s rectangle (0, 0 its top left), as 8-bit RGB.
    glm::ivec3 PixelOf(const platform::Image& shot, const ui::BuildingPortrait& portrait, glm::vec2 share) {
        const auto& rect = portrait.Owner().Require<engine::RectTransform>();
        glm::vec2 corners[4];  // lower left, upper left, upper right, lower right
        rect.CanvasCorners(corners);
        const glm::vec2 canvasPoint =
            glm::mix(glm::mix(corners[1], corners[2], share.x), glm::mix(corners[0], corners[3], share.x), share.y);
        const auto& canvas = World().FindByName("Portrait Page")->Require<engine::Canvas>();
        const glm::vec4 pixel = canvas.CanvasToPixels() * glm::vec4(canvasPoint, 0.0f, 1.0f);
        const std::uint8_t* rgb = shot.Pixel(int(pixel.x), int(pixel.y));
        return {rgb[0], rgb[1], rgb[2]};
    }

    support::Player player{{.content = support::GalleryContent("portrait", false)}};
};

// How far a colour lies from the page's parchment, whose gradient runs between these two.
int FromParchment(glm::ivec3 colour) {
    const glm::ivec3 top{0xF3, 0xE6, 0xC6}, bottom{0xE4, 0xD0, 0xA4};
    const auto distance = [](glm::ivec3 a, glm::ivec3 b) {
        const glm::ivec3 d = glm::abs(a - b);
        return std::max({d.x, d.y, d.z});
    };
    return std::min(distance(colour, top), distance(colour, bottom));
}

TEST_F(BuildingPictureJourney, EachPictureIsDrawnOnceWithinTheBudgetAndThenCostsNothing) {
    const int most = DevelopAll();
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 100) << "a frame that draws a picture stays within the budget, shadows included";
    const std::vector<ui::BuildingPortrait*> portraits = Portraits();
    ASSERT_EQ(portraits.size(), 5u);
    for (const ui::BuildingPortrait* portrait : portraits) {
        SCOPED_TRACE(portrait->Building());
        EXPECT_TRUE(portrait->Drawn());
        EXPECT_TRUE(portrait->Texture());
    }

    // Shown pictures cost nothing: the stage is hidden and its camera draws no more.
    EXPECT_FALSE(Studio().Stage().root->ActiveInHierarchy());
    const auto& cameras = engine::RenderRegistry::Get().Cameras();
    EXPECT_EQ(std::count(cameras.begin(), cameras.end(), Studio().Stage().camera.TryGet()), 0);
    const support::PlayerStats stats = player.Stats();
    if (engine::HeapCounting()) EXPECT_EQ(stats.frameAllocations, 0) << "an idle frame with pictures shown";
    EXPECT_LE(stats.drawCalls, 100);

    // The Stronghold's picture: sky blue at the top, and neither parchment nor the waiting haze on the grass
    // before the hill or in the woods beside it.
    platform::Image shot;
    ASSERT_TRUE(player.Host().Screenshot(shot));
    const ui::BuildingPortrait& stronghold = *portraits.front();
    ASSERT_EQ(stronghold.Building(), "Stronghold");
    const glm::ivec3 sky = PixelOf(shot, stronghold, {0.5f, 0.03f});
    EXPECT_GT(sky.z, sky.x + 20) << "blue above: " << sky.x << "," << sky.y << "," << sky.z;
    for (const glm::vec2 share : {glm::vec2(0.5f, 0.03f), glm::vec2(0.1f, 0.9f), glm::vec2(0.9f, 0.5f)}) {
        const glm::ivec3 colour = PixelOf(shot, stronghold, share);
        SCOPED_TRACE(testing::Message() << "at " << share.x << "," << share.y << ": " << colour.x << "," << colour.y
                                        << "," << colour.z);
        EXPECT_GT(FromParchment(colour), 30);
        EXPECT_GT(std::abs(colour.x - 0xBF) + std::abs(colour.y - 0xDD) + std::abs(colour.z - 0xE0), 30);
    }
}

TEST_F(BuildingPictureJourney, ANewBuildingOrSizeRetakesThePictureAndAGoneOneIsSkipped) {
    DevelopAll();
    std::vector<ui::BuildingPortrait*> portraits = Portraits();
    ASSERT_EQ(portraits.size(), 5u);
    portraits[0]->Show("Stronghold");
    EXPECT_EQ(Studio().Waiting(), 0u) << "the same building again needs no new picture";

    portraits[1]->Show("Farm");
    portraits[2]->Show("Graveyard");
    portraits[3]->Show("NoSuchBuilding");  // an unknown name draws the plain house, no fault
    EXPECT_FALSE(portraits[1]->Drawn());
    EXPECT_EQ(Studio().Waiting(), 3u);
    player.Settle();  // frames that draw nothing: the Farm's picture is set up and waits for a drawn frame
    EXPECT_EQ(Studio().Stage().building, "Farm");
    const glm::ivec2 half = portraits[2]->PixelSize();
    engine::Destroy(portraits[1]->Owner());  // gone before its picture was drawn; the Graveyard widens
    player.Settle();
    DevelopAll();
    EXPECT_TRUE(portraits[2]->Drawn());
    EXPECT_TRUE(portraits[3]->Drawn());
    EXPECT_GT(portraits[2]->PixelSize().x, half.x + 100) << "the Graveyard now fills its row";
    EXPECT_EQ(player.Host().Ui().Textures().Width(portraits[2]->Texture()), portraits[2]->PixelSize().x)
        << "and was drawn again at its new size";
    EXPECT_FALSE(Studio().Stage().root->ActiveInHierarchy());
}

// The city's building screens open with the building's picture beside the level plate.
class BuildingScreenPictureJourney : public support::Journey {};

TEST_F(BuildingScreenPictureJourney, TheStrongholdsScreensShowItsPictureWithinTheBudget) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("Stronghold");
    EXPECT_THAT(player.Texts(), ::testing::Contains("Level"));
    engine::World& world = player.Host().Engine().GetWorld();
    engine::Object* studioRoot = world.FindByName("Portrait Studio");
    ASSERT_NE(studioRoot, nullptr) << "the modifier screen asked for its picture";
    auto& studio = studioRoot->Require<ui::PortraitStudio>();
    int most = 0;
    for (int i = 0; i < 20 && studio.Waiting() > 0; ++i) {
        player.DrawFrame();
        most = std::max(most, player.Host().Renderer().Stats().drawCalls);
    }
    EXPECT_EQ(studio.Waiting(), 0u);
    EXPECT_EQ(studio.Stage().building, "Stronghold");
    EXPECT_LE(most, 100) << "the frame that draws the picture, over the city, shadows included";

    player.Tap("Upgrade");
    EXPECT_THAT(player.Texts(), ::testing::Contains("Next level"));
    std::vector<ui::BuildingPortrait*> shown;
    world.ForEachScene([&](engine::Scene& scene) {
        for (std::size_t i = 0; i < scene.RootCount(); ++i) scene.Root(i).GetComponentsInChildren(shown);
    });
    ASSERT_FALSE(shown.empty());
    for (ui::BuildingPortrait* portrait : shown) EXPECT_EQ(portrait->Building(), "Stronghold");
    const support::PlayerStats idle = player.Stats();
    EXPECT_LE(idle.drawCalls, 100);
    if (engine::HeapCounting()) EXPECT_EQ(idle.frameAllocations, 0);
}

}  // namespace

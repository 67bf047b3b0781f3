// What the renderer asks the GPU for: one instanced draw per mesh and material, nothing for what is off screen
// or hidden, shadow casters apart, and quality levels that reach the backend.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/fake_gpu.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_fixture.h"
#include "engine/render/world_sprite.h"

namespace {

// Drives a real Renderer over FakeGpu and checks the draws it asks for, not pixels. Show puts mesh
// renderers into the fixture's scene, under a camera that SetUp hangs above the origin looking
// straight down. Draw renders one frame of 400 by 400 and hands back the recorded view, from which
// the tests read batches, instance counts and shadow items. Tests with several cameras, or with a
// camera that draws into a target, call DrawFrame themselves and look through gpu.views.
std::shared_ptr<engine::Mesh> UnitTriangle() {
    auto mesh = std::make_shared<engine::Mesh>("triangle");
    mesh->vertices = {{{0, 0, 0}, {0, 1, 0}, {}, 0xFFFFFFFF, 0},
                      {{1, 0, 0}, {0, 1, 0}, {}, 0xFFFFFFFF, 0},
                      {{0, 0, 1}, {0, 1, 0}, {}, 0xFFFFFFFF, 0}};
    mesh->indices = {0, 1, 2};
    mesh->Changed();
    return mesh;
}

class RendererTest : public testing_scene::SceneTest {
protected:
    // The base SetUp has to run first: it loads the scene and sets root, which Make needs as the
    // parent of the camera object.
    void SetUp() override {
        SceneTest::SetUp();
        engine::Object& eye = Make("camera");
        eye.SetLocalEulerAngles({90, 0, 0});  // straight down at the origin
        eye.SetLocalPosition({0, 50, 0});
        camera = &eye.AddComponent<engine::Camera>();
    }
    engine::MeshRenderer& Show(glm::vec3 at, std::shared_ptr<engine::Mesh> mesh,
                               std::shared_ptr<const engine::Material> material = nullptr) {
        return Make("thing", at).AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    }
    // Meant for scenes in which one camera draws, as it expects exactly one view. The reference
    // points into gpu.views and is good until the next frame begins.
    const testing_gpu::FakeGpu::View& Draw() {
        renderer.DrawFrame({400, 400});
        EXPECT_EQ(gpu.views.size(), 1u);
        return gpu.views.front();
    }

    // Must be declared before renderer, which is built from it. Members are constructed in this
    // order and destroyed in reverse, so the renderer goes while gpu still exists.
    testing_gpu::FakeGpu gpu;
    engine::Renderer renderer{gpu};
    engine::Camera* camera = nullptr;
};

TEST_F(RendererTest, BatchesOneMeshAndMaterialIntoOneInstancedDraw) {
    // Two meshes with equal contents, yet they do not share a draw: batches go by the mesh object,
    // not by its vertices. Five trees without a material, one tree with autumn and one rock make
    // three items out of seven renderers.
    const auto tree = UnitTriangle(), rock = UnitTriangle();
    const auto autumn = std::make_shared<engine::Material>();
    for (int i = 0; i < 5; ++i) Show({i, 0, 0}, tree);
    Show({0, 0, 2}, tree, autumn);
    Show({0, 0, 3}, rock);
    const auto& view = Draw();
    ASSERT_EQ(view.items.size(), 3u);
    std::vector<std::uint32_t> counts;
    counts.reserve(view.items.size());
    for (const auto& item : view.items) counts.push_back(item.instanceCount);
    // Sorted so that the check does not depend on the order in which the renderer lists its
    // batches.
    std::sort(counts.begin(), counts.end());
    EXPECT_EQ(counts, (std::vector<std::uint32_t>{1, 1, 5}));
    EXPECT_EQ(gpu.uploads, 2u) << "each mesh goes to the GPU once";
    Draw();
    EXPECT_EQ(gpu.uploads, 2u) << "and not again while it is unchanged";
}

TEST_F(RendererTest, SkipsWhatIsOffScreenHiddenOrOnAnotherLayer) {
    const auto mesh = UnitTriangle();
    Show({0, 0, 0}, mesh);
    Show({500, 0, 0}, mesh);  // far outside the view
    auto& hidden = Show({1, 0, 0}, mesh);
    hidden.Owner().SetActive(false);
    auto& switchedOff = Show({2, 0, 0}, mesh);
    switchedOff.SetEnabled(false);
    auto& elsewhere = Show({3, 0, 0}, mesh);
    elsewhere.Owner().SetLayer(5);
    // Clears bit 5 alone, so this camera still sees the other layers, including the one the
    // remaining objects are on.
    camera->cullingMask = ~(1u << 5);
    const auto& view = Draw();
    ASSERT_EQ(view.items.size(), 1u);
    EXPECT_EQ(view.items[0].instanceCount, 1u);
    // Of the five renderers just two are counted: the one at the origin as visible and the one at
    // x 500 as culled. The one on layer 5 is missing from both figures, like the inactive and the
    // disabled one.
    EXPECT_EQ(renderer.Stats().visibleRenderers, 1);
    EXPECT_EQ(renderer.Stats().culledRenderers, 1) << "hidden and switched-off renderers are not even looked at";
}

TEST_F(RendererTest, ShadowCastersAreChosenApartAndQualityReachesTheGpu) {
    const auto mesh = UnitTriangle();
    Show({0, 0, 0}, mesh).castShadows = false;
    Show({1, 0, 0}, mesh);
    renderer.SetQuality(engine::RenderQuality::High);
    EXPECT_EQ(gpu.quality.shadowMapSize, 2048);
    EXPECT_EQ(gpu.quality.samples, 4);
    // A copy, not a reference: the Draw() at low quality further down clears the views this one
    // came from.
    auto view = Draw();
    ASSERT_EQ(view.shadowItems.size(), 1u);
    // Both renderers share one mesh, so if castShadows were ignored this count would be 2.
    EXPECT_EQ(view.shadowItems[0].instanceCount, 1u);
    renderer.SetQuality(engine::RenderQuality::Low);
    EXPECT_EQ(gpu.quality.shadowMapSize, 0);
    EXPECT_TRUE(Draw().shadowItems.empty()) << "no shadow pass at low quality";
    renderer.SetQuality(engine::RenderQuality::Medium);
    EXPECT_EQ(gpu.quality.shadowMapSize, 1024);
    EXPECT_EQ(gpu.quality.samples, 2);
}

TEST_F(RendererTest, FlatThingsOfTheSceneShareOneQuadList) {
    auto& sprite = Make("marker").AddComponent<engine::WorldSprite>();
    sprite.faceCamera = false;
    auto& ring = Make("ring").AddComponent<engine::WorldRing>();
    ring.fill = 0.25f;
    ring.segments = 8;
    // A fill of 0.25 over 8 segments leaves 2 segments. At 6 indices a quad that is 12 for the
    // ring and 6 for the sprite, 18 in all.
    EXPECT_EQ(Draw().quadIndices, 6u + 2 * 6u) << "one quad for the sprite, a quarter of eight ring segments";
    ring.fill = 0.0f;
    // An empty ring adds no quads, which leaves the sprite's 6 indices.
    EXPECT_EQ(Draw().quadIndices, 6u);
}

TEST_F(RendererTest, CamerasDrawInOrderIntoTheirViewports) {
    engine::Object& overlay = Make("overlay camera");
    overlay.SetLocalEulerAngles({90, 0, 0});
    overlay.SetLocalPosition({0, 20, 0});
    auto& second = overlay.AddComponent<engine::Camera>();
    second.order = 1;
    second.clear = engine::ClearMode::DepthOnly;
    second.viewport = {0.5f, 0.0f, 0.5f, 0.5f};
    camera->order = 2;  // now drawn after the overlay
    renderer.DrawFrame({400, 400});
    ASSERT_EQ(gpu.views.size(), 2u);
    // The lower order is drawn first, whatever the order of creation: the overlay with 1 comes
    // before the older camera with 2.
    EXPECT_EQ(gpu.views[0].clear, platform::GpuClear::DepthOnly);
    // Fractions of the 400 by 400 frame: 0.5 * 400 = 200 for the left edge, the width and the
    // height, and 0 for y.
    EXPECT_EQ(gpu.views[0].viewport, glm::ivec4(200, 0, 200, 200));
    EXPECT_EQ(gpu.views[1].clear, platform::GpuClear::SkyGradient);
    EXPECT_EQ(gpu.views[1].viewport, glm::ivec4(0, 0, 400, 400));
}

TEST_F(RendererTest, CamerasFollowTheDrawableSizeWithoutADraw) {
    // Reaches the cameras that exist at once and is remembered for those added later. Picking with
    // ScreenToRay therefore works before the first frame is drawn.
    renderer.SetDrawableSize({300, 500});
    EXPECT_EQ(camera->ScreenSize(), glm::ivec2(300, 500));
    EXPECT_TRUE(gpu.views.empty());
    engine::Object& later = Make("later camera");
    EXPECT_EQ(later.AddComponent<engine::Camera>().ScreenSize(), glm::ivec2(300, 500)) << "a camera shown later";
    // The centre of the screen casts straight down the view.
    const engine::Ray ray = camera->ScreenToRay({150, 250});
    // (150, 250) is the middle of 300 by 500, and the camera is pitched down by 90 degrees, so the
    // ray runs along -y.
    EXPECT_NEAR(ray.direction.y, -1.0f, 1e-4f);
    renderer.SetDrawableSize({720, 1280});
}

// Follows one camera through its states. With a target it stays idle until RequestDraw, is drawn
// in the next frame ahead of the screen's camera, and then waits for another request. Taking the
// target away puts it back among the cameras drawn every frame.
TEST_F(RendererTest, APictureCameraDrawsIntoItsTargetOnceForEachRequestAndFirst) {
    Show({0, 0, 0}, UnitTriangle());
    engine::Object& eye = Make("picture camera");
    eye.SetLocalEulerAngles({90, 0, 0});
    eye.SetLocalPosition({0, 50, 0});
    auto& picture = eye.AddComponent<engine::Camera>();
    picture.fogRange = {60.0f, 170.0f};
    const engine::TextureId target{gpu.CreateRenderTarget(64, 32)};
    picture.DrawInto(target, {64, 32});

    renderer.DrawFrame({400, 400});
    ASSERT_EQ(gpu.views.size(), 1u) << "nothing asked for: only the screen's camera";
    EXPECT_EQ(gpu.views[0].target, 0u);

    picture.RequestDraw();
    renderer.DrawFrame({400, 400});
    ASSERT_EQ(gpu.views.size(), 2u);
    EXPECT_EQ(gpu.views[0].target, target.value) << "the picture goes first, so the interface shows it";
    EXPECT_EQ(gpu.views[0].viewport, glm::ivec4(0, 0, 64, 32)) << "the whole target, not the screen";
    EXPECT_EQ(gpu.views[0].fog, glm::vec2(60.0f, 170.0f));
    EXPECT_EQ(gpu.views[0].items.size(), 1u);
    EXPECT_EQ(gpu.views[1].target, 0u);
    // The screen's camera was given no fog range of its own, so its view carries the light's. The
    // range set on the picture camera must not leak into it.
    EXPECT_EQ(gpu.views[1].fog, glm::vec2(renderer.Light().fogNear, renderer.Light().fogFar));
    EXPECT_FALSE(picture.DrawPending());

    renderer.DrawFrame({400, 400});
    EXPECT_EQ(gpu.views.size(), 1u) << "drawn once: later frames leave the picture alone";

    picture.DrawInto({}, {1, 1});
    renderer.DrawFrame({400, 400});
    // No request is pending at this point, so the second view shows that a camera without a target
    // does not wait for one.
    EXPECT_EQ(gpu.views.size(), 2u) << "without a target it is a screen camera again";
}

TEST(QualityNames, ParseTheThreeLevelsOnly) {
    EXPECT_EQ(engine::ParseQuality("low"), engine::RenderQuality::Low);
    EXPECT_EQ(engine::ParseQuality("high"), engine::RenderQuality::High);
    // An unknown name gives an empty optional, not some default level, so the caller decides what
    // to fall back on.
    EXPECT_FALSE(engine::ParseQuality("ultra").has_value());
}

}  // namespace

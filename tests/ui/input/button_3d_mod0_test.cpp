// The 3D button as the castle view's gesture receiver drives it, and the test of whether the pointer is over
// the 2D interface that keeps a tap on a popup from reaching the city behind it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "ui/input/button_3d_mod0.h"
#include "ui/input/button_3d_template.h"
#include "ui/input/ui_layers.h"
#include "ui/input/ui_object_detector.h"

namespace {

using platform::InputKind;

// Plays the gesture receiver's part: it moves the pointer with PointAt, calls OnPointerDown and
// OnPointerUp directly, and checks the click count and the materials on the renderers. MakeButton
// builds the button in its single or hierarchical form, and Looks reads either form back as a
// list. The interface detector is created in SetUp, before any button exists. Clicks add up in one
// counter for the whole test, so expected totals grow unless a test resets it. The last test
// builds its buttons with MakeTappable3D and checks the collider fitted around the meshes.
class Button3DTest : public testing_support::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The two materials are compared by pointer, so what matters is that they are separate
        // objects.
        rest = std::make_shared<engine::Material>();
        pressed = std::make_shared<engine::Material>();
        pressed->color = glm::vec4(1.0f, 0.9f, 0.5f, 1.0f);
        engine::Object& detectorObject = engine::CreateObject("UIObjectDetector");
        detector = &detectorObject.AddComponent<ui::UIObjectDetector>();
        Frame();
    }
    ui::Button3DMod0& MakeButton(bool hierarchical) {
        engine::Object& building = engine::CreateObject("Farm");
        building.SetActive(false);  // its fields are set before it wakes, as a template's are
        auto& button = building.AddComponent<ui::Button3DMod0>();
        button.restMaterial = rest;
        button.activeMaterial = pressed;
        button.onClickFunctions.Add([this] { ++clicks; });
        // In the hierarchical form the parts carry the renderers and the building has none; in the
        // single form the building carries its own.
        if (hierarchical) {
            for (const char* part : {"Roof", "Walls", "Door"})
                building.AddChild(part).AddComponent<engine::MeshRenderer>();
            button.isHeirarchichal = true;
            button.heirarchichalParent = building;
        } else {
            building.AddComponent<engine::MeshRenderer>();
        }
        // Waking the building is what lets the button find its renderers; no code here fills mR or
        // mrList.
        building.SetActive(true);
        return button;
    }
    void PointAt(glm::vec2 pixel) {
        Send(InputKind::PointerMove, pixel);
        // The frame delivers the queued move. It also advances the clock, which adds a little to
        // the time of a press being held.
        Frame();
    }
    static std::vector<const engine::Material*> Looks(const ui::Button3DMod0& button) {
        std::vector<const engine::Material*> looks;
        if (button.isHeirarchichal) {
            // The material pointer may be null, as it is before any press; the renderers
            // themselves must be present.
            for (const auto& renderer : button.mrList) looks.push_back(renderer->material.get());
        } else {
            looks.push_back(button.mR->material.get());
        }
        return looks;
    }

    std::shared_ptr<engine::Material> rest, pressed;
    ui::UIObjectDetector* detector = nullptr;
    int clicks = 0;
};

TEST_F(Button3DTest, AReleaseSoonAndNearClicksAndEveryReleaseRestoresTheRestLook) {
    ui::Button3DMod0& button = MakeButton(false);
    EXPECT_FLOAT_EQ(button.clickDistanceOut, 192.0f);  // a tenth of 1920
    ASSERT_NE(button.mR.TryGet(), nullptr);
    struct Case {
        int quarterSeconds;  // held this long
        float moved;         // pixels
        int clicks;
    };
    // One quarter plus the frame spent in PointAt is about 0.27 seconds and still clicks; two
    // quarters are over 0.5 and do not. The distance limit is inclusive: 192 pixels click, 193 do
    // not.
    const Case cases[] = {{1, 0.0f, 1}, {1, 192.0f, 1}, {1, 193.0f, 0}, {2, 0.0f, 0}, {3, 10.0f, 0}};
    const glm::vec2 start{300.0f, 900.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.quarterSeconds << " / " << c.moved);
        clicks = 0;
        PointAt(start);
        button.OnPointerDown();
        EXPECT_EQ(Looks(button).front(), pressed.get());
        for (int i = 0; i < c.quarterSeconds; ++i) Frame(0.25);
        PointAt(start + glm::vec2(0.0f, c.moved));
        button.OnPointerUp();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(Looks(button).front(), rest.get());
        // The press is cleared on release whether it clicked or not, so a rejected press leaves no
        // held time for the next one.
        EXPECT_FALSE(button.clickTrigger);
        EXPECT_EQ(button.tempClickTime, 0.0f);
    }
    button.OnPointerUp();  // no press pending: nothing
    EXPECT_EQ(clicks, 0);
}

TEST_F(Button3DTest, AHierarchicalButtonDressesEveryPartAndWithoutARestLookKeepsThePressLook) {
    ui::Button3DMod0& button = MakeButton(true);
    ASSERT_EQ(button.mrList.size(), 3u);
    button.OnPointerDown();
    for (const engine::Material* look : Looks(button)) EXPECT_EQ(look, pressed.get());
    button.OnPointerUp();
    for (const engine::Material* look : Looks(button)) EXPECT_EQ(look, rest.get());
    EXPECT_EQ(clicks, 1);

    // With no rest material the release must leave the parts as they are; assigning the null would
    // strip their material.
    button.restMaterial = nullptr;
    button.OnPointerDown();
    button.OnPointerUp();
    for (const engine::Material* look : Looks(button)) EXPECT_EQ(look, pressed.get());
    EXPECT_EQ(clicks, 2);
}

TEST_F(Button3DTest, APressOverTheInterfaceLayerIsIgnored) {
    ui::Button3DMod0& button = MakeButton(false);
    engine::Object& bar = engine::MakeImage(canvas->Owner(), {}, glm::vec4(1.0f), "MenuBar").Owner();
    engine::RectOf(bar).sizeDelta = {1080.0f, 200.0f};
    Frame();
    PointAt(PixelOf(bar));

    // Only the layer changes between the two halves of this test. The pointer stays on the bar, so
    // the layer alone decides whether the press counts.
    bar.SetLayer(ui::kUILayer);
    button.OnPointerDown();
    EXPECT_FALSE(button.clickTrigger);
    // Null also shows that waking does not apply the rest material; a look is first set by a
    // press.
    EXPECT_EQ(button.mR->material, nullptr);  // no press look
    // The release must do nothing because the press was never recorded, even though it comes at
    // once and without movement.
    button.OnPointerUp();
    EXPECT_EQ(clicks, 0);

    bar.SetLayer(ui::kDefaultLayer);  // the gesture receiver's own layer lets the tap through
    button.OnPointerDown();
    button.OnPointerUp();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Button3DTest, ThePointerIsOverTheInterfaceOnlyWhenTheTopWidgetIsOnTheUILayer) {
    engine::Object& receiver = engine::MakeImage(canvas->Owner(), {}, glm::vec4(0.0f), "GestureReceiver").Owner();
    engine::RectOf(receiver).Stretch();
    engine::Object& popup = engine::MakeImage(canvas->Owner(), {}, glm::vec4(1.0f), "Popup").Owner();
    engine::RectOf(popup).sizeDelta = {400.0f, 400.0f};
    // The badge is a child of the popup and is drawn over it, so it is the top widget where the
    // two overlap.
    engine::Object& label = engine::MakeImage(popup, {}, glm::vec4(1.0f), "Badge").Owner();
    engine::RectOf(label).sizeDelta = {100.0f, 100.0f};
    popup.SetLayer(ui::kUILayer);
    Frame();
    struct Case {
        const char* where;
        glm::vec2 pixel;
        int badgeLayer;
        bool over;
    };
    // The third case is the telling one: the popup under the badge is on the UI layer, yet the
    // answer is false because only the top widget's layer counts. The first point lies near the
    // popup's corner to stay clear of the badge.
    const Case cases[] = {
        {"the popup", PixelOf(popup, {0.1f, 0.1f}), ui::kUILayer, true},
        {"the badge on the UI layer", PixelOf(label), ui::kUILayer, true},
        {"the badge on another layer", PixelOf(label), ui::kDefaultLayer, false},
        {"the full-screen receiver", {40.0f, 40.0f}, ui::kUILayer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        label.SetLayer(c.badgeLayer);
        PointAt(c.pixel);
        EXPECT_EQ(detector->IsOverUIObject(), c.over);
    }
    receiver.SetActive(false);
    Frame();
    PointAt({40.0f, 40.0f});
    EXPECT_FALSE(detector->IsOverUIObject());  // empty screen
    EXPECT_EQ(ui::UIObjectDetector::instance.TryGet(), detector);
}

}  // namespace

namespace {

// A box mesh from `low` to `high`: its corners are all the bounds need.
std::shared_ptr<engine::Mesh> BoxMesh(glm::vec3 low, glm::vec3 high) {
    auto mesh = std::make_shared<engine::Mesh>("box");
    for (int corner = 0; corner < 8; ++corner) {
        engine::Mesh::Vertex vertex{};
        // The three bits of the index pick low or high for x, y and z: corner 5, binary 101, is
        // high x, low y, high z.
        vertex.position = {corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
        mesh->vertices.push_back(vertex);
    }
    // Called after the last vertex is in, so that the mesh takes account of all eight corners.
    mesh->Changed();
    return mesh;
}

TEST_F(Button3DTest, ATappableBuildingGetsAColliderAroundItsPartsAndBothLooks) {
    engine::Object& building = engine::CreateObject("Barracks");
    building.SetActive(false);
    // The collider is expected in the building's own space, so this offset of 10 must not appear
    // in its centre.
    building.SetLocalPosition({10.0f, 0.0f, 0.0f});
    building.AddChild("Hall").AddComponent<engine::MeshRenderer>().mesh = BoxMesh({-1, 0, -1}, {1, 2, 1});
    engine::Object& tower = building.AddChild("Tower");
    tower.SetLocalPosition({2.0f, 0.0f, 0.0f});
    tower.AddComponent<engine::MeshRenderer>().mesh = BoxMesh({-0.5f, 0, -0.5f}, {0.5f, 4, 0.5f});
    ui::Button3DMod0& button = ui::MakeTappable3D(building, true);
    button.onClickFunctions.Add([this] { ++clicks; });
    building.SetActive(true);
    Frame();

    const auto& box = building.Require<engine::BoxCollider>();
    // Along x the hall spans -1 to 1 and the tower 1.5 to 2.5, together -1 to 2.5: centre 0.75,
    // size 3.5. The tower sets the height of 4 and the hall the depth of 2.
    EXPECT_EQ(box.center, glm::vec3(0.75f, 2.0f, 0.0f));
    EXPECT_EQ(box.size, glm::vec3(3.5f, 4.0f, 2.0f));
    ASSERT_EQ(button.mrList.size(), 2u);
    button.OnPointerDown();
    for (const engine::Material* look : Looks(button)) EXPECT_EQ(look, ui::PressedMaterial3D().get());
    button.OnPointerUp();
    for (const engine::Material* look : Looks(button)) EXPECT_EQ(look, ui::RestMaterial3D().get());
    EXPECT_EQ(clicks, 1);

    engine::Object& plot = engine::CreateObject("rural_7");
    // The plot is active from the start and carries its own mesh, so the button must find its
    // renderer without a later activation or a frame.
    plot.AddComponent<engine::MeshRenderer>().mesh = BoxMesh({-2, 0, -2}, {2, 0.2f, 2});
    ui::Button3DMod0& plain = ui::MakeTappable3D(plot, false);
    EXPECT_EQ(plot.Require<engine::BoxCollider>().size, glm::vec3(4.0f, 0.2f, 4.0f));
    EXPECT_EQ(plain.mR.TryGet(), plot.GetComponent<engine::MeshRenderer>());
}

}  // namespace

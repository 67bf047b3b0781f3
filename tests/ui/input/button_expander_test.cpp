// A fold-out chapter row, the 3D button driven by its collider, and the opaque-only hit area.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_registry.h"
#include "engine/scene/object.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "ui/input/alpha_click_management.h"
#include "ui/input/button_expander.h"
#include "ui/input/chapter_row.h"
#include "ui/input/collider_pointer_relay.h"
#include "ui/input/da_button_3d.h"
#include "ui/input/tap_area.h"
#include "ui/kit/kit.h"

namespace {

using platform::InputKind;
using testing_support::WidgetTest;

// Runs fold-out lessons, a collider-driven button and an image's hit threshold through the widget
// fixture. Most checks follow the same path: build the objects, run a Frame so components and
// layout settle, send input, run more frames, then read the state. Send delivers one pointer
// event, while Tap and Drag play a whole gesture. The folding is tested twice, first by calling
// the expander directly and then through a real row whose button sets it off.
TEST_F(WidgetTest, AChapterFoldsOutAndBackInTurningItsArrow) {
    engine::Object& chapter = engine::MakeWidget(canvas->Owner(), "Chapter").Owner();
    engine::Object& arrow = engine::MakeWidget(chapter, "Arrow").Owner();
    auto& expander = chapter.AddComponent<ui::ButtonExpander>();
    std::vector<engine::Object*> lessons;
    for (const char* name : {"1.1", "1.2", "1.3"}) {
        lessons.push_back(&engine::MakeWidget(canvas->Owner(), name).Owner());
        lessons.back()->SetActive(false);
        expander.expandees.emplace_back(lessons.back());
    }
    Frame();
    EXPECT_FALSE(expander.expand);
    struct Step {
        bool expanded;
        float degrees;
    };
    // The angle is set from the state and not added up: a second drop gives 0 degrees, not 180.
    // The odd number of steps leaves the chapter unfolded, which the check after the loop relies
    // on.
    for (const Step& step : {Step{true, 90.0f}, Step{false, 0.0f}, Step{true, 90.0f}}) {
        expander.Drop(arrow);
        EXPECT_EQ(expander.expand, step.expanded);
        EXPECT_FLOAT_EQ(engine::RectOf(arrow).rotation.z, step.degrees);
        for (engine::Object* lesson : lessons) EXPECT_EQ(lesson->ActiveSelf(), step.expanded) << lesson->Name();
    }
    // The destroyed lesson stays listed in expandees, so the next drop has to step over it and
    // still fold the first one. The pointer in lessons[1] must not be used from here on.
    engine::Destroy(*lessons[1]);
    Frame();
    expander.Drop(arrow);  // a lesson that is gone is passed over
    EXPECT_FALSE(lessons[0]->ActiveSelf());
}

TEST_F(WidgetTest, TappingAChapterRowFoldsItsLessonsOutAndSwipingItDoesNot) {
    engine::Object& column = kit::Column(canvas->Owner(), 14.0f, 40.0f);
    const ui::ChapterRowParts chapter = ui::ChapterRow(column, "2", "Military");
    std::vector<engine::Object*> lessons;
    for (const char* name : {"2.1  Drill", "2.2  Archery"}) {
        lessons.push_back(kit::InfoRow(column, icons::Info, name, "").row.TryGet());
        // Nothing in this test hides the lessons itself; being added to a folded chapter has to do
        // it.
        ui::AddToChapter(chapter, *lessons.back());
    }
    Frame();
    for (engine::Object* lesson : lessons) EXPECT_FALSE(lesson->ActiveSelf());
    const glm::vec2 at = PixelOf(*chapter.row);
    auto& button = chapter.row->Require<ui::ButtonMod0>();
    engine::Image& skin = chapter.row->Find("Skin")->Require<engine::Image>();
    // The tint checks below read this image, so they mean nothing unless it is the one the button
    // colours.
    ASSERT_EQ(button.targetGraphic.TryGet(), &skin);

    Send(InputKind::PointerDown, at);
    Frame();
    EXPECT_EQ(skin.tint, ui::kTapAreaPressedTint);
    Send(InputKind::PointerUp, at);
    Frame();
    Frame();
    EXPECT_EQ(skin.tint, glm::vec4(1.0f));
    EXPECT_TRUE(chapter.expander->expand);
    EXPECT_FLOAT_EQ(engine::RectOf(*chapter.arrow).rotation.z, 90.0f);
    for (engine::Object* lesson : lessons) EXPECT_TRUE(lesson->ActiveSelf());

    // The 300 pixels are well past a tenth of the 1080 wide screen, so the button takes the
    // release as a swipe.
    Drag(at, at + glm::vec2(300.0f, 0.0f));  // a swipe across the row folds nothing
    Frame();
    EXPECT_TRUE(chapter.expander->expand);
    Tap(at);
    Frame();
    EXPECT_FALSE(chapter.expander->expand);
    for (engine::Object* lesson : lessons) EXPECT_FALSE(lesson->ActiveSelf());
}

TEST_F(WidgetTest, AColliderButtonClicksOnlyWhenReleasedWithoutLeavingIt) {
    engine::Object& view = engine::CreateObject("Camera");
    view.SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto& camera = view.AddComponent<engine::Camera>();
    view.AddComponent<ui::ColliderPointerRelay>();
    engine::Object& window = engine::CreateObject("Window");
    // The box spans -1 to 1 on each axis around the origin, so the origin projected to the screen
    // is a point on it.
    window.AddComponent<engine::BoxCollider>().size = glm::vec3(2.0f);
    auto& button = window.AddComponent<ui::DaButton3D>();
    int clicks = 0;
    button.onClickFunctions.Add([&] { ++clicks; });
    Frame();
    const glm::vec2 on = glm::vec2(camera.WorldToScreen(glm::vec3(0.0f)));
    const glm::vec2 off{10.0f, 10.0f};
    struct Case {
        const char* what;
        glm::vec2 through;
        glm::vec2 up;
        int clicks;
    };
    // Sliding off ends the press for good: in the second case the finger is lifted over the box
    // again and still no click comes.
    const Case cases[] = {{"a tap", on, on, 1}, {"a slide off and back", off, on, 0}, {"a slide off", off, off, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        Send(InputKind::PointerDown, on);
        Frame();
        EXPECT_TRUE(button.isTriggered);
        Send(InputKind::PointerMove, c.through);
        Frame();
        Send(InputKind::PointerUp, c.up);
        Frame();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(button.isTriggered);
    }
    // A press that starts beside the box does nothing; the counter is still 0 from the last case.
    Tap(off);
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetTest, AnAlphaClickImageTakesTouchesOnlyWhereItIsOpaque) {
    engine::Image& image = engine::MakeImage(canvas->Owner(), {}, glm::vec4(1.0f), "Round");
    image.Owner().AddComponent<ui::AlphaClickManagement>();
    Frame();
    // The test never sets theButton: the component finds the image on its own object, and the
    // threshold reads 1 after one frame.
    EXPECT_EQ(image.Owner().Require<ui::AlphaClickManagement>().theButton.TryGet(), &image);
    EXPECT_FLOAT_EQ(image.alphaHitThreshold, 1.0f);
}

}  // namespace

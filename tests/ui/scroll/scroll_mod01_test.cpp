// The plain drag view: it follows the finger without limit and eases back to the nearer end once let go.
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "scroll_fixture.h"
#include "ui/scroll/scroll_mod01.h"

namespace {

class ScrollMod01Test : public scroll_testing::ScrollTest {};

TEST_F(ScrollMod01Test, LetGoItEasesToItsNearerEndOrStaysInsideItsRange) {
    struct Case {
        float ch;
        float fingerUp;
        float end;
        bool settling;  // still running at the end
    };
    const Case cases[] = {
        {1000, -900, 0, false},    // pulled down past the top: followed all the way, then back to 0
        {1000, 1200, 600, false},  // past the foot: to ch - vh
        {200, 400, 0, false},      // a short list goes back to 0
        {1000, 300, 300, true},    // inside: it stays, and its task idles until the next drag ends
    };
    for (const Case& c : cases) {
        engine::RectTransform& port = HiddenWidget("Port", {900.0f, 400.0f});
        port.Owner().AddComponent<engine::Image>().color = glm::vec4(0.0f);
        engine::RectTransform& content = engine::MakeWidget(port.Owner(), "Content");
        content.anchorMin = {0.0f, 1.0f};
        content.anchorMax = {1.0f, 1.0f};
        content.pivot = {0.5f, 1.0f};
        content.sizeDelta = {0.0f, c.ch};
        auto& view = port.Owner().AddComponent<ui::ScrollMod01>();
        view.content = &content;
        view.viewPort = &port;
        view.moveSens = 3.0f;
        port.Owner().SetActive(true);
        Frames(2);
        EXPECT_EQ(view.moveSens, 1.0f) << "the scene's start sets the drag factor back to 1";

        const glm::vec2 at = PixelOf(port.Owner());
        Send(platform::InputKind::PointerDown, at);
        Frame();
        for (int i = 1; i <= 10; ++i) {
            Send(platform::InputKind::PointerMove, at - glm::vec2(0, c.fingerUp * i / 10.0f));
            Frame();
        }
        EXPECT_FLOAT_EQ(content.anchoredPosition.y, c.fingerUp) << "no clamp while dragging";
        Send(platform::InputKind::PointerUp, at - glm::vec2(0, c.fingerUp));
        Frame();
        Frames(200);
        EXPECT_NEAR(content.anchoredPosition.y, c.end, 0.02f) << c.ch << " " << c.fingerUp;
        EXPECT_EQ(view.Settling(), c.settling) << c.ch << " " << c.fingerUp;
        port.Owner().SetActive(false);
    }
}

}  // namespace

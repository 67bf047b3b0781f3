#pragma once
// A canvas with the kit's skins, and the drags and taps the scroll views meet, each a real touch on the stepped
// clock.

#include <string>

#include "art/skins/skins.h"
#include "engine/widgets/widget_fixture.h"

namespace scroll_testing {

class ScrollTest : public testing_support::WidgetTest {
protected:
    void SetUp() override {
        art::Skins::Shared().Build(store);
        WidgetTest::SetUp();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // A finger's press, moves in `steps` frames by `by` pixels, and release.
    void DragBy(glm::vec2 from, glm::vec2 by, int steps = 8, std::int64_t pointer = 0) {
        Send(platform::InputKind::PointerDown, from, pointer);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Send(platform::InputKind::PointerMove, from + by * (static_cast<float>(i) / steps), pointer);
            Frame();
        }
        Send(platform::InputKind::PointerUp, from + by, pointer);
        Frame();
    }
    // A widget of a fixed size, centred on the screen, on an object that is shown only once `Show` is called,
    // so that its components wake with their scene values set.
    engine::RectTransform& HiddenWidget(std::string name, glm::vec2 size) {
        engine::RectTransform& rect = engine::MakeWidget(*screen, std::move(name), size);
        rect.Owner().SetActive(false);
        return rect;
    }
};

}  // namespace scroll_testing

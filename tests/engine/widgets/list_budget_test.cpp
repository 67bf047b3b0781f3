// A 200-row list: scrolling it by a finger works through every row, and an idle frame allocates nothing.
// Its frame time is a budget of bench/run.
#include <cstdio>
#include <cstdlib>

#include "engine/base/heap_counter.h"
#include "engine/widgets/long_list.h"

namespace {
using namespace engine;
using platform::InputKind;
using testing_support::WidgetTest;

class ListBudgetTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        list = BuildLongList(*this);
        Frame();
        Frame();
    }
    ScrollList list;
};

TEST_F(ListBudgetTest, ScrollsByAFingerAndAnIdleFrameAllocatesNothing) {
    // Warm: every row once through the viewport, so each glyph is in the atlas.
    for (float y : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        list.view->SetNormalizedPosition({0, y});
        Frame();
    }
    list.view->SetNormalizedPosition({0, 1});
    Frame();

    glm::vec2 at = PixelOf(list.view->Owner());
    Send(InputKind::PointerDown, at);
    Frame();
    for (int i = 0; i < 600; ++i) {
        at.y += (i / 100) % 2 == 0 ? -14.0f : 14.0f;  // up and down the list, finger never lifted
        Send(InputKind::PointerMove, at);
        Frame();
    }
    Send(InputKind::PointerUp, at);
    Frame();
    EXPECT_FALSE(list.view->Dragging());

    for (int i = 0; i < 600 && list.view->Velocity() != glm::vec2(0.0f); ++i) Frame();
    ASSERT_EQ(list.view->Velocity(), glm::vec2(0.0f));
    Frame();
#ifdef VH_SANITIZED
    GTEST_SKIP() << "the sanitizers own operator new: allocations are counted in the dev build";
#else
    engine::HeapScope idle;
    for (int i = 0; i < 120; ++i) Frame();
    const auto allocations = idle.Allocations();
    std::printf("idle list frames: %lld allocations in 120 frames, %zu draw runs\n",
                static_cast<long long>(allocations), ui.DrawList().runs.size());
    EXPECT_EQ(allocations, 0);
#endif
}

}  // namespace

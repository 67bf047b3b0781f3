// The frame budget of a 200-row list: its own work per frame while scrolling, and no allocation when idle.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "engine/widgets/layout_element.h"
#include "engine/widgets/widget_fixture.h"

#ifndef VH_SANITIZED
// Counts the program's allocations while a test asks for it (the sanitizers keep their own operator new).
namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace {
using namespace engine;
using platform::InputKind;
using testing_support::WidgetTest;

class ListBudgetTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        Sprite skin;
        skin.texture = store.Create(64, 64, std::vector<std::uint8_t>(64 * 64 * 4), TextureFilter::Linear);
        skin.size = {64, 64};
        skin.border = {24, 24, 24, 24};
        Sprite icon;
        icon.texture = store.Create(128, 128, std::vector<std::uint8_t>(128 * 128 * 4), TextureFilter::Linear);
        icon.size = {86, 86};
        list = MakeScrollList(*screen);
        RectOf(list.view->Owner()).Stretch(40, 200, 40, 300);
        list.column->spacing = 14;
        TextSettings name;
        name.size = 42;
        name.overflow = TextOverflow::Truncate;
        TextSettings figure;
        figure.typeface = Typeface::Strong;
        figure.size = 40;
        figure.horizontal = HorizontalAlign::Right;
        for (int i = 0; i < 200; ++i) {
            Image& row = MakeImage(list.content->Owner(), skin, glm::vec4(1, 0.98f, 0.92f, 1), "Row");
            row.Owner().AddComponent<LayoutElement>().preferredHeight = 150;
            Image& picture = MakeImage(row.Owner(), icon, glm::vec4(1), "Icon");
            RectOf(picture.Owner()).Place({0, 0.5f}, {86, 86}, {30, 0});
            Label& title = MakeLabel(row.Owner(), "Granary of the north " + std::to_string(i), name,
                                     glm::vec4(0.22f, 0.16f, 0.1f, 1), "Name");
            RectOf(title.Owner()).Stretch(140, 40, 300, 40);
            Label& amount = MakeLabel(row.Owner(), std::to_string(1000 + i * 37), figure,
                                      glm::vec4(0.13f, 0.41f, 0.18f, 1), "Figure");
            RectOf(amount.Owner()).Stretch(700, 40, 30, 40);
        }
        Frame();
        Frame();
    }
    ScrollList list;
};

TEST_F(ListBudgetTest, ScrollingStaysInBudgetAndAnIdleFrameAllocatesNothing) {
    // Warm: every row once through the viewport, so each glyph is in the atlas.
    for (float y : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        list.view->SetNormalizedPosition({0, y});
        Frame();
    }
    list.view->SetNormalizedPosition({0, 1});
    Frame();

    std::vector<double> times;
    glm::vec2 at = PixelOf(list.view->Owner());
    Send(InputKind::PointerDown, at);
    Frame();
    for (int i = 0; i < 600; ++i) {
        at.y += (i / 100) % 2 == 0 ? -14.0f : 14.0f;  // up and down the list, finger never lifted
        Send(InputKind::PointerMove, at);
        const auto start = std::chrono::steady_clock::now();
        Frame();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    Send(InputKind::PointerUp, at);
    Frame();
    EXPECT_TRUE(list.view->Dragging() == false);
    std::sort(times.begin(), times.end());
    const double p99 = times[times.size() * 99 / 100];
    const double median = times[times.size() / 2];
    std::printf("200-row list scrolling: frame work median %.3f ms, p99 %.3f ms; %d widgets drawn of %d\n", median, p99,
                ui.LastStats().drawn, ui.LastStats().drawn + ui.LastStats().culled);
#ifdef VH_SANITIZED
    EXPECT_LT(p99, 60.0);
#else
    EXPECT_LT(p99, 2.0);
#endif

    for (int i = 0; i < 600 && list.view->Velocity() != glm::vec2(0.0f); ++i) Frame();
    ASSERT_EQ(list.view->Velocity(), glm::vec2(0.0f));
    Frame();
#ifdef VH_SANITIZED
    GTEST_SKIP() << "the sanitizers own operator new: allocations are counted in the dev build";
#else
    allocations = 0;
    counting = true;
    for (int i = 0; i < 120; ++i) Frame();
    counting = false;
    std::printf("idle list frames: %ld allocations in 120 frames, %zu draw runs\n", allocations.load(),
                ui.DrawList().runs.size());
    EXPECT_EQ(allocations.load(), 0);
#endif
}

}  // namespace

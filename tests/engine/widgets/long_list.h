/*
 * Fills a scroll list on the given world's screen and returns its parts, so that a caller can
 * scroll it and count what its frames cost. No frame runs here: sizes and positions hold only
 * after the caller has run frames.
 */
#pragma once
// The long list of the frame budget: 200 rows, each a skin, an icon and two labels, in a scroll view.

#include <string>
#include <vector>

#include "engine/widgets/layout_element.h"
#include "engine/widgets/widget_fixture.h"

namespace testing_support {

inline engine::ScrollList BuildLongList(WidgetWorld& world) {
    using namespace engine;
    auto& store = world.store;
    auto& screen = world.screen;
    ScrollList list;
    Sprite skin;
    skin.texture = store.Create(64, 64, std::vector<std::uint8_t>(std::size_t{64} * 64 * 4), TextureFilter::Linear);
    skin.size = {64, 64};
    // 24 taken from both sides of 64 leaves a middle of 16 texels each way.
    skin.border = {24, 24, 24, 24};
    Sprite icon;
    icon.texture = store.Create(128, 128, std::vector<std::uint8_t>(std::size_t{128} * 128 * 4), TextureFilter::Linear);
    icon.size = {86, 86};
    list = MakeScrollList(*screen);
    // The insets are left, bottom, right and top.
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
        // The icon spans 30 to 116 from the row's left, so the name starts clear of it; in a row
        // 1000 wide it ends at 700, where the figure begins.
        RectOf(title.Owner()).Stretch(140, 40, 300, 40);
        Label& amount =
            MakeLabel(row.Owner(), std::to_string(1000 + i * 37), figure, glm::vec4(0.13f, 0.41f, 0.18f, 1), "Figure");
        RectOf(amount.Owner()).Stretch(700, 40, 30, 40);
    }
    return list;
}

}  // namespace testing_support

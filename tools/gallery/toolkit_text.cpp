/*
 * Builds three independent sections in one column: amounts in short notation, a scrolling label
 * and a small tree. Everything is set up once; later changes come from the slider and button
 * callbacks, which hold handles to their labels and test them before use. The tree section also
 * takes the canvas root, because its graph needs the enclosing Canvas.
 */
#include "toolkit_text.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/scene/object.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/text/graph_generator.h"
#include "ui/text/graph_templates.h"
#include "ui/text/marquee_template.h"
#include "ui/text/marquee_text_manager1.h"
#include "ui/text/shn_converter.h"

namespace {

constexpr const char* kLongLabel =
    "Sir Aldric of the Northern March, Warden of the Fens and Champion of the Realm, of level 12";

void AmountsSection(engine::Object& column) {
    kit::Heading(column, "Amounts");
    // The amounts are 64-bit: 2,500,000,000 is past the 32-bit signed limit of 2,147,483,647.
    // 999,995 lies just under a million, where rounding can carry into the next unit.
    const std::pair<std::string_view, std::int64_t> stocks[] = {
        {icons::Wood, 1'234'567}, {icons::Stone, 999'995}, {icons::Gold, 2'500'000'000}};
    for (const auto& [icon, amount] : stocks) {
        kit::InfoRow(column, icon, std::to_string(amount), ui::SHNConverter::GetShorthandNotation(amount));
    }
    engine::Label& shown = kit::ValueRow(column, icons::Power, "");
    engine::Handle<engine::Label> label(shown);
    // Captures the handle by value, because the slider keeps this callback after the function
    // returns. An input of 6 gives 1,234,500 and 0 gives 1.
    auto show = [label](float digits) {
        // 1.2345 followed by zeros: each step of the slider adds a digit.
        const auto amount = static_cast<std::int64_t>(std::llround(1.2345 * std::pow(10.0, digits)));
        if (engine::Label* target = label.TryGet()) {
            target->SetText(std::to_string(amount) + "  =  " + ui::SHNConverter::GetShorthandNotation(amount));
        }
    };
    // Fills the row, which was made empty, with the amount for the slider's starting value; keep
    // the two sixes equal.
    show(6.0f);
    // 18 is the highest whole step that fits: 1.2345e18 is below the int64 limit of about 9.22e18,
    // while 19 would overflow.
    engine::Slider& digits = kit::MakeSlider(column, "Digits", 0.0f, 18.0f, 6.0f, show);
    digits.wholeNumbers = true;
}

void MarqueeSection(engine::Object& column) {
    kit::Heading(column, "Scrolling label");
    engine::RectTransform& well = kit::Block(column, "LabelWell", {0.0f, 92.0f});
    kit::SkinImage(well.Owner(), art::Skin::Well);
    static constexpr kit::theme::TextStyle kOnWell{engine::Typeface::Strong, 42.0f, kit::theme::colour::kTextOnInk};
    ui::MarqueeTextManager1& marquee = ui::MakeMarqueeLabel(well.Owner(), {0.0f, 0.0f}, kOnWell);
    engine::RectOf(marquee.Owner()).Stretch(24.0f, 0.0f, 24.0f, 0.0f);
    marquee.ShowMarqueeString(kLongLabel);
    engine::Handle<ui::MarqueeTextManager1> target(marquee);
    engine::Object& buttons = kit::Row(column, kit::theme::kGap);
    kit::FixSize(buttons, kit::theme::kButtonHeight);
    kit::PlainButton(buttons, "Short", [target] {
        if (target) target->ShowMarqueeString("Farm");
    });
    kit::PrimaryButton(buttons, "Long", [target] {
        if (target) target->ShowMarqueeString(kLongLabel);
    });
    kit::StopButton(buttons, "Close", [target] {
        if (target) target->CloseMarqueeString();
    });
}

// Four nodes: a root, two children below it on either side, and a grandchild in the middle of the next row.
void TreeSection(engine::Object& column, engine::Object& canvasRoot) {
    kit::Heading(column, "Tree");
    engine::RectTransform& area = kit::Block(column, "TreeArea", {0.0f, 480.0f});
    engine::RectTransform& holder = engine::MakeWidget(area.Owner(), "Cells");
    // The holder fits the grid exactly: three 100-wide columns with two 200 gaps make 700, and
    // three 100-high rows with two 70 gaps make 440. Change it together with the cell size, the
    // spacing or the column count.
    holder.Place({0.5f, 1.0f}, {3 * 100.0f + 2 * 200.0f, 440.0f});
    auto& grid = holder.Owner().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {100.0f, 100.0f};
    grid.cellSpacing = {200.0f, 70.0f};
    grid.fixedColumns = 3;
    auto& graph = area.Owner().AddComponent<ui::GraphGenerator>();
    // Read in rows of three, this is 0,1,0 then 2,0,3 then 0,4,0. Zero leaves a cell empty and the
    // other numbers are nodes counted from one.
    graph.graphString = "0,1,0,2,0,3,0,4,0";
    // Child indices count from zero, unlike the cell numbers: the root's "1,2" means cells 2 and
    // 3, and both of those name index 3, the shared grandchild in cell 4.
    graph.myNodes = {{.childIndexData = "1,2"}, {.childIndexData = "3"}, {.childIndexData = "3"}, {}};
    graph.cellPrefab = ui::MakeGraphCell;
    graph.midExt = ui::MakeGraphLine;
    graph.sideExtPrefab = ui::MakeGraphElbow;
    graph.contentHolder = grid;
    // The page may be built in a part of its canvas (above the gallery's page bar).
    for (engine::Object* at = &canvasRoot; at != nullptr && !graph.MainCanvas; at = at->Parent()) {
        // The walk starts at canvasRoot itself and ends at the nearest object with a Canvas; if no
        // ancestor has one, MainCanvas stays unset.
        graph.MainCanvas = at->GetComponent<engine::Canvas>();
    }
}

}  // namespace

void BuildToolkitTextPage(engine::Object& canvasRoot) {
    kit::ScreenFrame screen = kit::FullScreen(canvasRoot, "Texts and numbers", {});
    engine::Object& column = kit::Column(*screen.body, 18.0f, kit::theme::kScreenMargin);
    AmountsSection(column);
    MarqueeSection(column);
    TreeSection(column, canvasRoot);
}

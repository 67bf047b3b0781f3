// The label that takes its value three levels down, found whether the row has woken or not; a row built
// another way is logged, never a fault.
#include <gtest/gtest.h>

#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"
#include "ui/text/assign_text.h"
#include "ui/text/float_to_short_notation_converter.h"
#include "ui/text/heading_element.h"

namespace {

class TextHoldersTest : public testing_support::WidgetTest {};

TEST_F(TextHoldersTest, AValueReachesTheTextThreeLevelsDown) {
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        engine::Object& row = canvas->Owner().AddChild("Row");
        row.SetActive(!hidden);
        engine::Object& plate = engine::MakeWidget(engine::MakeWidget(row, "Skin").Owner(), "Plate").Owner();
        engine::Label& text = engine::MakeLabel(plate, "");
        engine::MakeLabel(row, "", {}, glm::vec4(1.0f), "Elsewhere");
        auto& assign = row.AddComponent<ui::AssignText>();
        assign.AssignTextValue("<b>Maren</b> of level 7");
        EXPECT_EQ(text.Text(), "<b>Maren</b> of level 7");
        EXPECT_FALSE(text.style.markup);
    }
}

TEST_F(TextHoldersTest, ARowWithoutThatTextIsLoggedAndSkipped) {
    engine::Object& row = canvas->Owner().AddChild("Row");
    engine::MakeWidget(row, "Skin");
    row.AddComponent<ui::AssignText>().AssignTextValue("12.4K");
    row.AddComponent<ui::HeadingElement>();
    row.AddComponent<ui::FloatToShortNotationConverter>();
    Frame();
}

}  // namespace

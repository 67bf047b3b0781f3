// The date tryer holds its sample moment, and the A key, typed while no field has the keyboard, reaches it.
#include <gtest/gtest.h>

#include "core/diagnostics/testscript.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/widget_fixture.h"

namespace {

using DateTryer = testing_support::WidgetTest;

TEST_F(DateTryer, HoldsTheSampleMomentAndHearsTheAKeyOnlyWithoutAFocusedField) {
    auto& dates = screen->AddChild("Dates").AddComponent<core::testscript>();
    Frame();
    ASSERT_TRUE(dates.dateTimeStr);
    EXPECT_DOUBLE_EQ(*dates.dateTimeStr, 1557750000.0 - 38.0 + 0.023);
    EXPECT_FALSE(dates.DateText().empty());
    Type("a");
    Frame();
    EXPECT_EQ(input.TypedWithoutFocus(), "a");
    Frame();
    EXPECT_EQ(input.TypedWithoutFocus(), "") << "each frame reads afresh";
    engine::InputField& field = engine::MakeInputField(canvas->Owner());
    ui.SetFocusedField(&field);
    Type("a");
    Frame();
    EXPECT_EQ(input.TypedWithoutFocus(), "") << "a field that has the keyboard takes the key";
}

}  // namespace

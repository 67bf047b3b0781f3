// The power meter reads the city's figures in short notation under the player's name, tagged in an alliance.
#include <gtest/gtest.h>

#include "messaging/profiles/power_meter_manager.h"

namespace {

using messaging::PowerMeterManager;

TEST(PowerMeter, TheNameIsTaggedOnlyInAnAlliance) {
    EXPECT_EQ(PowerMeterManager::NameLine(true, "WOLF", "veteran"), "[WOLF] veteran");
    EXPECT_EQ(PowerMeterManager::NameLine(false, "WOLF", "veteran"), "veteran");
}

}  // namespace

// The veteran's power, played by taps: the top bar's power well opens the meter, whose five rows read the city's
// figures under the player's tagged name.
#include <gmock/gmock.h>

#include <string>

#include "city/resources/resource_manager.h"
#include "support/journey.h"
#include "support/screen_registry.h"
#include "ui/text/shn_converter.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

const bool kProfileScreens = [] {
    support::RegisterTappedScreen("power meter", "veteran@varnholt.test", {"crossed-swords"});
    return true;
}();

class ProfileJourney : public support::Journey {};

TEST_F(ProfileJourney, ThePowerWellOpensTheMeterOfTheFiveFigures) {
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("crossed-swords");
    const city::ResourceManager* resources = city::ResourceManager::instance.TryGet();
    ASSERT_NE(resources, nullptr);
    const std::vector<std::string> texts = player.Texts();
    EXPECT_THAT(texts, Contains("Troop Power: " + ui::SHNConverter::GetShorthandNotation(resources->troopPower)));
    EXPECT_THAT(texts, Contains("Building Power: " + ui::SHNConverter::GetShorthandNotation(resources->buildingPower)));
    EXPECT_THAT(texts, Contains("Gear Power: " + ui::SHNConverter::GetShorthandNotation(resources->gearPower)));
    EXPECT_THAT(texts, Contains(HasSubstr("] veteran"))) << "the veteran is in an alliance";
    player.Tap("Back");
    EXPECT_THAT(player.Texts(), ::testing::Not(Contains(HasSubstr("Troop Power"))));
}

}  // namespace

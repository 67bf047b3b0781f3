// The flag over a resource tile: the first march that is gathering there gives its owner's colour, whatever
// comes before or after it in the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/kingdom/kingdom_models.h"
#include "marches/map_records/march_entries.h"
#include "world/map_objects/map_objects_fixture.h"
#include "world/map_objects/resource_tile_script.h"

namespace {

using map_objects_test::MapObjectsTest;
using world::KingdomObjectType;

// Sets just the two fields the cases vary and leaves the rest of the march at its defaults.
// Throughout these tests a march in state 5 can colour the flag, while states 1 and 3 are passed
// over.
marches::ResourceTileAttackingBy March(std::int32_t state, std::string owner) {
    marches::ResourceTileAttackingBy march;
    march.state = state;
    march.user_id = std::move(owner);
    return march;
}

class ResourceTileScriptTest : public MapObjectsTest {};

TEST_F(ResourceTileScriptTest, TheFirstGatheringMarchColoursTheFlag) {
    engine::Object& object = Make(KingdomObjectType::Stone);
    auto& tile = object.Require<world::ResourceTileScript>();
    // The tile's own three materials are held as shared pointers, so each case below compares
    // which material is set and not merely a similar colour.
    const auto green = tile.occupancyFlagGreen, blue = tile.occupancyFlagBlue, red = tile.occupancyFlagRed;
    struct Case {
        const char* what;
        std::vector<marches::ResourceTileAttackingBy> marches;
        std::shared_ptr<const engine::Material> flag;  // none: hidden
    };
    const Case cases[] = {
        {"the player gathers", {March(5, "me")}, green},
        {"an ally gathers", {March(5, "friend")}, blue},
        {"a stranger gathers", {March(5, "u9")}, red},
        {"a march going home", {March(3, "me")}, nullptr},
        {"nobody", {}, nullptr},
        {"a gatherer without an owner", {March(5, "")}, nullptr},
        {"one coming, then one gathering", {March(1, "me"), March(5, "u9")}, red},
        {"one gathering, then one going home", {March(5, "friend"), March(3, "me")}, blue},
        {"two gathering: the first decides", {March(5, "me"), March(5, "u9")}, green},
    };
    // The cases share one tile and run in this order, so each also checks that the last result is
    // replaced: the stranger's red flag is showing when the march going home has to hide it.
    for (const Case& c : cases) {
        tile.setFlag(c.marches);
        const engine::Object* flag = object.Find("Flag");
        EXPECT_EQ(Shown(flag), c.flag != nullptr) << c.what;
        // The material counts only while a flag is expected; for a hidden flag the case says
        // nothing about what it last wore.
        if (c.flag) EXPECT_EQ(tile.occupancyIndicatorFlag->material, c.flag) << c.what;
        // The tile keeps the whole list, including marches that don't colour the flag: one coming
        // and one gathering leave 2 entries.
        EXPECT_EQ(tile.mresourcetileattackingby.size(), c.marches.size()) << c.what;
    }
}

TEST_F(ResourceTileScriptTest, AnAllyIsBlueOnlyWhileThePlayerIsInAnAlliance) {
    auto& tile = Make(KingdomObjectType::Gold).Require<world::ResourceTileScript>();
    // Only this link changes: the same gathering march by "friend" is blue in the test above and
    // must fall back to the stranger's red here.
    world::MapObjectLinks::Get().inAlliance = [] { return false; };
    tile.setFlag({March(5, "friend")});
    EXPECT_EQ(tile.occupancyIndicatorFlag->material, tile.occupancyFlagRed);
}

TEST_F(ResourceTileScriptTest, TheLevelLabelShowsTheLevelAndATileWithoutOneIsLeftAlone) {
    auto& tile = Make(KingdomObjectType::Food).Require<world::ResourceTileScript>();
    tile.UpdateResourceTileUI("7");
    EXPECT_EQ(tile.resourceTileLevelText->Text(), "7");
    tile.resourceTileLevelText = {};
    tile.UpdateResourceTileUI("8");  // no widget: nothing to show, no fault
}

}  // namespace

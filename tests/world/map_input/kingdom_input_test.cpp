// The map's cell rules, its go-to, the tile popup's buttons for each kind of element, and the operations that
// must act on the right target.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/requests/dashboard_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/widget_fixture.h"
#include "progression/shop/feature_links.h"
#include "world/kingdom/kingdom_object_handler.h"
#include "world/map_input/distance_vector2_int.h"
#include "world/map_input/kingdom_info.h"
#include "world/map_input/kingdom_input_ui.h"
#include "world/map_input/kingdom_pop_up_oprations.h"
#include "world/map_input/map_operation_hooks.h"

namespace {

using world::KingdomElementsDataUnit;
using world::KingdomInputUI;
using world::KingdomObjectType;

// Puts the popup, the input component and the kingdom info on one active object, with the map
// handler apart on an inactive one. Tests call the input's methods directly and read the outcome
// from the boom, the popup's data unit, KingdomInfo or the operation hooks.
class KingdomInputTest : public testing_support::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The map's handler asleep on a hidden object: its bounds without its requests.
        engine::Object& asleep = engine::CreateObject("Map");
        asleep.SetActive(false);
        map = &asleep.AddComponent<world::KingdomObjectHandler>();
        // The input code reaches the map through this static handle, so it is pointed at the
        // sleeping handler by hand.
        world::KingdomObjectHandler::instance = engine::Handle<world::KingdomObjectHandler>(*map);
        // The minimums are left alone, which gives a kingdom from (0, 0) to (100, 60) with its
        // centre's column at 50 and row at 30. The own castle is in cell (20, 10).
        map->kingdom_max_x = 100;
        map->kingdom_max_y = 60;
        map->kingdomCentre = {50.0f, 30.0f};
        map->myCastle = {20.5f, 1.0f, 10.5f};

        engine::Object& managers = engine::CreateObject("Managers");
        boom = &engine::CreateObject("Boom");
        // The height of 40 is there to be preserved: the go-to tests expect x and z to change and
        // y to remain.
        boom->SetLocalPosition({0.0f, 40.0f, 0.0f});
        input = &managers.AddComponent<KingdomInputUI>();
        input->cameraBoom = *boom;
        managers.AddComponent<world::KingdomInfo>();
        popup = &managers.AddComponent<world::KingdomPopUpOprations>();
        popup->kingdomPopUp = engine::CreateObject("Popup");
        popup->buttonSpawnner = engine::CreateObject("Buttons");
        // The factory ignores the kind, icon and caption and calls each object "Button". The names
        // PopupFor returns, such as "Attack", are therefore given by the popup after the factory
        // has run.
        popup->buttonPrefab = [](engine::Object& parent, world::KingdomPopUpButtonIcons, const std::string&,
                                 const std::string&) -> engine::Button& {
            return parent.AddChild("Button").AddComponent<engine::Button>();
        };
        input->kingdomPopUpOprationsInstance = *popup;
        // An element counts as the player's own when its owner id equals this login id.
        core::DashboardManager::instance().logIn_id = "me";
        Frame();
    }
    void TearDown() override {
        // The hooks outlive a test, and some tests install lambdas that capture local variables by
        // reference. Emptying them keeps a later test from calling into a finished one.
        world::MapOperationHooks::Get() = {};
        progression::FeatureLinks::Get().inAlliance = {};
        core::DashboardManager::instance().logIn_id.clear();
        WidgetTest::TearDown();
    }

    // The popup for `element` on `cell`: its buttons' names, and whether each can be pressed.
    std::vector<std::string> PopupFor(const KingdomElementsDataUnit* element, glm::ivec2 cell) {
        // The cell is set before the popup is built, because the same element can offer different
        // buttons on different cells.
        input->touchCoordinates = cell;
        if (element != nullptr) input->elementRecentlyTouched = *element;
        // Passes the stored copy rather than the caller's object, so the popup and later
        // operations refer to the same element. With a null element, the copy from the previous
        // call is left as it was.
        input->SetPopup(element != nullptr ? &input->elementRecentlyTouched : nullptr);
        std::vector<std::string> buttons;
        for (const auto& handle : popup->kingdomPopUpDataUnit.popUpButtons) {
            const engine::Button& button = *handle;
            // A disabled button stays in the list with a suffix, so a test can tell a greyed-out
            // button from one that was not offered.
            buttons.push_back(button.Owner().Name() + (button.Interactable() ? "" : " (off)"));
        }
        return buttons;
    }

    world::KingdomObjectHandler* map = nullptr;
    engine::Object* boom = nullptr;
    KingdomInputUI* input = nullptr;
    world::KingdomPopUpOprations* popup = nullptr;
};

// The owner fills both the user id and the user name, and an empty owner means nobody. The
// kind-specific records, such as the encampment's or the monster's, stay at their defaults for the
// test to fill in.
KingdomElementsDataUnit Element(KingdomObjectType kind, const std::string& owner = {}, bool bigArea = false) {
    KingdomElementsDataUnit element;
    element._id = "e1";
    element.objectType = kind;
    element.isBigArea = bigArea;
    element.customElementName = "Name";
    element.userkingdomdata.user_id = owner;
    element.userkingdomdata.userdetail.username = owner;
    return element;
}

TEST_F(KingdomInputTest, CellsAreFlooredAndTheirCentresHalfACellIn) {
    // Flooring matters below zero: -0.5 belongs to cell -1, where truncation would give 0. The
    // height, 3 here, plays no part, and z becomes the cell's y.
    EXPECT_EQ(KingdomInputUI::GetCoordinateByPosition({-0.5f, 3.0f, 7.9f}), glm::ivec2(-1, 7));
    EXPECT_EQ(KingdomInputUI::GetCoordinateByPosition({12.0f, 0.0f, 0.0f}), glm::ivec2(12, 0));
    // The inverse of the lookup above, apart from the height, which the caller passes in: -1 + 0.5
    // is -0.5 and 7 + 0.5 is 7.5.
    EXPECT_EQ(KingdomInputUI::GetCellPositionFromCoordinates({-1, 7}, 1.0f), glm::vec3(-0.5f, 1.0f, 7.5f));
}

TEST_F(KingdomInputTest, TheDistanceBetweenCellsIsStraight) {
    // Steps of 3 and 4 give the square root of 9 + 16, which is 5, and not the 7 cells walked
    // along the axes. The second pair has the same steps with one of them negative.
    EXPECT_FLOAT_EQ(world::DistanceVector2Int::DistanceVector2IntFun({0, 0}, {3, 4}), 5.0f);
    EXPECT_FLOAT_EQ(world::DistanceVector2Int::DistanceVector2IntFun({-2, 1}, {1, -3}), 5.0f);
}

TEST_F(KingdomInputTest, ACastleStandsStrictlyInsideAndOffTheCentresRowAndColumn) {
    struct Case {
        int x, y;
        bool admitted;
    };
    // The border cells 0, 100 and 60 are refused while (99, 59) is the last cell admitted. (50,
    // 10) and (10, 30) are well inside, but share the centre's column or row.
    const Case cases[] = {{10, 10, true},  {0, 10, false},  {100, 10, false}, {10, 0, false}, {10, 60, false},
                          {50, 10, false}, {10, 30, false}, {99, 59, true},   {-5, 10, false}};
    for (const Case& c : cases)
        EXPECT_EQ(KingdomInputUI::IsInKingdomCordinares(c.x, c.y), c.admitted) << c.x << ", " << c.y;
}

TEST_F(KingdomInputTest, GoToTakesBorderCellsButNothingOutsideOrUnreadable) {
    input->CameraGoToPositionByKingdomCoord(10, 20);
    // The boom stops 3 short of the cell's middle on both axes: 10.5 - 3 is 7.5 and 20.5 - 3 is
    // 17.5.
    EXPECT_EQ(boom->WorldPosition(), glm::vec3(7.5f, 40.0f, 17.5f));
    input->GoToPosition(100, 0);  // a border cell
    EXPECT_EQ(boom->WorldPosition(), glm::vec3(97.5f, 40.0f, -2.5f));
    // One column past the maximum of 100: the request is dropped and not clamped, so the boom
    // keeps its earlier place.
    input->GoToPosition(101, 5);
    EXPECT_EQ(boom->WorldPosition(), glm::vec3(97.5f, 40.0f, -2.5f));

    engine::InputField& x = engine::CreateObject("X").AddComponent<engine::InputField>();
    engine::InputField& y = engine::CreateObject("Y").AddComponent<engine::InputField>();
    input->inputX = x;
    input->inputY = y;
    // One bad field is enough to refuse the pair, whichever side it is on. An empty text is not
    // read as 0, and 2.5 is not cut down to 2.
    for (const auto& [tx, ty] : std::vector<std::pair<std::string, std::string>>{{"3", "x"}, {"", "4"}, {"2.5", "4"}}) {
        x.SetText(tx);
        y.SetText(ty);
        input->GoToCoordinate();
        EXPECT_EQ(boom->WorldPosition(), glm::vec3(97.5f, 40.0f, -2.5f)) << tx << ", " << ty;
    }
    // Leading zeros and a leading space are accepted: the cell is (7, 9), so the boom goes to 7.5
    // - 3 and 9.5 - 3.
    x.SetText("007");
    y.SetText(" 9");
    input->GoToCoordinate();
    EXPECT_EQ(boom->WorldPosition(), glm::vec3(4.5f, 40.0f, 6.5f));
    input->GoToCastle();
    // The castle's cell (20, 10) gets the same offset as a typed cell.
    EXPECT_EQ(boom->WorldPosition(), glm::vec3(17.5f, 40.0f, 7.5f));
}

TEST_F(KingdomInputTest, ThePopupOffersTheButtonsOfWhatWasTapped) {
    progression::FeatureLinks::Get().inAlliance = [] { return true; };
    // Only "friend" is a member, which separates the ally case from the "foe" one; both castles
    // are otherwise built alike.
    world::MapOperationHooks::Get().IfMemberExistsInAlliance = [](const std::string& user) { return user == "friend"; };
    KingdomElementsDataUnit shielded = Element(KingdomObjectType::UserCastle, "me");
    shielded.userkingdomdata.userdetail.peach_sheild_status = 1;
    // A castle of the kingdom that no player holds: its owner is its own place on the map.
    KingdomElementsDataUnit unclaimed = Element(KingdomObjectType::UserCastle, "kv7");
    // The owner id equals the place id, which marks the castle as held by nobody. It can still be
    // attacked, but the Mail button is left out.
    unclaimed.userkingdomdata.kingdom_view_id = "kv7";
    KingdomElementsDataUnit mine = Element(KingdomObjectType::Encampment);
    // An encampment's holder is read from its own attack record, so the owner argument of Element
    // would not make it the player's.
    mine.encampmentbyuserdetail.attackinfo._id = "me";
    // (10, 10) is a cell where a castle may stand; (50, 12) is on the centre's column, where it
    // may not.
    const glm::ivec2 open{10, 10}, column{50, 12};
    struct Case {
        const char* what;
        KingdomElementsDataUnit element;
        glm::ivec2 cell;
        std::vector<std::string> buttons;
    };
    // The lists are compared in order, so they fix the buttons' sequence as well as their
    // presence. Trees leave a cell free for a teleport or an encampment, while a mountain shows
    // both buttons disabled.
    const Case cases[] = {
        {"own castle", Element(KingdomObjectType::UserCastle, "me"), {20, 10}, {"ActivatePeaceShield"}},
        {"own castle, shielded", shielded, {20, 10}, {"ActivatePeaceShield (off)"}},
        {"ally",
         Element(KingdomObjectType::UserCastle, "friend"),
         open,
         {"Scout", "TroopDonation", "ResourceDonation", "PlayerProfile", "Mail"}},
        {"enemy",
         Element(KingdomObjectType::UserCastle, "foe"),
         open,
         {"Attack", "Scout", "Rally", "PlayerProfile", "Mail"}},
        {"unclaimed castle", unclaimed, open, {"Attack", "Scout", "Rally", "PlayerProfile"}},
        {"own encampment", mine, open, {"SendTroops", "RecallTroops"}},
        {"encampment", Element(KingdomObjectType::Encampment), open, {"Attack"}},
        {"monster", Element(KingdomObjectType::Monsters), open, {"Attack"}},
        {"tile", Element(KingdomObjectType::ResourceTile), open, {"Attack"}},
        {"centre", Element(KingdomObjectType::DragonPillarPrefab), open, {"Attack (off)"}},
        {"mountain", Element(KingdomObjectType::Mountain), open, {"Teleport (off)", "SetEncampment (off)"}},
        {"trees", Element(KingdomObjectType::Trees), open, {"Teleport", "SetEncampment"}},
        {"open ground", Element(KingdomObjectType::Ground, "", true), open, {"Teleport", "SetEncampment"}},
        {"ground on the centre's column",
         Element(KingdomObjectType::Ground, "", true),
         column,
         {"Teleport (off)", "SetEncampment (off)"}},
    };
    // The element's copy is replaced on each pass, and a list shows only its own case's buttons,
    // so a new popup must drop those of the one before.
    for (const Case& c : cases) EXPECT_EQ(PopupFor(&c.element, c.cell), c.buttons) << c.what;

    // Null stands for a cell with nothing known on it: no buttons, though the heading and the
    // coordinates are still filled in.
    EXPECT_EQ(PopupFor(nullptr, open), std::vector<std::string>());
    EXPECT_EQ(popup->kingdomPopUpDataUnit.popUpHeading, "Plains");
    EXPECT_EQ(popup->kingdomPopUpDataUnit.selectedCordinates, "X : 10,     Y : 10");
}

TEST_F(KingdomInputTest, TheDescriptionsNameTheOccupantAndTheTilesStock) {
    KingdomElementsDataUnit tile = Element(KingdomObjectType::ResourceTile);
    tile.resourcetilekingdomsdata.total_resource = 48000;
    PopupFor(&tile, {3, 3});
    // Thousands are shortened: 48000 becomes 48K.
    EXPECT_EQ(popup->kingdomPopUpDataUnit.description, "Quantity: 48K");
    const KingdomElementsDataUnit empty = Element(KingdomObjectType::Encampment);
    PopupFor(&empty, {3, 3});
    // With no holder the label stays, trailing space included, and the name after it is empty.
    EXPECT_EQ(popup->kingdomPopUpDataUnit.description, "OCCUPANT: ");
    KingdomElementsDataUnit held = Element(KingdomObjectType::Encampment);
    held.encampmentbyuserdetail.attackinfo.username = "Brand";
    PopupFor(&held, {3, 3});
    EXPECT_EQ(popup->kingdomPopUpDataUnit.description, "OCCUPANT: Brand");
}

TEST_F(KingdomInputTest, EachButtonCarriesItsIconAndCaptionAndAnEmptyDescriptionTakesNoRoom) {
    std::vector<std::string> made;
    // Replaces the fixture's factory with one that records what it is handed, since icon and
    // caption never reach the Button object itself.
    popup->buttonPrefab = [&made](engine::Object& parent, world::KingdomPopUpButtonIcons, const std::string& icon,
                                  const std::string& caption) -> engine::Button& {
        made.push_back(icon + " " + caption);
        return parent.AddChild("Button").AddComponent<engine::Button>();
    };
    // The two tables share an index per button kind. The results below show index 1 reaching the
    // Attack button and index 6 the Scout button.
    popup->buttonIcons[1] = "crossed-swords";
    popup->buttonCaptions[1] = "Attack";
    popup->buttonIcons[6] = "spyglass";
    popup->buttonCaptions[6] = "Scout";
    engine::Object& row = engine::CreateObject("Description");
    popup->descriptionRow = row;

    KingdomElementsDataUnit tile = Element(KingdomObjectType::ResourceTile);
    PopupFor(&tile, {3, 3});
    EXPECT_TRUE(row.ActiveSelf());
    // The tile's popup has already recorded its own Attack button. Without this the castle's
    // Attack would be the second entry and the Scout check would fail.
    made.clear();
    const KingdomElementsDataUnit foe = Element(KingdomObjectType::UserCastle, "foe");
    PopupFor(&foe, {3, 3});
    EXPECT_FALSE(row.ActiveSelf()) << "a castle has no description";
    // Asserted and not merely expected, because the next two lines index into the list.
    ASSERT_GE(made.size(), 2u);
    EXPECT_EQ(made[0], "crossed-swords Attack");
    EXPECT_EQ(made[1], "spyglass Scout");
}

TEST_F(KingdomInputTest, AMarchOperationAimsKingdomInfoAndLeavesTheSetOutButtons) {
    std::vector<world::SetOutButtons> opened;
    world::MapOperationHooks::Get().OpenTroops = [&](const world::SetOutButtons& b) { opened.push_back(b); };
    KingdomElementsDataUnit monster = Element(KingdomObjectType::Monsters);
    monster.customElementName = "Anubis (Level : 3)";
    monster.monsterkingdomsdata.kingdom_view_id = "kv9";
    monster.monsterkingdomsdata.level = 3;
    // Sets the tapped element directly, with no popup in between: the operations read their target
    // from this field.
    input->elementRecentlyTouched = monster;
    input->OpenMonsterAttackScreen();
    // A live reference, not a copy. The monster's values are checked before the later operations
    // run, and the action type at the end is the one JoinRally left.
    const world::KingdomInfo& info = *world::KingdomInfo::instance;
    // The target id is the monster's place on the map, "kv9", and not the element's own id, "e1".
    EXPECT_EQ(info.recentMonsterAttackId, "kv9");
    EXPECT_EQ(info.recentMonsterAttackLevel, 3);
    EXPECT_EQ(info.recentMonsterAttackName, "Anubis (Level : 3)");
    EXPECT_EQ(info.currentAttackTarget, KingdomObjectType::Monsters);

    input->elementRecentlyTouched = Element(KingdomObjectType::ResourceTile);
    input->OpenResourceTileScreen();
    input->JoinRally();
    // Each of the three operations opens the troop screen once, in the order they were called.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].setOutLabel, "Attack");
    EXPECT_EQ(opened[1].setOutLabel, "Grab");
    // Joining a rally excludes the other two ways of setting out, so exactly one flag may be true.
    EXPECT_TRUE(opened[2].joinRally && !opened[2].setOut && !opened[2].rally);
    EXPECT_EQ(info.actionType, world::ActionType::JoinRally);
}

TEST_F(KingdomInputTest, AGatheringTimersWithdrawNamesItsOwnTileNotTheOneTappedLast) {
    std::vector<std::string> sent;
    world::MapOperationHooks::Get().WithdrawResourceTileTroops = [&](const std::string& id) { sent.push_back(id); };
    // Its id is "e1". If the withdrawal took its target from the tapped element, that id would
    // show up in `sent`.
    input->elementRecentlyTouched = Element(KingdomObjectType::ResourceTile);  // another tile, tapped since
    input->WithdrawArmyFromResourceTile("tile-7");
    input->WithdrawArmyFromResourceTile("");
    // Comparing the whole list also proves that the empty id sent nothing.
    EXPECT_EQ(sent, std::vector<std::string>{"tile-7"});
}

// The tap itself: through the map camera onto the ground, with a threshold between a tap and a drag.
class KingdomTapTest : public KingdomInputTest {
protected:
    void SetUp() override {
        KingdomInputTest::SetUp();
        // Taps are refused while map data is still loading. The sleeping handler gets no answers
        // that could set these flags, so they are set here.
        map->isTreesLoaded = map->isElementsLoaded = true;
        engine::Object& ground = engine::CreateObject("Ground");
        ground.SetLayer(KingdomInputUI::kGroundLayer);
        // The box is 1 thick and centred at -0.5, which puts its top face at height 0.
        ground.SetLocalPosition({0.0f, -0.5f, 0.0f});
        ground.AddComponent<engine::BoxCollider>().size = {1000.0f, 1.0f, 1000.0f};
        boom->SetLocalPosition({0.5f, 40.0f, 0.5f});
        engine::Object& lens = boom->AddChild("Lens");
        lens.SetLocalEulerAngles({90.0f, 0.0f, 0.0f});  // straight down on the middle of cell (0, 0)
        auto& camera = lens.AddComponent<engine::Camera>();
        // Makes (540, 960) the middle of the screen, the pixel that looks straight down on cell
        // (0, 0).
        camera.SetScreenSize({1080, 1920});
        input->kingdomCamera = camera;
        cube = &engine::CreateObject("Cube");
        input->gridCube = *cube;
        input->mapView = engine::CreateObject("Map View");
        // Starts hidden, so a popup that shows in a test was opened by the tap.
        popup->kingdomPopUp->SetActive(false);
        Frame();
    }
    static engine::PointerEventData At(glm::vec2 pixel) {
        engine::PointerEventData data;
        data.pixelPosition = pixel;
        return data;
    }
    // Press and release come with no frame between them, so the distance between the two pixels
    // decides the outcome and time has no part in it.
    void Tap(glm::vec2 from, glm::vec2 to) {
        input->OnPointerDownX(At(from));
        input->OnPointerUpX(At(to));
    }
    bool PopupShown() const { return popup->kingdomPopUp->ActiveSelf(); }

    engine::Object* cube = nullptr;
    const glm::vec2 middle{540.0f, 960.0f};
};

TEST_F(KingdomTapTest, AReleaseUnderFivePixelsAwayIsATapAndFiveIsADrag) {
    Tap(middle, middle + glm::vec2(4.9f, 0.0f));
    EXPECT_TRUE(PopupShown());
    EXPECT_TRUE(cube->ActiveSelf());
    EXPECT_EQ(input->touchCoordinates, glm::ivec2(0, 0));

    // Moves of 3 and 4 pixels are exactly 5 apart in a straight line. Neither axis reaches 5
    // alone, so the threshold is on the length, and the limit itself already counts as a drag.
    Tap(middle, middle + glm::vec2(3.0f, 4.0f));
    EXPECT_FALSE(PopupShown()) << "a drag closes the popup";
    EXPECT_FALSE(cube->ActiveSelf());
}

TEST_F(KingdomTapTest, TheCubeHidesAFifthOfASecondAfterTheLastTap) {
    Tap(middle, middle);
    Frame(0.15);
    // 200 pixels to the side is far enough to land in another cell, while press and release on one
    // pixel keep it a tap.
    Tap(middle + glm::vec2(200.0f, 0.0f), middle + glm::vec2(200.0f, 0.0f));
    const glm::ivec2 second = input->touchCoordinates;
    EXPECT_NE(second, glm::ivec2(0, 0));
    EXPECT_EQ(KingdomInputUI::GetCoordinateByPosition(cube->WorldPosition()), second);
    // 0.25 seconds after the first tap but 0.1 after the second: a wait left over from the first
    // would have hidden the cube by now.
    Frame(0.1);
    EXPECT_TRUE(cube->ActiveSelf()) << "the first tap's wait was stopped";
    // Now 0.25 seconds after the second tap, past its 0.2, so the cube goes while the popup stays.
    Frame(0.15);
    EXPECT_FALSE(cube->ActiveSelf());
    EXPECT_TRUE(PopupShown());
}

TEST_F(KingdomTapTest, TheMapTakesNoTapsWhileAWindowIsOut) {
    // The trees flag is still true, so one missing load is enough to refuse the tap.
    map->isElementsLoaded = false;
    Tap(middle, middle);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(input->hasTouched);
}

}  // namespace

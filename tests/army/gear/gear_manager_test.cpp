// The gear: the cabinet's colours, the boost totals, a gear that arrives twice, an equip the server refuses,
// and when a level may be forged.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "army/gear/gear_cabinet.h"
#include "army/gear/gear_forged_element.h"
#include "army/gear/gear_manager.h"
#include "army/gear/gear_specific_element.h"
#include "army/heroes/hero_manager.h"
#include "city/resources/resource_manager.h"
#include "core/frame/game_manager.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/widget_factory.h"
#include "engine/widgets/widget_fixture.h"

namespace {

using army::ForgedGear;
using army::UserForgedGearsData::Datum;

// Helmet and Armor in Attack and Defence; three levels each, attack and defence boosts of 10 x level.
army::HeroGearStats Table() {
    army::HeroGearStats table;
    // The order of the loops fixes the rows: Helmet_Attack, Helmet_Defence, Armor_Attack,
    // Armor_Defence. The forging test relies on row 0 being Helmet_Attack.
    for (const char* type : {"Helmet", "Armor"}) {
        for (const char* category : {"Attack", "Defence"}) {
            army::HeroGearDataUnit row;
            row._id = std::string(type) + "_" + category;
            row.type = type;
            row.category = category;
            row.description = std::string(category) + " " + type;
            for (int level = 1; level <= 3; ++level) {
                army::HeroGearLevelSpecific entry;
                entry.level = level;
                entry.attack_boost = std::string(category) == "Attack" ? 10 * level : 0;
                entry.defence_boost = std::string(category) == "Defence" ? 10 * level : 0;
                // Needs and costs grow with the level: level 2 asks for hero level 4, 200 ore, 100
                // silver and 10 gold.
                entry.required_hero_level = 2 * level;
                entry.ore = std::int64_t{100} * level;
                entry.silver = std::int64_t{50} * level;
                entry.gold = std::int64_t{5} * level;
                row.level_specifics.push_back(entry);
            }
            table.data.push_back(row);
        }
    }
    return table;
}

// A world with the resource, hero and gear managers and a single cabinet slot, for helmets. The
// gear tables are shared by the process, so SetUp fills them anew and no test sees what another
// left there.
class GearTest : public ::testing::Test, protected testing_support::WidgetWorld {
protected:
    void SetUp() override {
        army::HeroGearStats::Shared() = Table();
        army::HeroStatsData::Shared() = {};
        Open();
        engine::Object& home = screen->AddChild("Gear");
        resources = &home.AddComponent<city::ResourceManager>();
        heroes = &home.AddComponent<army::HeroManager>();
        gear = &home.AddComponent<army::GearManager>();
        // The colour's index is the gear level and its red part a tenth of it, so level 3 gives
        // 0.3 and the slot's colour tells which level was chosen. Six entries cover levels 0 to 5.
        for (int level = 0; level <= 5; ++level) gear->levelViceColor.emplace_back(level / 10.0f, 0.0f, 0.0f, 1.0f);
        gear->noGearForgedColor = {0.0f, 0.0f, 1.0f, 1.0f};
        engine::Object& slot = screen->AddChild("Helmet");
        cabinet = &slot.AddComponent<army::GearCabinet>();
        cabinet->type = "Helmet";
        cabinet->cabinetImage = engine::MakeImage(slot, {}, glm::vec4(1.0f), "Slot");
        cabinet->noGearEquipped = slot.AddChild("None");
        gear->cabinet.emplace_back(*cabinet);
        Frame();
    }
    ForgedGear Own(const std::string& id, const std::string& row, int level, int status) {
        Datum gearRecord;
        gearRecord._id = id;
        gearRecord.gear_id = row;
        // The gear's type is the part of the row id before the underscore: "Helmet_Attack" gives
        // "Helmet".
        gearRecord.stat_key = row.substr(0, row.find('_'));
        gearRecord.gear_level = level;
        gearRecord.status = status;
        gear->onGearForged(gearRecord);
        // This is the last gear in the list, which is the one just sent only if its id was new.
        // The returned record is shared with the manager, so a test that changes its status
        // changes what the manager sees.
        return gear->forgedItems.back();
    }
    // Makes the list row of an owned gear with just the two buttons the tests look at. The row
    // holds the manager's own record, not a copy.
    army::GearForgedElement& Row(const ForgedGear& owned) {
        engine::Object& object = screen->AddChild(owned->_id);
        auto& row = object.AddComponent<army::GearForgedElement>();
        row.equipButton = engine::MakeButton(object, "Equip");
        row.unEquipButton = engine::MakeButton(object, "Unequip");
        row.forgedGearData = owned;
        return row;
    }
    glm::vec4 SlotColour() const { return cabinet->cabinetImage->color; }

    city::ResourceManager* resources = nullptr;
    army::HeroManager* heroes = nullptr;
    army::GearManager* gear = nullptr;
    army::GearCabinet* cabinet = nullptr;
};

TEST_F(GearTest, TheCabinetTakesTheWornGearsLevelOrElseTheBestOwned) {
    gear->refreshGear();
    EXPECT_EQ(SlotColour(), gear->noGearForgedColor);
    EXPECT_TRUE(cabinet->noGearEquipped->ActiveSelf());

    const ForgedGear third = Own("g3", "Helmet_Attack", 3, 0);
    Own("g5", "Helmet_Defence", 5, 0);
    Own("a1", "Armor_Attack", 4, 1);  // another slot's gear
    gear->refreshGear();
    // No helmet is worn, so the best owned one counts: 5 out of 3 and 5. The worn armor of level 4
    // has no say in this slot.
    EXPECT_EQ(cabinet->maxLevel, 5);
    EXPECT_TRUE(cabinet->noGearEquipped->ActiveSelf());

    // The status is written straight into the shared record, which tells nobody; the cabinet
    // changes only with the next refreshGear.
    third->status = 1;
    gear->refreshGear();
    // A worn gear goes before a better one that is merely owned, so the level drops from 5 to 3.
    EXPECT_EQ(cabinet->maxLevel, 3);
    EXPECT_EQ(SlotColour(), gear->levelViceColor[3]);
    EXPECT_FALSE(cabinet->noGearEquipped->ActiveSelf());
}

TEST_F(GearTest, TheBoostOfACategorySumsTheWornGearOfEveryTypeInIt) {
    using C = EnumData::GearCategory;
    Own("h", "Helmet_Attack", 2, 1);
    Own("a", "Armor_Attack", 3, 1);
    Own("free", "Armor_Attack", 3, 0);
    Own("d", "Helmet_Defence", 1, 1);
    Own("beyond", "Armor_Defence", 9, 1);  // a level the row has not: adds nothing
    // The worn helmet of level 2 gives 20 and the worn armor of level 3 gives 30. The second armor
    // has status 0 and adds nothing.
    EXPECT_EQ(gear->getTotalBoost(static_cast<int>(C::Attack)).attack_boost, 50);
    EXPECT_EQ(gear->getTotalBoost(static_cast<int>(C::Defence)).defence_boost, 10);
    EXPECT_EQ(gear->getTotalBoost(static_cast<int>(C::Research)).research_boost, 0);
}

TEST_F(GearTest, AGearThatArrivesTwiceIsOwnedOnce) {
    Own("g1", "Helmet_Attack", 1, 0);
    Own("g1", "Helmet_Attack", 1, 0);
    Own("g2", "Helmet_Attack", 1, 0);
    // The id decides what counts as the same gear: g2 has the same row and level as g1 and is
    // still a second gear.
    EXPECT_EQ(gear->forgedItems.size(), 2u);
}

TEST_F(GearTest, EquippingFreesTheOtherGearOfItsTypeOnlyWhenTheServerAgrees) {
    const ForgedGear worn = Own("worn", "Helmet_Attack", 2, 1);
    const ForgedGear other = Own("other", "Helmet_Defence", 1, 0);
    const ForgedGear armour = Own("armour", "Armor_Attack", 1, 1);
    army::GearForgedElement& wornRow = Row(worn);
    army::GearForgedElement& otherRow = Row(other);
    Frame();

    otherRow.equip();
    // The equip leaves its answer handler in responseData. The test plays the server by calling it
    // with the answer's text.
    ASSERT_TRUE(gear->responseData);
    gear->responseData(R"({"success":false,"message":"no"})");
    // Nothing may change before the server agrees, so a refusal leaves both records and the worn
    // gear's Unequip button as they were.
    EXPECT_EQ(worn->status, 1);
    EXPECT_EQ(other->status, 0);
    EXPECT_TRUE(wornRow.unEquipButton->Interactable());

    otherRow.equip();
    gear->responseData(R"({"success":true,"message":""})");
    // The two helmets differ in category, Attack and Defence, yet only one can be worn: the type
    // decides which gear is freed. The armor is of another type and stays on.
    EXPECT_EQ(worn->status, 0);
    EXPECT_EQ(other->status, 1);
    EXPECT_EQ(armour->status, 1);
    EXPECT_TRUE(wornRow.equipButton->Interactable());
    EXPECT_FALSE(otherRow.equipButton->Interactable());
}

TEST_F(GearTest, AnOwnedGearRowLeavesTheRegistrysNoticesWhenItGoes) {
    auto& registry = screen->AddChild("Registry").AddComponent<core::GameManager>();
    Frame();
    // Other components may have registered for notices already, so the test compares with this
    // count and not with zero.
    const std::size_t before = registry.dataNoftify.size();
    army::GearForgedElement& first = Row(Own("g1", "Helmet_Attack", 1, 0));
    Row(Own("g2", "Helmet_Defence", 1, 1));
    Frame();
    ASSERT_EQ(registry.dataNoftify.size(), before + 2);
    engine::Destroy(first.Owner());
    // The object goes when a frame runs, so the count is read only after it.
    Frame();
    EXPECT_EQ(registry.dataNoftify.size(), before + 1);
    // The row still there is told as before.
    registry.onNotifyUpdate(gear->forgedItems.front());
    // The notice is about g1, also a helmet, and the row of g2 answers it by taking its own gear
    // off: status 1 becomes 0. A notice sent to the destroyed row would reach an object that is
    // gone.
    EXPECT_EQ(gear->forgedItems.back()->status, 0);
}

TEST_F(GearTest, ALevelMayBeForgedWithTheHeroLevelAndTheCostsItAsks) {
    engine::Object& object = screen->AddChild("Level");
    auto& entry = object.AddComponent<army::GearSpecificElement>();
    entry.forgeButton = engine::MakeButton(object, "Forge");
    entry.instantForgeButton = engine::MakeButton(object, "Instant");
    entry.lockGearForging = object.AddChild("Lock");
    entry.parentData = army::HeroGearStats::Shared().data[0];
    entry.gearSpecificElement = army::HeroGearStats::Shared().data[0].level_specifics[1];  // hero 4, ore 200, ...
    resources->oreValue = 200;
    resources->silverValue = 100;
    resources->goldValue = 10;

    entry.applyData();  // no hero: no lock, nothing to forge for
    EXPECT_FALSE(entry.lockGearForging->ActiveSelf());
    EXPECT_FALSE(entry.forgeButton->Interactable());
    EXPECT_FALSE(entry.instantForgeButton->Interactable());

    engine::Object& figure = screen->AddChild("hero_aldric");
    auto& hero = figure.AddComponent<army::Hero>();
    hero.data.stats_key = "hero_aldric";
    // The figure in the hero list and the current hero's record carry the same stats_key, which
    // ties the two together.
    heroes->heros = {engine::Handle<army::Hero>(hero)};
    auto record = std::make_shared<army::CharachterData::CurrentHeroData>();
    record->data.herostatdata.stats_key = "hero_aldric";
    record->data.level = 3;
    heroes->setCurrentHero(record);
    entry.applyData();
    // Level 3 is one short of the 4 asked for, so the lock shows and forging is barred although
    // every cost could be paid.
    EXPECT_TRUE(entry.lockGearForging->ActiveSelf());
    EXPECT_FALSE(entry.forgeButton->Interactable());

    struct Case {
        std::int64_t ore;
        std::int64_t gold;
        bool forge;
        bool instant;
    };
    // The hero manager shares this record, so the new level counts without setting the current
    // hero again.
    record->data.level = 4;
    // The first case holds exactly what level 2 costs, which is enough; the second is one ore and
    // one gold short. The lock stays off in both, since it stands for the hero's level and not for
    // the costs.
    for (const Case& c : {Case{200, 10, true, true}, Case{199, 9, false, false}}) {
        resources->oreValue = c.ore;
        resources->goldValue = c.gold;
        entry.applyData();
        EXPECT_FALSE(entry.lockGearForging->ActiveSelf());
        EXPECT_EQ(entry.forgeButton->Interactable(), c.forge) << c.ore;
        EXPECT_EQ(entry.instantForgeButton->Interactable(), c.instant) << c.gold;
    }
}

}  // namespace

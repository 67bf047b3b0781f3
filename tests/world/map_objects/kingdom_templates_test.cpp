// The templates the map's pools copy: one for every pooled kind, each with its components, none with a
// collider (only the ground takes taps), and every copy of a kind drawing the same mesh so that a kind is one
// batch.
#include <gtest/gtest.h>

#include <vector>

#include "engine/json/json_enum_names.h"
#include "engine/physics/collider.h"
#include "world/map_objects/assign_lake_script.h"
#include "world/map_objects/attack_line.h"
#include "world/map_objects/fixed_path_patrol.h"
#include "world/map_objects/grid_cell_unit.h"
#include "world/map_objects/map_objects_fixture.h"
#include "world/map_objects/monster_script.h"
#include "world/map_objects/resource_tile_script.h"

namespace {

using map_objects_test::MapObjectsTest;
using world::KingdomObjectType;

// Builds templates for the pooled kinds and inspects their structure: names, components, renderers
// and materials. Tests that look at a raw template call MakeKingdomTemplate and get it still
// hidden, while those that use its scripts go through Make, which shows it first. Renderers
// gathers the mesh renderers below an object, so that two copies can be compared part by part in
// the same order.
class KingdomTemplatesTest : public MapObjectsTest {
protected:
    static std::vector<engine::MeshRenderer*> Renderers(const engine::Object& object) {
        std::vector<engine::MeshRenderer*> found;
        // Raw templates are inactive, and their renderers must be found all the same, or the
        // comparison of copies would run over empty lists and prove nothing.
        object.GetComponentsInChildren(found, true);
        return found;
    }
};

TEST_F(KingdomTemplatesTest, EveryPooledKindHasAHiddenCopyWithoutACollider) {
    // A kind added to or taken from the pools has to change this number too, so that no kind slips
    // past the checks unnoticed.
    ASSERT_EQ(world::PooledKingdomKinds().size(), 25u);
    for (const KingdomObjectType kind : world::PooledKingdomKinds()) {
        engine::Object& copy = world::MakeKingdomTemplate(kind, *map);
        const std::string name(engine::NameOf(kind));
        EXPECT_EQ(copy.Name(), name);
        EXPECT_FALSE(copy.ActiveSelf()) << name << ": the pool shows it";
        EXPECT_NE(copy.GetComponent<world::GridCellUnit>(), nullptr) << name;
        std::vector<engine::Collider*> colliders;
        copy.GetComponentsInChildren(colliders, true);
        EXPECT_TRUE(colliders.empty()) << name << " would stop taps and refreshes";
        // March lines are left out because they draw with a WorldSprite, which is not a mesh
        // renderer.
        if (kind != KingdomObjectType::AttackLines) EXPECT_FALSE(Renderers(copy).empty()) << name;
    }
}

TEST_F(KingdomTemplatesTest, EachKindCarriesItsComponents) {
    for (const KingdomObjectType kind :
         {KingdomObjectType::Anubis, KingdomObjectType::AngelOfDeath, KingdomObjectType::Minotaur,
          KingdomObjectType::Werewolf, KingdomObjectType::FireMonster}) {
        engine::Object& monster = Make(kind);
        // Stops the test here if the script is missing, before Require asks for it below.
        ASSERT_NE(monster.GetComponentInChildren<world::MonsterScript>(true), nullptr);
        EXPECT_NE(monster.GetComponentInChildren<world::FixedPathPatrol>(true), nullptr);
        monster.Require<world::MonsterScript>().UpdateMonsterUI("3", "Werewolf");
        EXPECT_EQ(monster.Require<world::MonsterScript>().monsterName->Text(), "Werewolf");
    }
    for (const KingdomObjectType kind : {KingdomObjectType::Stone, KingdomObjectType::Silver, KingdomObjectType::Ore,
                                         KingdomObjectType::Wood, KingdomObjectType::Food, KingdomObjectType::Gold}) {
        const auto& tile = Make(kind).Require<world::ResourceTileScript>();
        EXPECT_TRUE(tile.occupancyFlagRed && tile.occupancyFlagBlue && tile.occupancyFlagGreen);
        EXPECT_NE(tile.occupancyFlagRed, tile.occupancyFlagGreen);
    }
    const auto& lake = Make(KingdomObjectType::Lake).Require<world::AssignLakeScript>();
    EXPECT_NE(lake.smallLakeMaterial, lake.largeLakeMaterial);
    // A fresh lake wears the medium material until something assigns another.
    EXPECT_EQ(lake.meshRenderer->material, lake.mediumLakeMaterial);
    const auto& castle = Make(KingdomObjectType::UserCastle).Require<world::CastleScript>();
    // Must stop the test on a wrong count, because the next lines index both entries. Entry 1 is
    // DarkStone, the model that a record with skin 1 shows.
    ASSERT_EQ(castle.castleModels.size(), 2u);
    EXPECT_EQ(castle.castleModels[1].skinName, EnumData::CastleSkins::DarkStone);
    EXPECT_FALSE(castle.castleModels[0].castleIcon.empty());
    EXPECT_NE(Make(KingdomObjectType::AttackLines).GetComponent<world::AttackLine>(), nullptr);
}

TEST_F(KingdomTemplatesTest, CopiesOfAKindShareTheirMeshesSoThatTheyDrawAsInstances) {
    for (const KingdomObjectType kind : world::PooledKingdomKinds()) {
        const auto first = Renderers(world::MakeKingdomTemplate(kind, *map));
        const auto second = Renderers(world::MakeKingdomTemplate(kind, *map));
        // Equal counts are needed before the loop, which uses one index for both lists.
        ASSERT_EQ(first.size(), second.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            // Equal looks are not enough: both copies must point to the same mesh and material,
            // since a separate one for each copy would split the kind into many draws.
            EXPECT_EQ(first[i]->mesh, second[i]->mesh) << engine::NameOf(kind) << " part " << i;
            EXPECT_EQ(first[i]->material, second[i]->material) << engine::NameOf(kind) << " part " << i;
        }
    }
}

TEST_F(KingdomTemplatesTest, AKindWithoutAPoolGivesAnEmptyObject) {
    // Ground is not pooled, yet asking for it still returns an object that bears the kind's name
    // and draws nothing.
    engine::Object& ground = world::MakeKingdomTemplate(KingdomObjectType::Ground, *map);
    EXPECT_TRUE(Renderers(ground).empty());
    EXPECT_EQ(ground.Name(), "Ground");
}

}  // namespace

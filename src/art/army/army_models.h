#pragma once
// The army as the player sees it: the twenty troop and trap kinds and the four heroes, all built from the one set
// of figure parts. A kind's type reads from its shape (a foot soldier with spear or sword and shield, a rider, an
// archer with a bow, a siege engine, a trap) and its tier from its armour and colour (cloth, leather, mail, plate
// with gilt). Every model stands on the origin of its parent and faces +z; a person is about 1.8 m tall, a rider
// or an engine up to 2.6 m.
//
// The returned object is named for the kind and carries one child, "Model", that shows the mesh: turn that one to
// spin the model on the spot. Meshes are built once per kind and pose and shared by every copy, so that all the
// copies of one kind cost one instanced draw.

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace art {

// A troop kind by its catalogue id ("infantry_peasants" ... "traps_knights"). An unknown id logs and shows a
// plain figure in undyed cloth.
engine::Object& BuildTroopModel(engine::Object& parent, std::string_view troopId);
// The twenty ids that have a model of their own: type by type (infantry, cavalry, ranged, siege, traps), and
// within a type tier by tier.
const std::vector<std::string_view>& TroopModelIds();
bool HasTroopModel(std::string_view troopId);

enum class HeroPose : std::uint8_t {
    Standing,
    Running,   // on the way home: mid-stride, or at the gallop for a mounted hero
    Captured,  // kneeling in irons
};

// A hero by its stats key ("hero_aldric", "hero_brenna", "hero_corwin", "hero_dagny"). An unknown key logs and
// shows a plain knight.
engine::Object& BuildHeroModel(engine::Object& parent, std::string_view heroId, HeroPose pose);
const std::vector<std::string_view>& HeroModelIds();
bool HasHeroModel(std::string_view heroId);

}  // namespace art

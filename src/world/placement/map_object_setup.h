#pragma once
// What the placement does to a pooled object once it stands on its cell: a castle shows its owner, a tile its
// level and flag, a monster its labels and walk, a lake its size, a march line its ends and colour. The objects'
// own components do the showing; these calls are the one place the placement reaches them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/base/handle.h"
#include "marches/map_records/march_entries.h"
#include "world/kingdom/kingdom_records.h"

namespace engine {
class Object;
}

namespace world {

class FixedPathPatrol;

enum class LakeSize { Small, Medium, Large };

namespace setup {

void Castle(engine::Object& object, const UserKingdomDetails& owner);
void ResourceTile(engine::Object& object, const std::string& level,
                  const std::vector<marches::ResourceTileAttackingBy>& marches);
void Monster(engine::Object& object, const std::string& level, const std::string& label);
// Gives a monster its walk; the patrol found, or none when the object has none.
engine::Handle<FixedPathPatrol> Patrol(engine::Object& object, const std::vector<glm::vec3>& corners);
// The first point of a monster's walk, when it has one.
std::optional<glm::vec3> PatrolStart(const engine::Object& object);
void Lake(engine::Object& object, LakeSize size);

// A march line: red (0) or cyan (1), from `start` to `end`; it is marked wanted in this pass.
void SetLine(engine::Object& line, std::int32_t colour, glm::vec3 start, glm::vec3 end);
bool LineJoins(const engine::Object& line, glm::vec3 a, glm::vec3 b);
bool LineMarked(const engine::Object& line);
void MarkLine(engine::Object& line, bool wanted);

}  // namespace setup
}  // namespace world

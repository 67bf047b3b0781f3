/*
 * Each call finds the component it needs on a pooled object and passes the placement's values to
 * it, keeping no state of its own. A missing component is tolerated: the call does nothing or
 * returns an empty result, and only SetLine logs it. For march lines, the component's end points
 * and isActive mark are what LineJoins and LineMarked read back, so DrawAttackLine can reuse a
 * line instead of taking another.
 */
#include "world/placement/map_object_setup.h"

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "world/map_objects/assign_lake_script.h"
#include "world/map_objects/attack_line.h"
#include "world/map_objects/castle_script.h"
#include "world/map_objects/fixed_path_patrol.h"
#include "world/map_objects/monster_script.h"
#include "world/map_objects/resource_tile_script.h"

namespace world::setup {
namespace {

constexpr float kSamePoint = 0.00001f;

bool Same(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < kSamePoint; }

// The component on the object or under it, hidden parts too.
template <class T>
T* Find(const engine::Object& object) {
    if (T* own = object.GetComponent<T>()) return own;
    return object.GetComponentInChildren<T>(true);
}

}  // namespace

void Castle(engine::Object& object, const UserKingdomDetails& owner) {
    if (CastleScript* castle = Find<CastleScript>(object)) castle->UpdateCastleUI(owner);
}

void ResourceTile(engine::Object& object, const std::string& level,
                  const std::vector<marches::ResourceTileAttackingBy>& marches) {
    ResourceTileScript* tile = Find<ResourceTileScript>(object);
    if (tile == nullptr) return;
    tile->UpdateResourceTileUI(level);
    tile->setFlag(marches);
}

void Monster(engine::Object& object, const std::string& level, const std::string& label) {
    if (MonsterScript* monster = Find<MonsterScript>(object)) monster->UpdateMonsterUI(level, label);
}

// An object without a patrol cannot walk, so it is put on the first corner and an empty handle is
// returned. The empty check is needed because front() on an empty vector is undefined.
engine::Handle<FixedPathPatrol> Patrol(engine::Object& object, const std::vector<glm::vec3>& corners) {
    FixedPathPatrol* patrol = Find<FixedPathPatrol>(object);
    if (patrol == nullptr) {
        if (!corners.empty()) object.SetWorldPosition(corners.front());
        return {};
    }
    patrol->AddPositions(corners);
    return *patrol;
}

// Empty both when there is no patrol and when the patrol has no points yet, so the caller must
// test the result.
std::optional<glm::vec3> PatrolStart(const engine::Object& object) {
    const FixedPathPatrol* patrol = Find<FixedPathPatrol>(object);
    if (patrol == nullptr || patrol->wayPoints.empty()) return std::nullopt;
    return patrol->wayPoints.front();
}

void Lake(engine::Object& object, LakeSize size) {
    AssignLakeScript* lake = Find<AssignLakeScript>(object);
    // Either the script or the renderer it refers to may be absent; both cases end in the same
    // early return.
    engine::MeshRenderer* renderer = lake != nullptr ? lake->meshRenderer.TryGet() : nullptr;
    if (renderer == nullptr) return;
    renderer->material = size == LakeSize::Small   ? lake->smallLakeMaterial
                         : size == LakeSize::Large ? lake->largeLakeMaterial
                                                   : lake->mediumLakeMaterial;
}

void SetLine(engine::Object& line, std::int32_t colour, glm::vec3 start, glm::vec3 end) {
    AttackLine* attack = Find<AttackLine>(line);
    if (attack == nullptr) {
        engine::LogError("a march line without its line: {}", line.Name());
        return;
    }
    // Only 1 selects the second colour; any other number falls to red.
    attack->SetLine(colour == 1 ? AttackLineColor::Blue : AttackLineColor::Red, start, end);
}

bool LineJoins(const engine::Object& line, glm::vec3 a, glm::vec3 b) {
    const AttackLine* attack = Find<AttackLine>(line);
    if (attack == nullptr) return false;
    // Both orders count as a match, because a march coming home has its start and end swapped.
    return (Same(attack->startPoint, a) && Same(attack->endPoint, b)) ||
           (Same(attack->startPoint, b) && Same(attack->endPoint, a));
}

bool LineMarked(const engine::Object& line) {
    const AttackLine* attack = Find<AttackLine>(line);
    return attack != nullptr && attack->isActive;
}

void MarkLine(engine::Object& line, bool wanted) {
    if (AttackLine* attack = Find<AttackLine>(line)) attack->isActive = wanted;
}

}  // namespace world::setup

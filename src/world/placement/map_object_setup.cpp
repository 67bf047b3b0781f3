#include "world/placement/map_object_setup.h"

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace world::setup {
namespace {

constexpr float kSamePoint = 0.00001f;

bool Same(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < kSamePoint; }

// A line's ends and whether this pass wants it, until the line's own component carries them.
class LineEnds final : public engine::Component {
public:
    glm::vec3 startPoint{0.0f}, endPoint{0.0f};
    bool isActive = false;
};

LineEnds& EndsOf(engine::Object& line) {
    if (auto* ends = line.GetComponent<LineEnds>()) return *ends;
    return line.AddComponent<LineEnds>();
}

}  // namespace

void Castle(engine::Object& object, const UserKingdomDetails& owner) {
    (void)object;
    (void)owner;
}

void ResourceTile(engine::Object& object, const std::string& level,
                  const std::vector<marches::ResourceTileAttackingBy>& marches) {
    (void)object;
    (void)level;
    (void)marches;
}

void Monster(engine::Object& object, const std::string& level, const std::string& label) {
    (void)object;
    (void)level;
    (void)label;
}

engine::Handle<FixedPathPatrol> Patrol(engine::Object& object, const std::vector<glm::vec3>& corners) {
    if (!corners.empty()) object.SetWorldPosition(corners.front());
    return {};
}

std::optional<glm::vec3> PatrolStart(const engine::Object& object) {
    (void)object;
    return std::nullopt;
}

void Lake(engine::Object& object, LakeSize size) {
    (void)object;
    (void)size;
}

void SetLine(engine::Object& line, std::int32_t colour, glm::vec3 start, glm::vec3 end) {
    (void)colour;
    LineEnds& ends = EndsOf(line);
    ends.startPoint = start;
    ends.endPoint = end;
    ends.isActive = true;
    line.SetActive(true);
}

bool LineJoins(const engine::Object& line, glm::vec3 a, glm::vec3 b) {
    const auto* ends = line.GetComponent<LineEnds>();
    if (ends == nullptr) return false;
    return (Same(ends->startPoint, a) && Same(ends->endPoint, b)) ||
           (Same(ends->startPoint, b) && Same(ends->endPoint, a));
}

bool LineMarked(const engine::Object& line) {
    const auto* ends = line.GetComponent<LineEnds>();
    return ends != nullptr && ends->isActive;
}

void MarkLine(engine::Object& line, bool wanted) { EndsOf(line).isActive = wanted; }

}  // namespace world::setup

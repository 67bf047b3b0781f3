#include "marches/march_lines/march_line_templates.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "art/icons/icons.h"
#include "art/marches/march_models.h"
#include "engine/json/json_enum_names.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/world_sprite.h"
#include "engine/scene/object.h"
#include "marches/march_lines/attack_scout_notification_unit.h"

namespace marches {
namespace {

using EnumData::TroopAttackPool;

// The line object's x-y plane lies on the ground, its +x towards the start and its +z down: the figures, shaped
// standing up along +y and facing +z, are turned to stand up (+y to -z) and face the way the march goes (-x).
glm::quat Standing() { return glm::quat_cast(glm::mat3(glm::vec3(0, 1, 0), glm::vec3(0, 0, -1), glm::vec3(-1, 0, 0))); }

art::MarchFigure FigureOf(TroopAttackPool kind) {
    switch (kind) {
        case TroopAttackPool::SingleTroopMarch:
            return art::MarchFigure::SingleTroop;
        case TroopAttackPool::ScoutingCrow:
            return art::MarchFigure::Crow;
        default:
            return art::MarchFigure::Battalion;
    }
}

engine::Object& Anchor(engine::Object& parent, const std::string& name, glm::vec3 at) {
    engine::Object& anchor = parent.AddChild(name);
    anchor.SetLocalPosition(at);
    return anchor;
}

}  // namespace

engine::Object& BuildMarchLine(engine::Object& parent, TroopAttackPool kind) {
    engine::Object& root = parent.AddChild(std::string(engine::NameOf(kind)));
    auto& marker = root.AddComponent<AttackScoutNotificationUnit>();

    // The strip lies in its own x-z plane; a quarter turn about x lays it in the line's x-y plane, on the ground.
    engine::Object& strip = root.AddChild("Strip");
    strip.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    auto& sprite = strip.AddComponent<engine::WorldSprite>();
    sprite.faceCamera = false;
    sprite.size = {1.0f, 0.3f};
    // The picture runs from the end back to the start, so its arrows, pointing to its left, point the way it goes.
    sprite.sprite = art::Icons::Shared().Get("arrow-left", art::IconLook::White);
    sprite.tileLength = kMarchChevronSpacing;
    marker.baap = sprite;

    engine::Object& armies = root.AddChild("Armies");
    armies.SetLocalRotation(Standing());
    armies.SetLocalScale(glm::vec3(kMarchFigureScale));
    marker.armies = armies;
    engine::Object& army = art::ShowMarchFigure(armies, FigureOf(kind), "Army");
    // The crow is a bird among men: drawn larger than life, so that it reads at the map's scale.
    if (kind == TroopAttackPool::ScoutingCrow) army.SetLocalScale(glm::vec3(kCrowScale));
    army.Require<engine::MeshRenderer>().castShadows = kind != TroopAttackPool::ScoutingCrow;
    marker.armiesgo = army;
    // The moving side's hero runs at the front beside the army; a captive kneels by the wagon behind it.
    marker.attacker = Anchor(armies, "Attacker", {1.4f, 0.0f, 1.6f});
    marker.defender = Anchor(armies, "Defender", {-1.3f, 0.0f, -2.6f});
    engine::Object& wagon = art::ShowMarchFigure(armies, art::MarchFigure::Prison, "Prison");
    wagon.SetLocalPosition({0.0f, 0.0f, -2.6f});
    wagon.SetActive(false);
    marker.prison = wagon;
    return root;
}

}  // namespace marches

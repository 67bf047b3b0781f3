/*
 * Writes a monster's level and name; without a label canvas neither label exists, so each is
 * tested.
 */
#include "world/map_objects/monster_script.h"

#include "engine/widgets/label.h"

namespace world {

void MonsterScript::UpdateMonsterUI(std::string_view level, std::string_view name) {
    if (engine::Label* label = monsterLevel.TryGet()) label->SetText(level);
    if (engine::Label* label = monsterName.TryGet()) label->SetText(name);
}

}  // namespace world

#pragma once
// The holder of the game's tuning assets: the touch and scroll values, the buildings' art list and the quests'
// data, each loaded on first use from the assets packed with the game and kept. When made it switches the
// developer log off, unless the settings keep it on for developers; faults reach stderr either way.

#include <any>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/settings/game_variable_data.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace core {

class ClassReferencesData final : public engine::Component {
public:
    static inline engine::Handle<ClassReferencesData> instance;
    // The packed tuning assets by name ("GameVariableData", "BuildingsListData", "QuestsData").
    static std::map<std::string, std::function<std::any()>, std::less<>>& PackedAssets();

    void Awake() override;

    // Null when no asset of that name and kind is packed.
    const GameVariableData* gameVariableData();
    const std::any& buildingsListData();
    const std::any& questsData();

private:
    const std::any& Load(const char* name, std::optional<std::any>& kept);
    std::optional<std::any> gameVariables_;
    std::optional<std::any> buildingsList_;
    std::optional<std::any> quests_;
};

}  // namespace core

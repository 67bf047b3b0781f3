/*
 * Looks tuning assets up by name in a shared table of maker functions and keeps each result in
 * this component. The getters all go through Load, so an asset must be in the table before its
 * getter is first called.
 */
#include "core/settings/class_references_data.h"

#include "core/frame/device_services.h"
#include "engine/base/log.h"

namespace core {

std::map<std::string, std::function<std::any()>, std::less<>>& ClassReferencesData::PackedAssets() {
    static std::map<std::string, std::function<std::any()>, std::less<>> assets;
    return assets;
}

void ClassReferencesData::Awake() {
    instance = engine::Handle<ClassReferencesData>(*this);
    if (!DeviceServices::Get().developerLog) engine::SetDebugLogEnabled(false);
}

const std::any& ClassReferencesData::Load(const char* name, std::optional<std::any>& kept) {
    if (!kept) {
        const auto& assets = PackedAssets();
        auto found = assets.find(name);
        // A missing name or an empty maker is kept as an empty any, so the failed lookup is not
        // repeated.
        kept = found != assets.end() && found->second ? found->second() : std::any();
    }
    return *kept;
}

const GameVariableData* ClassReferencesData::gameVariableData() {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The result
    // points into `gameVariables_` and must not outlive this component.
    return std::any_cast<GameVariableData>(&Load("GameVariableData", gameVariables_));
}

const std::any& ClassReferencesData::buildingsListData() { return Load("BuildingsListData", buildingsList_); }
const std::any& ClassReferencesData::questsData() { return Load("QuestsData", quests_); }

}  // namespace core

/*
 * Decides which static tables must be fetched again, and fetches or reads them one at a time. The
 * version answer is compared with the stored version list and becomes one update flag per table in
 * the loading manager, which is then told to go on. A download passes through the table's own
 * parser before it reaches the local file and sets the done flag. A table's position in Tables()
 * is also its position in `doneFlags` and `updateFlags`, so the order of the tables must not
 * change during a run.
 */
#include "core/data/game_statics_manager.h"

#include "core/data/json_saver.h"
#include "core/frame/api_const.h"
#include "core/loading/loading_manager.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace core {
namespace {

engine::Handle<GameStaticsManager>& Kept() {
    static engine::Handle<GameStaticsManager> manager;
    return manager;
}

// The file of a table in the version list, by name.
const UpdatedVersionStatsDataUnit* FindByName(const std::vector<UpdatedVersionStatsDataUnit>& list,
                                              std::string_view fileName) {
    for (const auto& unit : list) {
        if (unit.filename == fileName) return &unit;
    }
    return nullptr;
}

}  // namespace

GameStaticsManager& GameStaticsManager::Instance() {
    // The handle is empty before the first call and once the manager is gone; in both cases a new
    // manager is made on a root of the kept scene and remembered.
    if (GameStaticsManager* manager = Kept().TryGet()) return *manager;
    engine::Object& object = engine::GetWorld().KeptScene().CreateRoot("GameStaticsManager");
    GameStaticsManager& manager = object.AddComponent<GameStaticsManager>();
    Kept() = engine::Handle<GameStaticsManager>(manager);
    return manager;
}

std::vector<StaticTable>& GameStaticsManager::Tables() {
    static std::vector<StaticTable> tables;
    return tables;
}

StaticTable* GameStaticsManager::TableOf(EnumData::DataSavers key) {
    for (StaticTable& table : Tables()) {
        if (table.key == key) return &table;
    }
    return nullptr;
}

void GameStaticsManager::onInit() {
    doneFlags.assign(Tables().size(), false);
    oldVersionStatsData = {};
    newVersionStatsData = {};
}

void GameStaticsManager::GetVersionUpdate(std::shared_ptr<IResponse<std::string>> callback) {
    // Cleared before the request leaves, so that a flag left from an earlier request can't pass
    // for this answer.
    getsetVersionUpdateVersionUpdate = false;
    DashboardManager::instance().GetDownloadAssets(
        APIConst::GET_VERSION_UPDATE_API(), std::move(callback),
        engine::BindTo(*this, [this](const std::string&) { getsetVersionUpdateVersionUpdate = true; }));
}

// False for a key without a table and while no server list is held. Example: if the stored list
// has a file at version 5 and the server has it at 6, 5 < 6 gives true; with 6 on both sides the
// loop runs out, and as the stored list names the file the result is false.
bool GameStaticsManager::IsVersionUpdated(EnumData::DataSavers dataSavers) const {
    const StaticTable* table = TableOf(dataSavers);
    if (table == nullptr || !newVersionStatsData.data) return false;
    // A stored list without its entries is an empty one: it can vouch for no file.
    static const std::vector<UpdatedVersionStatsDataUnit> kNone;
    const auto& stored = oldVersionStatsData.data ? *oldVersionStatsData.data : kNone;
    const auto& server = *newVersionStatsData.data;
    bool storedListsIt = false;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (stored[i].filename != table->fileName) continue;
        storedListsIt = true;
        // Paired by position, as the server keeps its order; by name when that position holds another file.
        const UpdatedVersionStatsDataUnit* fresh = i < server.size() && server[i].filename == table->fileName
                                                       ? &server[i]
                                                       : FindByName(server, table->fileName);
        if (fresh == nullptr) continue;  // a file the server does not list stays current
        if (stored[i].version < fresh->version) return true;
    }
    // A file that the server lists and the stored list does not: its stored copy can't be known current.
    return !storedListsIt && FindByName(server, table->fileName) != nullptr;
}

// The parser has the last word: text that it refuses gives the same false as a missing file.
bool GameStaticsManager::GetFromLocalData(const StaticTable& table) {
    const std::string text = JSONSaver::ReadDataFromSpecificFile(table.key);
    if (text.empty()) return false;
    if (!table.parse || !table.parse(text)) {
        engine::LogWarning("static data: the stored {} is not such a table; it counts as absent", table.fileName);
        return false;
    }
    return true;
}

void GameStaticsManager::GetStatsDataFromMainServer(std::size_t index) {
    if (index >= Tables().size()) return;
    // Resizing keeps the flags of the other tables and adds false ones for tables registered since
    // the flags were last sized. Without it the next line could write past the end.
    doneFlags.resize(Tables().size(), false);
    doneFlags[index] = false;
    const StaticTable& table = Tables()[index];
    DashboardManager::instance().GetDownloadAssets(
        APIConst::OnStats(table.fileName), nullptr, engine::BindTo(*this, [this, index](const std::string& text) {
            // Looked up again by index, because the answer comes later and a reference into the
            // vector would dangle if a table had been added meanwhile.
            const StaticTable& arrived = Tables()[index];
            if (!arrived.parse || !arrived.parse(text)) {
                // Not such a table: nothing is stored, and the download counts as failed.
                engine::LogError("static data: {} did not hold its table", arrived.fileName);
                if (auto* pipeline = DashboardManager::existing()) pipeline->ShowDownloadFailed();
                return;
            }
            JSONSaver::WriteDataToSpecificFile(text, arrived.key);
            doneFlags[index] = true;
        }));
}

void GameStaticsManager::UpdateStatsVersion::onResponse(const std::string& argo) {
    GameStaticsManager* manager = instance.TryGet();
    LoadingManager* loading = LoadingManager::instance.TryGet();
    // Without both the manager and the loading manager there is nowhere to put the decision, so
    // the answer is dropped.
    if (manager == nullptr || loading == nullptr) return;
    UpdatedVersionStatsData fresh;
    if (!engine::ReadJson(argo, fresh)) {
        engine::LogError("static data: the version list is not JSON");
        if (auto* pipeline = DashboardManager::existing()) pipeline->ShowDownloadFailed();
        return;
    }
    manager->versionStringCacheData = argo;
    const std::vector<StaticTable>& tables = Tables();
    loading->updateFlags.assign(tables.size(), false);
    const std::string stored = JSONSaver::ReadDataFromSpecificFile(EnumData::DataSavers::versionUpdate);
    UpdatedVersionStatsData old;
    const bool storedReadable = !stored.empty() && static_cast<bool>(engine::ReadJson(stored, old));
    if (!storedReadable) {
        // No list, or one that can't be read: no stored copy can be known current.
        if (!stored.empty()) engine::LogWarning("static data: the stored version list can't be read; all tables come");
        loading->updateFlags.assign(tables.size(), true);
    } else {
        manager->oldVersionStatsData = std::move(old);
        manager->newVersionStatsData = std::move(fresh);
        for (std::size_t i = 0; i < tables.size(); ++i) {
            // A file that can't be decoded also reads as empty, so it counts as absent here. An
            // absent table is fetched whatever the version lists say, even when both name the same
            // version.
            const bool absent = JSONSaver::ReadDataFromSpecificFile(tables[i].key).empty();
            loading->updateFlags[i] = absent || manager->IsVersionUpdated(tables[i].key);
        }
    }
    // By now `updateFlags` has one entry per table on either path.
    loading->Downloader();
}

}  // namespace core

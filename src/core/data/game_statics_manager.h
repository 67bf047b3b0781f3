#pragma once
// The nine static tables for the whole run: the version list, one download and one local read per table. It is
// made on first use and kept across every scene load, so a reload reads into the same tables.
//
// The tables' rows are given by the features that own them (`Register`), in download order.

#include <memory>
#include <string>
#include <vector>

#include "core/data/static_table.h"
#include "core/data/updated_version_stats_data.h"
#include "core/frame/base_manager.h"
#include "core/frame/callbacks.h"

namespace core {

class GameStaticsManager final : public BaseManager<GameStaticsManager> {
public:
    // The one manager of the run; made on first use on an object named "GameStaticsManager", kept across loads.
    static GameStaticsManager& Instance();

    // The tables in download order: gear, building, research, hero, quests, VIP, shop, troops, packages.
    static std::vector<StaticTable>& Tables();
    static StaticTable* TableOf(EnumData::DataSavers key);

    // One done flag per table, by position in Tables(): cleared when its download leaves, set once the text has
    // been read and written to its file.
    std::vector<bool> doneFlags;
    bool getsetVersionUpdateVersionUpdate = false;
    UpdatedVersionStatsData oldVersionStatsData;
    UpdatedVersionStatsData newVersionStatsData;
    std::string versionStringCacheData;

    void onInit() override;

    void GetVersionUpdate(std::shared_ptr<IResponse<std::string>> callback);
    // Whether the server's version of the file is newer than the stored one. A file that the server lists and the
    // stored list lacks is newer; one that the server does not list stays current.
    bool IsVersionUpdated(EnumData::DataSavers dataSavers) const;
    // Reads the stored file into its table at once; false when there is none or it is not such a table.
    bool GetFromLocalData(const StaticTable& table);
    // Fetches the table's file; its text then goes into the table and its file, and its flag is set.
    void GetStatsDataFromMainServer(std::size_t table);
    bool Done(std::size_t table) const { return table < doneFlags.size() && doneFlags[table]; }

    // The version decision, once the version answer is in.
    class UpdateStatsVersion final : public IResponse<std::string> {
    public:
        explicit UpdateStatsVersion(GameStaticsManager& manager) : instance(manager) {}
        void onResponse(const std::string& argo) override;
        engine::Handle<GameStaticsManager> instance;
    };
};

}  // namespace core

// The static tables: which stored copies are outdated, and the order in which the loading phase reads the current
// ones and fetches the others.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/data/game_statics_manager.h"
#include "core/data/json_saver.h"
#include "core/loading/loading_manager.h"
#include "core/support/pipeline_fixture.h"
#include "engine/json/json_fields.h"
#include "engine/json/json_io.h"

namespace {

using EnumData::DataSavers;

struct RawTable {
    std::vector<engine::RawJson> data;
};
VH_JSON_FIELDS(RawTable, data)

struct File {
    DataSavers key;
    const char* name;
};
// The download order.
constexpr File kFiles[] = {
    {DataSavers::gearstat, "gearstat.json"},           {DataSavers::buildingstats, "buildingstats.json"},
    {DataSavers::researchstats, "researchstats.json"}, {DataSavers::herostat, "herostat.json"},
    {DataSavers::queststats, "queststats.json"},       {DataSavers::vipstats, "vipstats.json"},
    {DataSavers::shopitemstats, "shopitemstats.json"}, {DataSavers::troopstat, "troopstat.json"},
    {DataSavers::shoppackage, "shoppackage.json"},
};

using Versions = std::vector<std::pair<std::string, int>>;

// A version list as the server answers it, in its own order (not the download order).
std::string VersionList(const Versions& files) {
    std::string list;
    for (const auto& [name, version] : files) {
        if (!list.empty()) list += ",";
        list += R"({"filename":")" + name + R"(","version":)" + std::to_string(version) + "}";
    }
    return R"({"success":true,"data":[)" + list + "]}";
}

// Every file at one version, the server's order being the reverse of the download order.
Versions AllAt(int version, const std::vector<std::pair<std::string, int>>& raised = {}) {
    Versions files;
    for (auto it = std::rbegin(kFiles); it != std::rend(kFiles); ++it) {
        int v = version;
        for (const auto& [name, to] : raised) {
            if (name == it->name) v = to;
        }
        files.emplace_back(it->name, v);
    }
    return files;
}

class StaticTablesTest : public core_test::PipelineTest {
protected:
    StaticTablesTest() {
        auto& tables = core::GameStaticsManager::Tables();
        tables.clear();
        for (const File& file : kFiles) {
            core::StaticTable table{file.key, file.name, "Downloading", "", "", "", "", "", "", file.name, {}};
            table.parse = [this, name = std::string(file.name)](std::string_view text) {
                RawTable rows;
                if (!engine::ReadJson(text, rows)) return false;
                parsed.push_back(name);
                return true;
            };
            tables.push_back(std::move(table));
        }
    }
    ~StaticTablesTest() override { core::GameStaticsManager::Tables().clear(); }

    core::GameStaticsManager& Statics() { return core::GameStaticsManager::Instance(); }

    std::vector<std::string> parsed;  // every table read into memory, in order
};

// The stored list against the server's: paired by position, by name where that position holds another file.
TEST_F(StaticTablesTest, AFileIsOutdatedWhenTheServerHasANewerVersion) {
    struct Case {
        const char* what;
        std::string stored;
        std::string server;
        DataSavers key;
        bool outdated;
    };
    const std::string gear1 = VersionList({{"gearstat.json", 1}});
    const Case cases[] = {
        {"newer", gear1, VersionList({{"gearstat.json", 2}}), DataSavers::gearstat, true},
        {"the same", gear1, gear1, DataSavers::gearstat, false},
        {"older", VersionList({{"gearstat.json", 3}}), gear1, DataSavers::gearstat, false},
        // The server's first entry is another file: the gear entry is found by its name.
        {"moved, same", VersionList({{"gearstat.json", 1}, {"herostat.json", 1}}),
         VersionList({{"herostat.json", 2}, {"gearstat.json", 1}}), DataSavers::gearstat, false},
        {"moved, newer", VersionList({{"gearstat.json", 1}, {"herostat.json", 1}}),
         VersionList({{"herostat.json", 2}, {"gearstat.json", 1}}), DataSavers::herostat, true},
        {"the server no longer lists it", gear1, VersionList({{"herostat.json", 5}}), DataSavers::gearstat, false},
        {"the stored list lacks it", VersionList({{"herostat.json", 1}}), gear1, DataSavers::gearstat, true},
        {"the stored list is empty", VersionList({}), gear1, DataSavers::gearstat, true},
        {"the stored text has no list", R"({"success":true})", gear1, DataSavers::gearstat, true},
        {"the server's list is empty", gear1, VersionList({}), DataSavers::gearstat, false},
        {"the server's answer has no list", gear1, R"({"success":true})", DataSavers::gearstat, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Statics().oldVersionStatsData = core::UpdatedVersionStatsData::parse(c.stored);
        Statics().newVersionStatsData = core::UpdatedVersionStatsData::parse(c.server);
        EXPECT_EQ(Statics().IsVersionUpdated(c.key), c.outdated);
    }
}

// The whole phase against the test peer: the current tables are read from their files first, then the outdated
// ones come one after another in download order, and only then is the new version list saved.
TEST_F(StaticTablesTest, TheLoadingPhaseReadsTheCurrentTablesThenFetchesTheRestInOrder) {
    struct Case {
        const char* what;
        std::string stored;                // the stored version list; empty: none
        std::vector<DataSavers> absent;    // tables without a local copy
        std::string server;                // the version answer
        std::vector<std::string> fetched;  // in order
    };
    const std::string current = VersionList(AllAt(1));
    std::vector<std::string> all;
    for (const File& file : kFiles) all.emplace_back(file.name);
    std::vector<DataSavers> none;
    std::vector<DataSavers> allKeys;
    for (const File& file : kFiles) allKeys.push_back(file.key);
    Versions withoutVip = AllAt(1);
    std::erase_if(withoutVip, [](const auto& entry) { return entry.first == "vipstats.json"; });

    const Case cases[] = {
        {"first start", "", allKeys, current, all},
        {"all current", current, none, current, {}},
        {"troops and quests raised",
         current,
         none,
         VersionList(AllAt(1, {{"troopstat.json", 2}, {"queststats.json", 2}})),
         {"queststats.json", "troopstat.json"}},
        {"a table deleted from the device", current, {DataSavers::herostat}, current, {"herostat.json"}},
        {"the stored list lacks a table", VersionList(withoutVip), none, current, {"vipstats.json"}},
        {"the stored list can't be read", "not a list", none, current, all},
        {"the server lists nothing", current, none, VersionList({}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        parsed.clear();
        if (c.stored.empty()) {
            core::JSONSaver::DeleteSpacificFile(DataSavers::versionUpdate);
        } else {
            core::JSONSaver::WriteDataToSpecificFile(c.stored, DataSavers::versionUpdate);
        }
        for (const File& file : kFiles) {
            if (std::ranges::find(c.absent, file.key) != c.absent.end()) {
                core::JSONSaver::DeleteSpacificFile(file.key);
            } else {
                core::JSONSaver::WriteDataToSpecificFile(R"({"data":[]})", file.key);
            }
        }
        // A space more than the stored text, so that the saved list shows the phase has ended.
        const std::string answer = c.server + " ";
        StringConstants::PRODUCTION_BASE_URL = engine::WithQuery(peer->Http("/answer"), {{"body", answer}, {"to", ""}});
        StringConstants::PRODUCTION_STAT_URL =
            engine::WithQuery(peer->Http("/answer"), {{"body", R"({"data":[{"row":1}]})"}, {"file", ""}});

        engine::Object& scene = loop.engine.GetWorld().ActiveScene().CreateRoot("Loading");
        scene.AddComponent<core::LoadingManager>();
        ASSERT_TRUE(loop.RunUntil([&] {
            return core::JSONSaver::ReadDataFromSpecificFile(DataSavers::versionUpdate) == answer &&
                   loop.hub.InFlight() == 0;
        }));
        EXPECT_FALSE(popups->InfoShown());

        std::vector<std::string> expected;
        for (const std::string& name : all) {
            if (std::ranges::find(c.fetched, name) == c.fetched.end()) expected.push_back(name);
        }
        expected.insert(expected.end(), c.fetched.begin(), c.fetched.end());
        EXPECT_EQ(parsed, expected);
        for (const File& file : kFiles) {
            const bool came = std::ranges::find(c.fetched, file.name) != c.fetched.end();
            EXPECT_EQ(core::JSONSaver::ReadDataFromSpecificFile(file.key),
                      came ? R"({"data":[{"row":1}]})" : R"({"data":[]})")
                << file.name;
        }
        engine::Destroy(scene);
        loop.Frame();
    }
}

}  // namespace

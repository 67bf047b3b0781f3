// A static table of about 2 MB into records, beside Node's JSON.parse of the same text in the same run.
// The budget: at most 1.25 times as long as JSON.parse.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/json/json_io.h"

// POSIX leaves this declaration to the program; it passes the bench's own environment on to Node.
extern char** environ;

namespace {

struct BenchCost {
    std::string resource;
    std::int64_t amount = 0;
};
VH_JSON_FIELDS(BenchCost, resource, amount)

struct BenchRequirement {
    std::string building;
    std::int32_t level = 0;
};
VH_JSON_FIELDS(BenchRequirement, building, level)

struct BenchLevel {
    std::int32_t level = 0;
    std::int64_t buildTime = 0;
    std::int64_t power = 0;
    std::int64_t xp = 0;
    double bonus = 0.0;
    std::vector<BenchCost> costs;
    std::vector<BenchRequirement> requirements;
    std::vector<std::string> unlocks;
};
// A field in parentheses pairs a member with its JSON key where the two differ: buildTime travels
// as build_time.
VH_JSON_FIELDS(BenchLevel, level, (buildTime, "build_time"), power, xp, bonus, costs, requirements, unlocks)

struct BenchBuilding {
    std::string id;
    std::string name;
    std::string buildingId;
    std::string description;
    bool upgradable = false;
    std::int32_t maxLevel = 0;
    std::vector<BenchLevel> levels;
};
VH_JSON_FIELDS(BenchBuilding, (id, "_id"), name, (buildingId, "building_id"), description, upgradable,
               (maxLevel, "max_level"), levels)

struct BenchTable {
    bool success = false;
    std::string message;
    std::vector<BenchBuilding> data;
};
VH_JSON_FIELDS(BenchTable, success, message, data)

std::string MakeTable(std::size_t targetBytes) {
    // The lengths of these two lists, 14 and 6, are repeated as divisors below; shortening a list
    // without its divisor would read past the end.
    const char* names[] = {"Farm",     "Lumber Mill", "Quarry",     "Iron Mine", "Barracks", "Stable", "Archery Range",
                           "Hospital", "Embassy",     "Watchtower", "Treasury",  "Academy",  "Forge",  "Storehouse"};
    const char* resources[] = {"food", "wood", "stone", "ore", "silver", "gold"};
    // The fixed seed gives the same numbers on each run, so timings are taken over the same text.
    std::mt19937 random(7);
    BenchTable table{true, "", {}};
    std::string text;
    // The size tested is that of the text last written, and writing happens only at b = 0, 8, 16
    // and so on, which spares the set-up from rewriting the growing table for each building. The
    // table therefore ends on such a b: if the write at b = 16 reaches the target, it holds 17
    // buildings.
    for (int b = 0; text.size() < targetBytes; ++b) {
        BenchBuilding building;
        building.id = fmt::format("64f1c2a9{:016x}", random());
        // The number goes up after each round of names: b = 0 is "Farm 1", b = 15 is "Lumber Mill
        // 2".
        building.name = fmt::format("{} {}", names[b % 14], b / 14 + 1);
        building.buildingId = fmt::format("building_{}", b);
        building.description =
            fmt::format("Raises the {} of the city; each level adds to the keep's power.", resources[b % 6]);
        building.upgradable = true;
        building.maxLevel = 30;
        for (int l = 1; l <= 30; ++l) {
            BenchLevel level{l,
                             60ll * l * l,
                             120ll * l + static_cast<std::int64_t>(random() % 50),
                             40ll * l,
                             0.5 + l * 0.025,
                             {},
                             {},
                             {}};
            // Four neighbours in a ring of six, so no resource repeats within a level: b = 5 gives
            // gold, food, wood, stone.
            for (int c = 0; c < 4; ++c)
                level.costs.push_back({resources[(b + c) % 6], 1000ll * l + static_cast<std::int64_t>(random() % 999)});
            level.requirements.push_back({"castle", std::max(1, l - 1)});
            if (l % 5 == 0) level.unlocks.push_back(fmt::format("skin_{}_{}", b, l));
            building.levels.push_back(std::move(level));
        }
        table.data.push_back(std::move(building));
        if (b % 8 == 0) text = engine::WriteJson(table);
    }
    return engine::WriteJson(table);
}

// Built on the first call and kept, so the benchmarks share one text. They first call it ahead of
// their timed loops, which keeps the building out of the figures.
const std::string& Table() {
    static const std::string text = MakeTable(2u << 20);
    return text;
}

// Takes a copy because it sorts. The list must not be empty; with 30 samples the result is index
// 15, the upper of the two middle values.
double MedianMs(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The script sits in bench/ of the source tree, found upwards from the binary or given by VH_JSON_PARSE_SCRIPT.
std::filesystem::path NodeScript() {
    if (const char* given = std::getenv("VH_JSON_PARSE_SCRIPT")) return given;
    std::error_code error;
    // If the link can't be read the path is empty, the loop below doesn't run and the answer is an
    // empty path.
    std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    // The root is its own parent, so the test for it is what ends the climb.
    for (; !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
        if (std::filesystem::exists(dir / "bench" / "json_parse.mjs")) return dir / "bench" / "json_parse.mjs";
    }
    return {};
}

// Node's median time to parse the table, in ms; negative when node or the script is missing.
double NodeMedianMs(const std::string& text) {
    const std::filesystem::path script = NodeScript();
    if (script.empty()) return -1.0;
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("vh_json_bench_{}.json", getpid());
    // The unnamed stream closes at the end of this statement, so the text is flushed to the file
    // before Node is started.
    std::ofstream(file, std::ios::binary) << text;
    std::error_code error;
    int pipe[2];
    if (::pipe(pipe) != 0) return -1.0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    const std::string scriptText = script.string(), fileText = file.string();
    char* argv[] = {const_cast<char*>("node"), const_cast<char*>(scriptText.c_str()),
                    const_cast<char*>(fileText.c_str()), const_cast<char*>("30"), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, "node", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must be closed, or the read below would never see the end
    // of the output.
    close(pipe[1]);
    std::string output;
    char buffer[512];
    // The output is drained before waitpid: a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(pipe[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
    close(pipe[0]);
    int status = 0;
    // Without a child the pid is still 0, which would make waitpid wait for any child in the
    // process group.
    if (spawned == 0) waitpid(child, &status, 0);
    std::filesystem::remove(file, error);
    const std::size_t at = output.find("\"medianMs\":");
    if (spawned != 0 || at == std::string::npos) return -1.0;
    // 11 is the length of the key with its quotes and colon. If no number follows, strtod gives 0,
    // which the caller also treats as a failure.
    return std::strtod(output.c_str() + at + 11, nullptr);
}

void StaticTableIntoRecords(benchmark::State& state) {
    const std::string& text = Table();
    for (auto _ : state) {
        BenchTable table = engine::ParseJson<BenchTable>(text);
        benchmark::DoNotOptimize(table.data.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(StaticTableIntoRecords)->Unit(benchmark::kMillisecond);

// The budget's comparison: medians of 30 reads each, ours and Node's, one after the other.
void StaticTableAgainstNode(benchmark::State& state) {
    const std::string& text = Table();
    double oursMs = 0.0;
    double nodeMs = -1.0;
    for (auto _ : state) {
        std::vector<double> times;
        // Of 35 runs the first 5 are dropped and 30 kept. The clock is read before the table goes
        // out of scope, so freeing the records isn't counted here, while StaticTableIntoRecords
        // does count it.
        for (int run = 0; run < 35; ++run) {
            const auto start = std::chrono::steady_clock::now();
            BenchTable table = engine::ParseJson<BenchTable>(text);
            benchmark::DoNotOptimize(table.data.data());
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (run >= 5) times.push_back(ms);  // the first ones warm the caches, as Node's script does
        }
        oursMs = MedianMs(times);
        nodeMs = NodeMedianMs(text);
    }
    // A ratio of 0 means Node gave no figure, not that the parse was fast.
    const double ratio = nodeMs > 0 ? oursMs / nodeMs : 0.0;
    state.counters["ms"] = oursMs;
    state.counters["node_ms"] = nodeMs;
    state.counters["ratio_to_node"] = ratio;
    // Bytes / 1000 / ms equals megabytes per second: 2,000,000 bytes in 10 ms are 200 MB/s.
    state.counters["MB_per_s"] = text.size() / 1e3 / oursMs;
    if (nodeMs <= 0) state.SkipWithError("node or bench/json_parse.mjs is missing");
    fmt::print(stderr,
               "json: a {:.2f} MB table into records in {:.2f} ms ({:.0f} MB/s); Node's JSON.parse {:.2f} ms; "
               "ratio {:.2f} (budget 1.25)\n",
               text.size() / 1e6, oursMs, text.size() / 1e3 / oursMs, nodeMs, ratio);
}
// One iteration is enough, as the body repeats the parse itself and starts a Node process each
// time.
BENCHMARK(StaticTableAgainstNode)->Unit(benchmark::kMillisecond)->Iterations(1);

// The records are parsed once outside the loop, so only the writing is timed.
void RecordsIntoText(benchmark::State& state) {
    const BenchTable table = engine::ParseJson<BenchTable>(Table());
    for (auto _ : state) benchmark::DoNotOptimize(engine::WriteJson(table));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Table().size()));
}
BENCHMARK(RecordsIntoText)->Unit(benchmark::kMillisecond);

// Times ReadJsonEnvelope alone on the same text, with a fresh envelope each time and no BenchTable
// filled.
void EnvelopeOfALargeAnswer(benchmark::State& state) {
    const std::string& text = Table();
    for (auto _ : state) {
        engine::JsonEnvelope envelope;
        benchmark::DoNotOptimize(engine::ReadJsonEnvelope(text, envelope));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(EnvelopeOfALargeAnswer)->Unit(benchmark::kMillisecond);

}  // namespace

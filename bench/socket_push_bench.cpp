// CPU for one pushed socket event, from the WebSocket message to its handler, beside the npm socket.io
// client's decode of the same frame in the same run. Budget: at most half of npm's time.
//
// The figure covers the whole way into the record (ReadPushedRecord), as npm's covers the way into its objects.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/json/json_fields.h"
#include "engine/json/json_io.h"
#include "engine/net/socketio_client.h"
#include "platform/net/websocket_client.h"
#include "platform/system/clock.h"

namespace {

// A march report as the server pushes it: about 1.5 KB.
std::string PushedFrame() {
    std::string troops;
    for (int i = 0; i < 8; ++i) {
        if (i > 0) troops += ',';
        troops += R"({"troop_id":"t)" + std::to_string(i) + R"(","name":"Spearman \u00e9lite","tier":)" +
                  std::to_string(i % 4 + 1) + R"(,"sent":1200,"lost":37,"wounded":112,"power":48213.5})";
    }
    return R"(42["informtoattacker",{"_id":"66b1f0c2a9e3d5f1c2b4a7e9","type":"SoloAttack","timer_id":"tm_88213",)"
           R"("attacker_id":"u_1021","defender_id":"u_2044","attacker_name":"Sir Aldric","defender_name":"Brannoc",)"
           R"("kingdomname":"North Reach","x_axis":412,"y_axis":-87,"won":true,"message":"Your troops returned",)"
           R"("resources":{"stone":1200,"wood":830,"ore":410,"food":2250,"silver":96},"troops":[)" +
           troops +
           R"(],"hero":{"hero_id":"h_7","level":23,"xp":18250,"captured":false},)"
           R"("created_at":"2026-12-29T01:55:49.000Z"}])";
}

// The record the game keeps of this push.
struct PushedTroop {
    std::string troop_id, name;
    std::int64_t tier = 0, sent = 0, lost = 0, wounded = 0;
    double power = 0;
};
VH_JSON_FIELDS(PushedTroop, troop_id, name, tier, sent, lost, wounded, power)
struct PushedResources {
    std::int64_t stone = 0, wood = 0, ore = 0, food = 0, silver = 0;
};
VH_JSON_FIELDS(PushedResources, stone, wood, ore, food, silver)
struct PushedHero {
    std::string hero_id;
    std::int64_t level = 0, xp = 0;
    bool captured = false;
};
VH_JSON_FIELDS(PushedHero, hero_id, level, xp, captured)
struct PushedReport {
    std::string id, type, timer_id, attacker_id, defender_id, attacker_name, defender_name, kingdomname, message,
        created_at;
    std::int64_t x_axis = 0, y_axis = 0;
    bool won = false;
    PushedResources resources;
    std::vector<PushedTroop> troops;
    PushedHero hero;
};
VH_JSON_FIELDS(PushedReport, (id, "_id"), type, timer_id, attacker_id, defender_id, attacker_name, defender_name,
               kingdomname, message, created_at, x_axis, y_axis, won, resources, troops, hero)

// The handler's work: the payload into a fresh record, as the game's handlers do.
void ReadPushedRecord(std::string_view json) {
    PushedReport report;
    engine::ReadJson(json, report);
    benchmark::DoNotOptimize(report.troops.data());
}
void ReadPushedRecord(const engine::SocketIoEvent& event) {
    PushedReport report;
    event.ReadArg(0, report);
    benchmark::DoNotOptimize(report.troops.data());
}

// Hands the client the same message at every Poll, as the WebSocket would.
class RepeatingTransport final : public platform::WebSocketClient {
public:
    void Connect(const std::string&, const platform::WebSocketOptions&) override {
        pending_.push_back(R"(0{"sid":"s","upgrades":[],"pingInterval":25000,"pingTimeout":20000})");
        pending_.push_back(R"(40{"sid":"n"})");
    }
    void SendText(std::string) override {}
    void Close() override {}
    void Poll(std::vector<platform::WebSocketEvent>& events) override {
        if (!pending_.empty()) {
            for (auto& text : pending_) events.push_back({platform::WebSocketEvent::Kind::Text, std::move(text)});
            pending_.clear();
            return;
        }
        events.push_back({platform::WebSocketEvent::Kind::Text, frame});
    }
    std::string frame;

private:
    std::vector<std::string> pending_;
};

// The npm timing script sits with the test peer and its packages, found from the binary up.
std::string NpmScript() {
    std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (; !at.empty() && at != at.root_path(); at = at.parent_path()) {
        const auto script = at / "tests/support/peers/push_decode_bench.mjs";
        if (std::filesystem::exists(script)) return script.string();
    }
    return {};
}

double npmNanoseconds = 0.0;

void BM_PushedEvent_Npm(benchmark::State& state) {
    const std::string script = NpmScript();
    const std::string command = "node '" + script + "' '" + PushedFrame() + "' 200000";
    for (auto _ : state) {
        FILE* pipe = popen(command.c_str(), "r");
        char line[256] = {};
        const bool read = pipe != nullptr && std::fgets(line, sizeof line, pipe) != nullptr;
        if (pipe != nullptr) pclose(pipe);
        const char* number = read ? std::strchr(line, ':') : nullptr;
        if (number == nullptr) {
            state.SkipWithError("node or the test peer's npm packages are missing");
            return;
        }
        npmNanoseconds = std::atof(number + 1);
        state.SetIterationTime(npmNanoseconds * 1e-9);
    }
    state.counters["ns_per_op"] = npmNanoseconds;
}
BENCHMARK(BM_PushedEvent_Npm)->UseManualTime()->Iterations(1)->Unit(benchmark::kNanosecond);

void BM_PushedEvent_IntoHandler(benchmark::State& state) {
    platform::SteppedClock clock;
    auto transport = std::make_unique<RepeatingTransport>();
    transport->frame = PushedFrame();
    engine::SocketIoClient client(std::move(transport), clock);
    std::size_t received = 0;
    client.On("informtoattacker", [&](const engine::SocketIoEvent& event) {
        ReadPushedRecord(event);
        ++received;
    });
    client.Connect("ws://bench.test", {});
    client.Poll();
    if (!client.Connected()) {
        state.SkipWithError("the client did not connect");
        return;
    }
    received = 0;
    for (auto _ : state) client.Poll();
    if (received != static_cast<std::size_t>(state.iterations())) state.SkipWithError("an event was lost");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PushedFrame().size()));
    state.counters["frame_bytes"] = static_cast<double>(PushedFrame().size());
    if (npmNanoseconds > 0.0) {
        state.counters["npm_ns"] = npmNanoseconds;
        state.counters["budget_ns"] = npmNanoseconds / 2.0;
    }
}
BENCHMARK(BM_PushedEvent_IntoHandler)->Unit(benchmark::kNanosecond);

// The record's share of the figure above: the event's payload into a fresh record, without the socket.
void BM_PushedEvent_RecordOnly(benchmark::State& state) {
    const std::string frame = PushedFrame();
    const std::string_view payload =
        std::string_view(frame).substr(frame.find('{'), frame.size() - frame.find('{') - 1);
    for (auto _ : state) ReadPushedRecord(payload);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload.size()));
}
BENCHMARK(BM_PushedEvent_RecordOnly)->Unit(benchmark::kNanosecond);

}  // namespace

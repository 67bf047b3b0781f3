// The chat with a thousand lines loaded, played frame by frame: the list scrolls under a finger's pace, and
// every twentieth frame a new line comes in live. The figure is the client's own work in a frame (no GPU).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/widgets/rect_transform.h"
#include "messaging/chat/chat_manager.h"
#include "support/local_server.h"
#include "support/player.h"

namespace {

messaging::ChatData Line(int number) {
    messaging::ChatData line;
    line._id = "bench" + std::to_string(number);
    line.sender_id = number % 2 == 0 ? "bench-a" : "bench-b";
    line.sender_username = number % 2 == 0 ? "Maren" : "Edda";
    line.sender_alliance_tag = "OAK";
    line.message = "Shield is up, see you at dawn. Line " + std::to_string(number) +
                   (number % 3 == 0 ? ", and a longer thought that wraps onto a second line of the row." : ".");
    line.Created_date = "2026-12-29T01:55:49.000Z";
    return line;
}

void ChatWithAThousandLines(benchmark::State& state) {
    support::LocalServer server;
    support::Player player({.serverUrl = server.Url(), .serverControl = true});
    player.Login("veteran@varnholt.test", "varnholt");
    player.Tap("ChatStrip");
    messaging::ChatManager& chat = *messaging::ChatManager::instance;
    for (int i = 0; i < 1000; ++i) chat.AddMessageToChat(Line(i), true, false);
    chat.totalMessagesInChatHistory = chat.mailsLoaded;  // nothing older to fetch
    player.Advance(std::chrono::seconds(1));
    engine::RectTransform& content = *chat.content;
    const float top = -(content.Size().y - chat.viewport->Size().y);

    std::vector<double> times;
    int frame = 0;
    int next = 1000;
    for (auto _ : state) {
        // Up and down the newest few thousand units, as a thumb would.
        const float y = -static_cast<float>((frame % 400 < 200 ? frame % 200 : 200 - frame % 200) * 14);
        content.anchoredPosition.y = std::max(top, y);
        if (++frame % 20 == 0) {
            messaging::ChatData live = Line(next++);
            chat.OnLiveLine(EnumData::ConnectionType::KingdomConnection, live);
        }
        player.Clock().Advance(1.0 / 60.0);
        const auto start = std::chrono::steady_clock::now();
        player.Host().RunFrame();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["rows"] = static_cast<double>(chat.chatPrefList.size());
}
BENCHMARK(ChatWithAThousandLines)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace

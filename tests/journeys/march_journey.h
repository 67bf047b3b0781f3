#pragma once
// What the march journeys share: the server's players by name, the march timers the client runs and the lines on
// its map, the watchtower's warnings, the map's sites and the set-out screen's taps, and a restart that waits for
// the world again.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/timers/kingdom_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "core/timers/timer_script.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "journeys/world_popup_journey.h"
#include "marches/march_lines/attack_scout_notification_unit.h"
#include "marches/march_timers/march_hooks.h"
#include "marches/set_out/troop_attack_set_out.h"
#include "marches/watchtower/watch_tower_manager.h"

namespace march_journey {

class MarchJourney : public world_journey::MapJourney {
protected:
    void TearDown() override {
        marches::MarchHooks::Get() = {};
        MapJourney::TearDown();
    }

    // A field of a control answer's JSON, as text ("timer_id": "mr1" gives mr1, a number its digits).
    static std::string Field(const std::string& body, const std::string& key) {
        const std::string marker = "\"" + key + "\":";
        const std::size_t at = body.find(marker);
        if (at == std::string::npos) return {};
        std::size_t from = at + marker.size();
        if (body[from] == '"') {
            const std::size_t close = body.find('"', from + 1);
            return body.substr(from + 1, close - from - 1);
        }
        const std::size_t close = body.find_first_of(",}", from);
        return body.substr(from, close - from);
    }
    // How many requests on `path` the server has received so far.
    int RequestCount(const std::string& path) {
        const std::string log = server.Control().Get("/control/requests?since=0").body;
        const std::string key = "\"path\":\"" + path + "\"";
        int count = 0;
        for (std::size_t at = log.find(key); at != std::string::npos; at = log.find(key, at + key.size())) ++count;
        return count;
    }
    std::string UserId(const std::string& name) {
        return Field(server.Control().Post("/control/as", R"({"user":")" + name + R"("})").body, "user_id");
    }
    // Posts to /control/ and answers the body, failing the test on a refusal.
    std::string Control(const std::string& path, const std::string& json) {
        const support::ControlAnswer answer = server.Control().Post(path, json);
        EXPECT_EQ(answer.status, 200) << path << ": " << answer.body;
        return answer.body;
    }

    static core::KingdomViewTimerDataUnit* March(const std::string& id) {
        const core::TimeManager* timers = core::TimeManager::instance.TryGet();
        std::shared_ptr<core::TimerDataUnit> found = timers != nullptr ? timers->Find(id) : nullptr;
        return found != nullptr ? core::AsMarch(*found) : nullptr;
    }
    static std::vector<std::string> MarchIds() {
        std::vector<std::string> ids;
        for (const auto& [id, timer] : core::TimeManager::instance->timerDataDic) {
            if (core::AsMarch(*timer) != nullptr) ids.push_back(id);
        }
        return ids;
    }
    static std::int64_t Left(const std::string& id) {
        const core::KingdomViewTimerDataUnit* march = March(id);
        return march != nullptr ? march->timeDuration - march->executedTime : -1;
    }
    static std::size_t Buttons(const std::string& id) {
        const core::KingdomViewTimerDataUnit* march = March(id);
        const engine::Object* row = march != nullptr ? march->timerToDestroy.TryGet() : nullptr;
        const auto* bar = row != nullptr ? row->GetComponent<core::TimerScript>() : nullptr;
        return bar != nullptr ? bar->buttons.size() : 0;
    }
    // Taps an option button on the march's bar: 0 its speed-up, 1 its recall.
    void TapMarchOption(const std::string& id, std::size_t option) {
        const core::KingdomViewTimerDataUnit* march = March(id);
        ASSERT_NE(march, nullptr) << id;
        const engine::Object* row = march->timerToDestroy.TryGet();
        const auto* bar = row != nullptr ? row->GetComponent<core::TimerScript>() : nullptr;
        ASSERT_NE(bar, nullptr) << id;
        ASSERT_GT(bar->buttons.size(), option) << id;
        const engine::Object& button = bar->buttons[option]->Owner();
        for (const support::ScreenControl& control : player.Look().controls) {
            if (control.object == &button) {
                player.TapAt(control.rect.Center());
                return;
            }
        }
        FAIL() << "the option " << option << " of " << id << " is not on screen";
    }
    // The march lines standing on the map, their template's names.
    std::vector<std::string> Lines() {
        std::vector<std::string> names;
        engine::Object* lines = player.Host().Engine().GetWorld().FindByName("March Lines");
        if (lines == nullptr) return names;
        for (std::size_t i = 0; i < lines->ChildCount(); ++i) {
            if (!lines->Child(i).PendingDestroy()) names.push_back(lines->Child(i).Name());
        }
        return names;
    }
    static std::vector<std::string> Warnings() {
        std::vector<std::string> ids;
        for (const auto& [id, warning] : marches::WatchTowerManager::instance->watchTowerDataHolder) ids.push_back(id);
        return ids;
    }
    // A map element the server names for the veteran, with its cell.
    struct Site {
        std::string id;
        glm::ivec2 cell{0};
    };
    Site Nearest(const std::string& what) {
        const std::string body = server.Control().Get("/control/marches/" + what + "?user=veteran").body;
        return {Field(body, "kingdom_view_id"), {std::stoi(Field(body, "x")), std::stoi(Field(body, "y"))}};
    }
    // VH_MARCH_PICTURES=DIR keeps a picture of the screen as it stands, named by the test and `stage`, for people to
    // look at.
    void Picture(const std::string& stage) {
        const char* pictures = std::getenv("VH_MARCH_PICTURES");
        if (pictures == nullptr) return;
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = (test != nullptr ? std::string(test->name()) + "_" : std::string()) + stage + ".png";
        std::filesystem::create_directories(pictures);
        player.Shot(std::filesystem::path(pictures) / name);
    }
    // From the map popup's button to the set-out screen with every troop chosen, then its own button.
    void SetOutFromPopup(const std::string& popupButton, const std::string& setOutButton) {
        player.Tap(popupButton);
        player.PlayUntil([] { return !marches::TroopAttackSetOut::instance->attackObjects.empty(); },
                         "the troops to choose from");
        player.Tap("Select all");
        Picture("set_out");
        player.Tap(setOutButton);
        player.Settle();
    }
    // Taps, on screen, the first option button of a timer's bar that is not a march's: a war list's row.
    void TapTimerOption(const std::string& id) {
        const std::shared_ptr<core::TimerDataUnit> timer = core::TimeManager::instance->Find(id);
        ASSERT_NE(timer, nullptr) << id;
        const auto* bar = timer->timerToDestroy->GetComponentInChildren<core::TimerScript>(true);
        ASSERT_NE(bar, nullptr);
        ASSERT_FALSE(bar->buttons.empty());
        const engine::Object& button = bar->buttons.front()->Owner();
        for (const support::ScreenControl& control : player.Look().controls) {
            if (control.object == &button) {
                player.TapAt(control.rect.Center());
                return;
            }
        }
        FAIL() << "the join button of " << id << " is not on screen";
    }
    // Presses an option button of a march's bar, the first by default, though its list is folded away on the map.
    static void PressBarButton(const std::string& id, std::size_t option = 0) {
        const core::KingdomViewTimerDataUnit* march = March(id);
        ASSERT_NE(march, nullptr);
        auto* bar = march->timerToDestroy->GetComponent<core::TimerScript>();
        ASSERT_GT(bar->buttons.size(), option);
        bar->buttons[option]->onClick.Invoke();
    }
    // An open cell near the castle that takes an encampment: no element on it, inside the kingdom.
    glm::ivec2 OpenGroundNearHome() {
        const glm::ivec2 home = OwnCell();
        for (int r = 2; r < 8; ++r) {
            for (const glm::ivec2 step : {glm::ivec2(r, 0), glm::ivec2(-r, 0), glm::ivec2(0, r), glm::ivec2(0, -r)}) {
                const glm::ivec2 cell = home + step;
                if (world::KingdomInputUI::IsInKingdomCordinares(cell.x, cell.y) &&
                    Map().GetElementObjectAtPosition(cell) == nullptr && PixelOf(cell)) {
                    return cell;
                }
            }
        }
        ADD_FAILURE() << "no open ground near the castle";
        return home;
    }
    void RestartIntoTheWorld() {
        player.Restart();
        player.PlayUntil([&] { return player.InWorld(); }, "the world again");
    }
};

}  // namespace march_journey

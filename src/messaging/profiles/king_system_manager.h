#pragma once
// The king ranking: the strongest lords a page of ten at a time, and a countdown to the next ranking, at whose end
// the page shown is asked for again. At most one countdown runs.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/frame/base_manager.h"
#include "engine/base/handle.h"
#include "engine/tasks/task.h"
#include "messaging/profiles/king_system_records.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace messaging {

class KingRankingPrefab;

class KingSystemManager final : public core::BaseManager<KingSystemManager> {
public:
    static constexpr int pageSize = 10;
    enum class ObjectPoolEnum { RankingPrefab = 0 };

    std::vector<engine::Handle<KingRankingPrefab>> kingRankPrefabList;
    TopPlayerData allTopPlayerData;
    int kingSystemPointer = 1;
    int minPointer = 1;
    int maxPointer = 1;

    engine::Handle<engine::Object> content;  // where the rows go
    engine::Handle<engine::Label> rangeText;
    engine::Handle<engine::Label> totalText;
    engine::Handle<engine::Label> countdownText;
    std::function<KingRankingPrefab&(engine::Object& parent)> buildRow;

    void LoadFirstPage();
    void LoadNextPage();
    void LoadPreviousPage();
    void GetKingSystemData(int page);
    void OnPage(int page, const std::string& json);
    bool CountdownRunning() const { return countdown_.Running(); }

    // The rank of the i-th lord (from 0) of page p.
    static int RankOf(int page, std::size_t index) { return pageSize * (page - 1) + static_cast<int>(index) + 1; }
    static std::string PageRange(int page);
    // The avatar number a text gives, when it reads as one of the table's.
    static std::optional<std::size_t> AvatarIndex(const std::string& text);

private:
    void Info(std::string_view message);
    engine::TaskHandle countdown_;
};

}  // namespace messaging

/*
 * Asks for ranking pages and rebuilds the list from each answer. The load methods move
 * kingSystemPointer and call GetKingSystemData, which installs a handler tied to that page number
 * and sends the request; the answer then reaches OnPage. OnPage replaces the rows, sets the last
 * page number and may start a countdown, whose end requests the current page again. Page numbers
 * count from 1 throughout.
 */
#include "messaging/profiles/king_system_manager.h"

#include <cmath>

#include "art/icons/icons.h"
#include "art/messaging/avatars.h"
#include "core/frame/api_const.h"
#include "core/frame/make_singleton.h"
#include "core/timers/timer_coroutiner.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/json/json_io.h"
#include "engine/json/json_number_text.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "messaging/profiles/king_ranking_prefab.h"
#include "ui/popups/pop_up_and_progress_screen_manager.h"
#include "ui/text/shn_converter.h"

namespace messaging {
namespace {

void SetLabel(const engine::Handle<engine::Label>& label, std::string_view text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

// The page size sent here is the one RankOf and PageRange calculate with, so all three must keep
// using pageSize.
std::string RankingUrl(int page) {
    return APIConst::OnBase("api/auth/getthetopplayer?page=") + std::to_string(page) +
           "&pagesize=" + std::to_string(KingSystemManager::pageSize);
}

}  // namespace

// Page 3 gives 30 - 9 = 21 and 30, so "21-30".
std::string KingSystemManager::PageRange(int page) {
    return std::to_string(pageSize * page - (pageSize - 1)) + "-" + std::to_string(pageSize * page);
}

// Text that is not an integer, a negative number or one past the table's end gives nullopt, so a
// returned value can index kAvatars directly. The emptiness test must come first, as the later
// ones dereference the number.
std::optional<std::size_t> KingSystemManager::AvatarIndex(const std::string& text) {
    const std::optional<std::int64_t> number = engine::IntegerOfText(text);
    if (!number || *number < 0 || static_cast<std::size_t>(*number) >= art::avatars::kAvatars.size()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(*number);
}

void KingSystemManager::Info(std::string_view message) {
    if (ui::PopUpAndProgressScreenManager* popups = core::MakeSingleton::Popups()) {
        popups->LoadInfoPopUp(message, "Ok");
    } else {
        engine::LogWarning("ranking: {}", message);
    }
}

void KingSystemManager::LoadFirstPage() {
    kingSystemPointer = 1;
    GetKingSystemData(kingSystemPointer);
}

// While getsetDone is false the tap is only logged and the pointer stays put. maxPointer starts at
// 1, so before a page has been read this reports the last page.
void KingSystemManager::LoadNextPage() {
    if (!getsetDone) return engine::Log("Loading data");
    if (kingSystemPointer >= maxPointer) return Info("You are in the last page");
    ++kingSystemPointer;
    GetKingSystemData(kingSystemPointer);
}

void KingSystemManager::LoadPreviousPage() {
    if (!getsetDone) return engine::Log("Loading data");
    if (kingSystemPointer <= minPointer) return Info("You are in the first page");
    --kingSystemPointer;
    GetKingSystemData(kingSystemPointer);
}

// The page is captured by value, so ranks and range match the page that was requested even if
// kingSystemPointer has moved since.
void KingSystemManager::GetKingSystemData(int page) {
    const engine::Handle<KingSystemManager> self(*this);
    // The answer goes to the handler that stood when its own request left, whatever is sent after it.
    responseData = [self, page](const std::string& json) {
        if (KingSystemManager* live = self.TryGet()) live->OnPage(page, json);
    };
    GetData(RankingUrl(page));
}

void KingSystemManager::OnPage(int page, const std::string& json) {
    TopPlayerData answer;
    // Returning before anything is touched keeps the rows, totals and countdown of the previous
    // answer.
    if (!engine::ReadJson(json, answer) || !answer.success) {
        engine::LogError("ranking: an unreadable page {}; skipped", page);
        return;
    }
    allTopPlayerData = std::move(answer);
    // The old row objects are destroyed before the list is cleared, because the list holds the
    // handles used to find them. A row already gone is passed over.
    for (const engine::Handle<KingRankingPrefab>& row : kingRankPrefabList) {
        if (KingRankingPrefab* live = row.TryGet()) engine::Destroy(live->Owner());
    }
    kingRankPrefabList.clear();
    // Rounds up so a part-filled page counts: 41 lords give 4.1, so 5 pages. The 0.1 is one over
    // pageSize and must change with it.
    maxPointer = static_cast<int>(std::ceil(allTopPlayerData.total_user * 0.1));
    SetLabel(rangeText, PageRange(page));
    SetLabel(totalText, std::to_string(allTopPlayerData.total_user) + " lords");

    if (allTopPlayerData.execution_time < allTopPlayerData.total_time) {
        // The old countdown is stopped before its handle is overwritten; otherwise both would run
        // and each would request a page.
        if (countdown_.Running()) StopTask(countdown_);
        const engine::Handle<KingSystemManager> self(*this);
        countdown_ = StartTask(core::TimerCoroutiner::SimpleTimerCor(
            allTopPlayerData.total_time, allTopPlayerData.execution_time, countdownText, [self] {
                // Reads the pointer when the countdown ends, so the page open by then is
                // refreshed, not the one that started it.
                if (KingSystemManager* live = self.TryGet()) live->GetKingSystemData(live->kingSystemPointer);
            }));
    }

    engine::Object* parent = content.TryGet();
    // Without a parent or a row builder the labels and countdown are still updated; only the rows
    // are left out.
    if (parent == nullptr || !buildRow) return;
    for (std::size_t i = 0; i < allTopPlayerData.data.size(); ++i) {
        const TopPlayerDataUnit& lord = allTopPlayerData.data[i];
        KingRankingPrefab& row = buildRow(*parent);
        kingRankPrefabList.emplace_back(row);
        SetLabel(row.playerNameText, lord.username);
        // The first lord of page 3 has i = 0 and gets 10 * 2 + 0 + 1, so "#21".
        SetLabel(row.playerRankText, "#" + std::to_string(RankOf(page, i)));
        SetLabel(row.playertotalPowerText, ui::SHNConverter::GetShorthandNotation(lord.power));
        SetLabel(row.playerTotalKills, ui::SHNConverter::GetShorthandNotation(lord.total_kills));
        if (engine::Object* crown = row.kingCrown.TryGet()) crown->SetActive(lord.is_king);
        // For an avatar number outside the table the picture stays as buildRow left it.
        if (const std::optional<std::size_t> avatar = AvatarIndex(lord.avatar)) {
            if (engine::Image* icon = row.playerAvatarIcon.TryGet()) {
                icon->sprite = art::Icons::Shared().Get(art::avatars::kAvatars[*avatar].icon);
            }
        }
    }
}

}  // namespace messaging

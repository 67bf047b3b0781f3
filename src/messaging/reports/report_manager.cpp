/*
 * Drives three paged report lists from request to screen. A load sends the list's page URL through
 * DashboardManager; the answer comes back to OnPage, where Convert turns it into popup data and
 * ShownRow entries, and WriteTotals and LayOut then put them on labels and rows. The popup data
 * and the rows are filled in the same order, so one index finds a report in both and the two must
 * be replaced together. Ticks are held as report ids rather than row positions, so they can
 * outlive the rows they were made on.
 */
#include "messaging/reports/report_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "art/icons/icons.h"
#include "art/messaging/mail_sprites.h"
#include "art/sounds/game_sounds.h"
#include "core/frame/api_const.h"
#include "core/frame/date_time_getter.h"
#include "core/frame/make_singleton.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/json/json_enum_names.h"
#include "engine/json/json_io.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "messaging/mail/mail_counter.h"
#include "messaging/reports/report_api.h"
#include "messaging/reports/report_mail_references.h"
#include "messaging/reports/report_records.h"
#include "ui/sound/sound_manager.h"

namespace messaging {
namespace {

using EnumData::ReportType;

// A handle that no longer resolves is skipped, so callers may pass the tick image of a row that
// was never drawn.
void SetSprite(const engine::Handle<engine::Image>& image, std::string_view icon) {
    if (engine::Image* shown = image.TryGet()) shown->sprite = art::Icons::Shared().Get(icon);
}

void SetLabel(const engine::Handle<engine::Label>& label, std::string_view text) {
    if (engine::Label* shown = label.TryGet()) shown->SetText(text);
}

std::string TimeText(const std::string& createdDate) {
    return core::DateTimeGetter::GetDateFromDateTimeString(createdDate) + " " +
           core::DateTimeGetter::GetTimeFromDateTimeString(createdDate);
}

// The word goes into log messages only. A value outside the three cases comes out as "unknown".
std::string_view ListName(ReportType type) {
    switch (type) {
        case ReportType::Scout:
            return "scouting";
        case ReportType::AttackReports:
            return "attack";
        case ReportType::GathringReports:
            return "gathering";
    }
    return "unknown";
}

// The answers that later answers are read over, so that a key an answer lacks keeps its value.
struct HeldAnswers {
    AllAttackReportDataDeux attack;
    AllScoutingReportData scouting;
    AllGatheredResourcesData gathering;
};
// One set of answers serves the whole process, built at the first call. Convert reads straight
// into it, so what the last page of a type left here is the starting point for the next read of
// that type.
HeldAnswers& Held() {
    static HeldAnswers held;
    return held;
}

bool Ticked(const std::vector<std::string>& ticks, const std::string& id) {
    return std::ranges::find(ticks, id) != ticks.end();
}

}  // namespace

// A function-local static is built at the first call, so the hooks can be filled without depending
// on the order in which other statics are set up. Each hook may still be empty, so test it before
// calling it.
ReportManager::Hooks& ReportManager::hooks() {
    static Hooks registered;
    return registered;
}

// The type's number is the array index. A negative number turns into a huge std::size_t, so the
// one comparison covers both ends of the range. A type without a list gets the first one, after a
// warning, so callers need no null test.
ReportManager::List& ReportManager::ListOf(ReportType type) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= lists.size()) {
        engine::LogWarning("reports: no list {}", static_cast<int>(type));
        return lists[0];
    }
    return lists[index];
}
// Reuses the lookup above, which changes no member; the reference goes back out as const.
const ReportManager::List& ReportManager::ListOf(ReportType type) const {
    return const_cast<ReportManager*>(this)->ListOf(type);
}

// Page 1 gives 10 - 9 = 1, so "1-10"; page 3 gives "21-30". The upper figure is not cut to the
// total: with 23 reports the last page still reads "21-30".
std::string ReportManager::PageRange(int page) {
    return std::to_string(page * mailsPerPageRequired - (mailsPerPageRequired - 1)) + "-" +
           std::to_string(page * mailsPerPageRequired);
}

void ReportManager::WritePageRange(ReportType type) {
    SetLabel(ListOf(type).pageCounterText, PageRange(ListOf(type).pointer));
}

// Each total is the server's count for the whole list, not the number of rows on the page held.
int ReportManager::BadgeCount() const {
    int sum = 0;
    for (const List& list : lists) sum += list.total;
    return sum;
}

// ---- Loading ----

namespace {

// Only the battle list is asked for with an alliance id, which is left empty while that hook is
// unset. A type outside the three cases gives an empty URL.
std::string PageUrl(ReportType type, int page) {
    switch (type) {
        case ReportType::AttackReports: {
            const auto& allianceId = ReportManager::hooks().ownAllianceId;
            return APIConst::ATTACK_REPORTS_URL(page, ReportManager::mailsPerPageRequired,
                                                allianceId ? allianceId() : std::string());
        }
        case ReportType::Scout:
            return APIConst::SCOUTING_REPORTS_URL(page, ReportManager::mailsPerPageRequired);
        case ReportType::GathringReports:
            return APIConst::GATHERING_REPORTS_URL(page, ReportManager::mailsPerPageRequired);
    }
    return {};
}

}  // namespace

// The pointer has to be reset first, since both the page label and the request read it.
void ReportManager::Open(ReportType type) {
    ListOf(type).pointer = 1;
    WritePageRange(type);
    LoadNewReports(type);
}

void ReportManager::LoadNewReports(ReportType type) {
    List& list = ListOf(type);
    // Battle ticks do not outlive a reload, so the panel, its flag, the select-all flag and the
    // ticks are reset together, before the answer arrives. The other two lists skip this and keep
    // theirs.
    if (type == ReportType::AttackReports) {
        if (engine::Object* panel = list.selectionPanel.TryGet()) panel->SetActive(false);
        list.selectionPanelOpen = false;
        list.selectedAll = false;
        list.ticks.clear();
    }
    // The page is copied now and travels with the request, because the pointer may have moved by
    // the time the answer comes; OnPage compares the two.
    const int page = list.pointer;
    if (type == ReportType::AttackReports) engine::Log("GetAttackDataFromServerForPage, requiredPage: {}", page);
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    // The callback holds a handle instead of `this`: the manager may be gone when the answer
    // arrives, and TryGet then gives null and the answer is ignored.
    const engine::Handle<ReportManager> self(*this);
    pipeline.GetAPIRequestFiringVessaAction(PageUrl(type, page), pipeline.logInToken, APIConst::TOKEN_HEADER,
                                            [self, type, page](const std::string& json) {
                                                if (ReportManager* manager = self.TryGet())
                                                    manager->OnPage(type, page, json);
                                            });
}

void ReportManager::LoadStartupPage(ReportType type) {
    List& list = ListOf(type);
    // Lowered before the request and raised only at the end of the callback, so StartupDone stays
    // false while the answer is awaited. It is raised even when Convert rejects the page, so
    // whoever waits for it is not held up by a bad answer.
    list.startupDone = false;
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    const engine::Handle<ReportManager> self(*this);
    pipeline.GetAPIRequestFiringVessaAction(PageUrl(type, list.pointer), pipeline.logInToken, APIConst::TOKEN_HEADER,
                                            [self, type](const std::string& json) {
                                                ReportManager* manager = self.TryGet();
                                                if (manager == nullptr) return;
                                                manager->WritePageRange(type);
                                                manager->OnPage(type, std::nullopt, json);
                                                manager->ListOf(type).startupDone =
                                                    true;  // an unreadable answer is skipped
                                            });
}

void ReportManager::OnPage(ReportType type, std::optional<int> requiredPage, const std::string& json) {
    List& list = ListOf(type);
    // Example: two quick presses of Next from page 1 leave the pointer at 3, so the answer for
    // page 2 is dropped here and the one for page 3 is used. A start-up answer carries no page and
    // skips the test.
    if (requiredPage && *requiredPage != list.pointer) {
        engine::Log("reports: page {} of the {} list came after the player moved on; dropped", *requiredPage,
                    ListName(type));
        return;
    }
    // After a rejected answer the old rows, totals and page limit all stay as they were.
    if (!Convert(type, json)) return;
    // Totals are written before the rows are laid out, because LayOut may return early for a
    // hidden list while the menu label and the badge still need the new figures.
    WriteTotals(type);
    LayOut(type);
    // The select-all flag says whether every shown row is ticked, ticks kept from before included.
    list.selectedAll = !list.rows.empty() && std::ranges::all_of(list.rows, [&list](const ShownRow& shown) {
        return Ticked(list.ticks, shown.id);
    });
    if (engine::ScrollView* scroll = list.scrollView.TryGet()) scroll->SetNormalizedPosition({0.0f, 1.0f});
}

// Reads the answer, builds popup data and rows in local vectors, and only then replaces the held
// ones. A failed read or an answer without success breaks out of the switch to the error at the
// end, before any list state is touched. On success it returns true with rows, total and page
// limit all from the same answer.
bool ReportManager::Convert(ReportType type, const std::string& json) {
    List& list = ListOf(type);
    const std::string& userName = core::DashboardManager::instance().userName;
    const std::string& userId = core::DashboardManager::instance().logIn_id;
    std::vector<ShownRow> rows;
    int total = 0;
    switch (type) {
        case ReportType::AttackReports: {
            AllAttackReportDataDeux& answer = Held().attack;
            if (!engine::ReadJson(json, answer) || !answer.success) break;
            total = answer.totalattacking;
            std::vector<AllAttackInfo> infos;
            for (const AllAttackReportDataUnitDeux& report : answer.data) {
                // One info and one row are added per report, in step. SeeReport relies on this
                // when it uses a row's index to look up the info.
                infos.push_back(ToAttackInfo(report, userName, userId));
                rows.push_back({{}, {}, report._id, AttackRowText(infos.back()), TimeText(report.Created_date)});
            }
            // The old row objects must be destroyed before list.rows is overwritten, because their
            // handles are in it; afterwards ClearRows could no longer find them.
            ClearRows(type);
            allAttackInfo = std::move(infos);
            list.rows = std::move(rows);
            // A negative count is held as 0, so it can't lower the badge sum.
            list.total = std::max(0, total);
            // The cast to double keeps the fraction that integer division would drop: 23 reports
            // give 2.3, rounded up to 3 pages. A total of 0 gives 0 pages, which leaves the
            // pointer at 1 and stops LoadNextPage.
            list.maxPointer = static_cast<int>(std::ceil(static_cast<double>(list.total) / mailsPerPageRequired));
            return true;
        }
        case ReportType::Scout: {
            AllScoutingReportData& answer = Held().scouting;
            if (!engine::ReadJson(json, answer) || !answer.success) break;
            total = answer.totalscouting;
            std::vector<AllScoutingInfo> infos;
            // Same pattern as for battles, except that the row text is made from the raw report,
            // not from the converted info.
            for (const ScoutingReportData& report : answer.data) {
                infos.push_back(ToScoutingInfo(report));
                rows.push_back({{}, {}, report._id, "Scouted " + report.other_username, TimeText(report.Created_date)});
            }
            ClearRows(type);
            allScoutingInfo = std::move(infos);
            list.rows = std::move(rows);
            list.total = std::max(0, total);
            list.maxPointer = static_cast<int>(std::ceil(static_cast<double>(list.total) / mailsPerPageRequired));
            return true;
        }
        case ReportType::GathringReports: {
            AllGatheredResourcesData& answer = Held().gathering;
            if (!engine::ReadJson(json, answer) || !answer.success) break;
            // The count has a different key in each of the three answers, which is why it is read
            // inside each case.
            total = answer.total_reports;
            std::vector<AllGatheredResourcesInfo> infos;
            for (const AllGatheredResourcesDataUnit& report : answer.data) {
                infos.push_back(ToGatheredInfo(report));
                rows.push_back({{}, {}, report._id, GatheringRowText(infos.back()), TimeText(report.Created_date)});
            }
            ClearRows(type);
            allGatheredResourcesInfo = std::move(infos);
            list.rows = std::move(rows);
            list.total = std::max(0, total);
            list.maxPointer = static_cast<int>(std::ceil(static_cast<double>(list.total) / mailsPerPageRequired));
            return true;
        }
    }
    engine::LogError("reports: an unreadable {} page; skipped", ListName(type));
    return false;
}

// Rows that were never drawn, or whose object is already gone, have no object to destroy and are
// just dropped from the list. The ticks are left alone.
void ReportManager::ClearRows(ReportType type) {
    List& list = ListOf(type);
    for (ShownRow& shown : list.rows) {
        if (engine::Object* row = shown.row.TryGet()) engine::Destroy(*row);
    }
    list.rows.clear();
}

void ReportManager::WriteTotals(ReportType type) {
    const List& list = ListOf(type);
    // Only exactly 1 takes the singular, so an empty list reads "0 reports".
    const std::string total = std::to_string(list.total) + (list.total == 1 ? " report" : " reports");
    SetLabel(list.totalText, total);
    SetLabel(list.menuTotalText, total);
    // The badge covers all three lists, so an answer for any one of them writes the whole sum
    // again.
    if (MailCounter* counter = reportCounter.TryGet()) counter->ShowCount(BadgeCount());
}

void ReportManager::LayOut(ReportType type) {
    List& list = ListOf(type);
    engine::Object* content = list.content.TryGet();
    if (content == nullptr || !buildRow) {
        // An empty list without a screen is no cause for a warning; only rows that can't be shown
        // are reported.
        if (!list.rows.empty())
            engine::LogWarning("reports: the {} list has no screen; its rows stay unshown", ListName(type));
        return;
    }
    // A hidden list builds no rows: opening it loads its page again, and the rows are built then.
    if (!content->ActiveInHierarchy()) return;
    const engine::Handle<ReportManager> self(*this);
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        ShownRow& shown = list.rows[i];
        engine::Object& row = buildRow(*content, type);
        // Stored before the widget is looked up, so that ClearRows also destroys a row that turns
        // out to have no widget.
        shown.row = row;
        auto* widget = row.GetComponent<ReportMailReferences>();
        if (widget == nullptr) {
            engine::LogError("reports: a {} row without its widget", ListName(type));
            continue;
        }
        SetLabel(widget->reportUserData, shown.summary);
        SetLabel(widget->time, shown.time);
        widget->reportID = shown.id;
        widget->reportType = type;
        // The position in list.rows, which is also the position in the converted reports and so
        // the index that SeeReport expects.
        widget->index = i;
        widget->manager = self;
        // Kept with the row so that MultipleSelect can redraw the tick boxes without going through
        // the widgets.
        shown.tickImage = widget->tickBox;
        SetSprite(shown.tickImage, Ticked(list.ticks, shown.id) ? art::mail::kTicked : art::mail::kUnticked);
    }
}

// ---- Paging ----

void ReportManager::LoadNextPage(ReportType type) {
    List& list = ListOf(type);
    // With 23 reports maxPointer is 3, so page 3 is the last one reached. Before a first answer it
    // is 1, and nothing moves.
    if (list.pointer >= list.maxPointer) return;
    // The pointer moves before the request goes out, since LoadNewReports takes the page to ask
    // for from it. Until the answer arrives the old rows stay up under the new page range.
    ++list.pointer;
    if (type == ReportType::AttackReports) engine::Log("reportAttackPointer: {}", list.pointer);
    WritePageRange(type);
    LoadNewReports(type);
}

void ReportManager::LoadPreviousPage(ReportType type) {
    List& list = ListOf(type);
    // minPointer keeps its initial 1 here, so the pointer can't reach page 0, whose range would
    // read "-9-0".
    if (list.pointer <= list.minPointer) return;
    --list.pointer;
    WritePageRange(type);
    LoadNewReports(type);
}

// ---- Ticks and deletes ----

void ReportManager::SelectionPanel(ReportType type) {
    List& list = ListOf(type);
    // The flag is what gets toggled, and the panel follows it; without a panel the flag still
    // changes.
    list.selectionPanelOpen = !list.selectionPanelOpen;
    if (engine::Object* panel = list.selectionPanel.TryGet()) panel->SetActive(list.selectionPanelOpen);
}

// Toggles one id. Unticking always ends the select-all state, while ticking starts it only if that
// was the last unticked row on the page. Ticks from other pages play no part, because the test
// runs over the shown rows.
void ReportManager::OnSelectButtonClicked(const std::string& reportId, ReportType type,
                                          const engine::Handle<engine::Image>& tickImage) {
    List& list = ListOf(type);
    auto found = std::ranges::find(list.ticks, reportId);
    if (found != list.ticks.end()) {
        list.ticks.erase(found);
        SetSprite(tickImage, art::mail::kUnticked);
        list.selectedAll = false;
    } else {
        list.ticks.push_back(reportId);
        SetSprite(tickImage, art::mail::kTicked);
        list.selectedAll =
            std::ranges::all_of(list.rows, [&list](const ShownRow& s) { return Ticked(list.ticks, s.id); });
    }
}

// Brings every shown row to the same state, then flips the flag. With 4 of 10 rows ticked the flag
// is false, so the other 6 are ticked and the 4 are left as they are; the next press unticks all
// 10. Ids ticked on other pages are not touched.
void ReportManager::MultipleSelect(ReportType type) {
    List& list = ListOf(type);
    for (const ShownRow& shown : list.rows) {
        // Searched afresh for each row, because the erase and push_back below invalidate iterators
        // into the vector.
        auto found = std::ranges::find(list.ticks, shown.id);
        if (list.selectedAll && found != list.ticks.end()) {
            list.ticks.erase(found);
            SetSprite(shown.tickImage, art::mail::kUnticked);
        } else if (!list.selectedAll && found == list.ticks.end()) {
            list.ticks.push_back(shown.id);
            SetSprite(shown.tickImage, art::mail::kTicked);
        }
    }
    list.selectedAll = !list.selectedAll;
}

// Keeps a delete to what the player can see. With ticks a, k, b and rows a, b, c the result is a,
// b; k, ticked on another page, stays in the tick list and is not sent.
std::vector<std::string> ReportManager::TickedOnThisPage(ReportType type) const {
    const List& list = ListOf(type);
    std::vector<std::string> ids;
    for (const std::string& id : list.ticks) {
        if (std::ranges::any_of(list.rows, [&id](const ShownRow& shown) { return shown.id == id; })) ids.push_back(id);
    }
    return ids;
}

void ReportManager::DeleteReports(ReportType type) {
    const std::vector<std::string> ids = TickedOnThisPage(type);
    if (ids.empty()) return;
    std::string joined;
    // The separator goes in front of each id but the first, so two ids become "a,b" with no
    // trailing comma.
    for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
    core::DashboardManager& pipeline = core::DashboardManager::instance();
    const engine::Handle<ReportManager> self(*this);
    // The ids leave the tick list only once the server has deleted them: after a refusal the rows still look
    // ticked, and pressing Delete again sends them again.
    pipeline.SendRequestMasterOld(
        APIConst::DELETE_REPORTS_URL(), APIConst::TOKEN_HEADER, pipeline.logInToken,
        {{"type", std::string(engine::NameOf(type))}, {"reportsids", joined}}, [self, type, ids](const std::string&) {
            ReportManager* manager = self.TryGet();
            if (manager == nullptr) return;
            // Works from the copy of the ids that were sent, so a tick made while the request was
            // under way is not removed by this step.
            std::erase_if(manager->ListOf(type).ticks,
                          [&ids](const std::string& id) { return std::ranges::find(ids, id) != ids.end(); });
            manager->RefreshDataAfterDelete(type);
        });
}

// Going back to page 1 keeps the pointer valid however many reports are left: deleting all 3 rows
// of page 3 out of 23 leaves only 2 pages. The sound plays as soon as the reload has been
// requested, without waiting for its rows.
void ReportManager::RefreshDataAfterDelete(ReportType type) {
    Open(type);
    if (ui::SoundManager* sound = core::MakeSingleton::Sound()) {
        sound->PlaySound(art::AllGameAudioNames::DeleteMailMessageSound);
    }
}

// ---- Popups ----

void ReportManager::SeeReport(ReportType type, std::size_t index) {
    // The popup is built from data already converted, so no request is made. Each case checks the
    // index against its own vector, and one past the end, such as from a row of an earlier, longer
    // page, ends in the warning below.
    if (!showPopup) return engine::LogWarning("reports: no popup to show a report in");
    switch (type) {
        case ReportType::AttackReports:
            if (index < allAttackInfo.size()) return showPopup(type, AttackPopupLines(allAttackInfo[index]));
            break;
        case ReportType::Scout:
            if (index < allScoutingInfo.size()) return showPopup(type, ScoutingPopupLines(allScoutingInfo[index]));
            break;
        case ReportType::GathringReports:
            if (index < allGatheredResourcesInfo.size()) {
                return showPopup(type, GatheringPopupLines(allGatheredResourcesInfo[index]));
            }
            break;
    }
    engine::LogWarning("reports: no {} report at row {}; nothing shown", ListName(type), index);
}

}  // namespace messaging

#pragma once
// The reports: three server lists (battles and hunts, scouting, gathering) a page of ten at a time, their
// popups built from the page already fetched, the ticks and deletes of their rows, and the badge that sums the
// three totals. Nothing of the reports is kept on the device.
//
// Each list keeps its page pointer, its rows and its tick list. A page answer is used only while its page is still
// the list's pointer. The battle list's ticks are cleared whenever it reloads; the scouting and gathering ticks
// survive reloads and paging, and each new row is drawn ticked or not from its list's ticks.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/frame/base_manager.h"
#include "engine/base/handle.h"
#include "engine/render/sprite.h"
#include "messaging/reports/report_enums.h"

namespace engine {
class Image;
class Label;
class Object;
class ScrollView;
}  // namespace engine

namespace messaging {

class MailCounter;
struct AllAttackReportDataUnitDeux;
struct ScoutingReportData;
struct AllGatheredResourcesDataUnit;

class ReportManager final : public core::BaseManager<ReportManager> {
public:
    static constexpr int mailsPerPageRequired = 10;

    // What the reports need of the alliance and the army, filled when the client is put together.
    struct Hooks {
        std::function<std::string()> ownAllianceId;
        // A troop kind's name, or none when the catalogue has no such kind.
        std::function<std::optional<std::string>(const std::string& troopStatsId)> troopName;
        // A building kind's icon (by the kind's name), and a troop kind's gold portrait (an icon name); none when
        // the city or the troop table has no entry for it.
        std::function<std::optional<engine::Sprite>(const std::string& buildingKind)> buildingIcon;
        std::function<std::optional<std::string>(const std::string& troopStatsId)> troopGoldImage;
    };
    static Hooks& hooks();

    struct Cell {
        std::int32_t x = 0;
        std::int32_t y = 0;
    };
    struct ResourcesInfo {
        std::int64_t stone = 0, wood = 0, ore = 0, food = 0, silver = 0, gold = 0;
    };
    struct AttackTroopsInfo {
        std::string troopStatsID;
        std::int64_t totalTroopsSent = 0;
        std::int64_t die_troop_count = 0;
        std::int64_t troopsHospitalised = 0;
    };
    struct DefenseTroopsInfo {
        std::string troopStatsID;
        std::string monsterName;  // shown when the troop id is empty
        std::int64_t totalTroopsSent = 0;
        std::int64_t die_troop_count = 0;
        std::int64_t troopsHospitalised = 0;
    };
    struct AttackReportDataToShow {
        std::string attacker_alliance_tag;
        std::string attackerName;
        Cell attackerLocation;
        std::string defender_alliance_tag;
        std::string defenderName;
        Cell defenderLocation;
        std::string winner;
        ResourcesInfo attackResourcesInfo;
        std::vector<AttackTroopsInfo> attackTroopsListInfo;
        std::vector<DefenseTroopsInfo> defenseTroopsListInfo;
    };
    struct AllAttackInfo {
        std::string reportAttackID;
        std::string dateTime;
        std::string attackedWhomOrByWhom;
        std::optional<EnumData::UserInWarState> userInWarstate;  // none: the player fought on neither side
        AttackReportDataToShow attackReportDataToShow;
    };
    struct ScoutingTroopsInfo {
        std::string troopStatsID;
        std::int64_t totalTrainedTroops = 0;
    };
    struct HeroInfo {
        std::string hero_name;
        std::int32_t level = 0;
    };
    struct ScoutingBuildingInfo {
        std::string buildingID;
        std::int32_t count = 0;
        std::int32_t level = 0;
    };
    struct ScoutingReportDataToShow {
        Cell location;
        ResourcesInfo scoutingResourcesInfo;
        std::vector<ScoutingTroopsInfo> scoutingTroopsInfoList;
        HeroInfo scoutingHeroInfoList;  // always there; empty when the report names no hero
        std::vector<ScoutingBuildingInfo> scoutingBuildingsInfoList;
    };
    struct AllScoutingInfo {
        std::string reportScoutingID;
        std::string dateTime;
        std::string scoutedWhom;
        ScoutingReportDataToShow scoutingReportDataToShow;
    };
    struct AllGatheredResourcesInfo {
        std::string gatheredResourceID;
        std::string dateTime;
        std::string attackedResourceTileName;
        std::int64_t collectedResources = 0;
        ResourcesInfo resources;  // all 0 but the tile's own
    };

    // One line of a popup, in the order shown.
    struct PopupLine {
        enum class Kind { Result, Sides, Section, Row, Empty };
        Kind kind = Kind::Row;
        std::string icon;
        std::string text;
        std::string count;  // the figure at the right; the defender's label for the sides line
        std::string rowTemplate;
        engine::Sprite picture;  // when set, drawn in place of the icon
    };

    // A list's shown row: what every list has, whatever its reports hold.
    struct ShownRow {
        engine::Handle<engine::Object> row;
        engine::Handle<engine::Image> tickImage;
        std::string id;
        std::string summary;
        std::string time;
    };

    // A list's state and its screen's parts.
    struct List {
        int pointer = 1;
        int minPointer = 1;
        int maxPointer = 1;
        int total = 0;
        std::vector<ShownRow> rows;
        std::vector<std::string> ticks;
        bool selectedAll = false;
        bool selectionPanelOpen = false;
        bool startupDone = false;
        engine::Handle<engine::Object> content;
        engine::Handle<engine::ScrollView> scrollView;
        engine::Handle<engine::Label> pageCounterText;
        engine::Handle<engine::Label> totalText;      // on the list's own screen
        engine::Handle<engine::Label> menuTotalText;  // on the report menu's button
        engine::Handle<engine::Object> selectionPanel;
    };
    std::array<List, 3> lists;  // by EnumData::ReportType
    List& ListOf(EnumData::ReportType type);
    const List& ListOf(EnumData::ReportType type) const;

    std::vector<AllAttackInfo> allAttackInfo;
    std::vector<AllScoutingInfo> allScoutingInfo;
    std::vector<AllGatheredResourcesInfo> allGatheredResourcesInfo;

    // Built by the screens: a list row under `parent`, and a popup from its lines (whose rows it remembers in
    // reportGOsRefHolder, replacing the last popup's).
    std::function<engine::Object&(engine::Object& parent, EnumData::ReportType type)> buildRow;
    std::function<void(EnumData::ReportType type, const std::vector<PopupLine>& lines)> showPopup;
    std::vector<engine::Handle<engine::Object>> reportGOsRefHolder;
    engine::Handle<MailCounter> reportCounter;
    engine::Handle<engine::Object> gatheringScreen;  // the gathering list has no place among the menu screens

    // Opening a list goes back to its first page.
    void OpenAttackReport() { Open(EnumData::ReportType::AttackReports); }
    void OpenScoutingReport() { Open(EnumData::ReportType::Scout); }
    void OpenGatheringResourcesReport() { Open(EnumData::ReportType::GathringReports); }
    void RefreshAttackData() { OpenAttackReport(); }
    void RefreshScoutingData() { OpenScoutingReport(); }
    void Open(EnumData::ReportType type);
    void LoadNextPage(EnumData::ReportType type);
    void LoadPreviousPage(EnumData::ReportType type);
    void LoadNewReports(EnumData::ReportType type);

    // Start-up: asks for the list's current page and takes the answer without the page test.
    void LoadStartupPage(EnumData::ReportType type);
    bool StartupDone(EnumData::ReportType type) const { return ListOf(type).startupDone; }
    // A page answer; `requiredPage` none for a start-up answer.
    void OnPage(EnumData::ReportType type, std::optional<int> requiredPage, const std::string& json);

    void SelectionPanel(EnumData::ReportType type);
    void OnSelectButtonClicked(const std::string& reportId, EnumData::ReportType type,
                               const engine::Handle<engine::Image>& tickImage);
    void MultipleSelect(EnumData::ReportType type);
    void DeleteReports(EnumData::ReportType type);
    // The ticked ids that belong to shown rows, in ticking order.
    std::vector<std::string> TickedOnThisPage(EnumData::ReportType type) const;
    void RefreshDataAfterDelete(EnumData::ReportType type);

    // The popup of the shown row at `index` of its list.
    void SeeReport(EnumData::ReportType type, std::size_t index);

    static std::string PageRange(int page);
    void WritePageRange(EnumData::ReportType type);
    int BadgeCount() const;

    // A report as its row and popup read it; `userName` and `userId` are the signed-in player's.
    static AllAttackInfo ToAttackInfo(AllAttackReportDataUnitDeux report, const std::string& userName,
                                      const std::string& userId);
    static AllScoutingInfo ToScoutingInfo(const ScoutingReportData& report);
    static AllGatheredResourcesInfo ToGatheredInfo(const AllGatheredResourcesDataUnit& report);
    static std::string AttackRowText(const AllAttackInfo& info);
    static std::string ResultText(const AllAttackInfo& info);
    static std::string GatheringRowText(const AllGatheredResourcesInfo& info);
    static std::vector<PopupLine> AttackPopupLines(const AllAttackInfo& info);
    static std::vector<PopupLine> ScoutingPopupLines(const AllScoutingInfo& info);
    static std::vector<PopupLine> GatheringPopupLines(const AllGatheredResourcesInfo& info);

private:
    bool Convert(EnumData::ReportType type, const std::string& json);
    void ClearRows(EnumData::ReportType type);
    void LayOut(EnumData::ReportType type);
    void WriteTotals(EnumData::ReportType type);
};

}  // namespace messaging

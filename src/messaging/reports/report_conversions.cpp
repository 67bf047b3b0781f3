// How a report reads: its row's line and the lines of its popup, from the page already fetched.

#include <algorithm>
#include <cctype>
#include <utility>

#include "art/icons/icon_catalogue.h"
#include "city/city_enums.h"
#include "engine/base/log.h"
#include "engine/json/json_enum_names.h"
#include "messaging/reports/report_manager.h"
#include "messaging/reports/report_records.h"
#include "ui/text/shn_converter.h"

namespace messaging {
namespace {

using Line = ReportManager::PopupLine;
using Kind = ReportManager::PopupLine::Kind;
using EnumData::UserInWarState;

std::string Short(std::int64_t amount) { return ui::SHNConverter::GetShorthandNotation(amount); }

// A heading has no picture, so the second member stays empty.
void Section(std::vector<Line>& lines, std::string title) { lines.push_back({Kind::Section, {}, std::move(title)}); }

// A section that drew no row says so, so no section stands empty.
void EndSection(std::vector<Line>& lines, std::size_t before, std::string_view none) {
    // The count in `before` must be taken right after the heading is pushed. In the attack popup
    // the result, the sides and "Army" fill places 0 to 2, so `before` is 3; a size still at 3
    // here means that no row followed.
    if (lines.size() == before) lines.push_back({Kind::Empty, {}, std::string(none)});
}

// Gives nothing both when no lookup is registered and when the id is unknown. Either way a warning
// is logged and the caller leaves the row out.
std::optional<std::string> TroopName(const std::string& troopStatsId) {
    const auto& lookUp = ReportManager::hooks().troopName;
    std::optional<std::string> name = lookUp ? lookUp(troopStatsId) : std::nullopt;
    if (!name) engine::LogWarning("reports: troop {} is not in the catalogue; its row is skipped", troopStatsId);
    return name;
}

// Adds a row for each amount above zero, in a fixed order. With stone 500, gold 30 and the rest 0,
// the rows are Stone and Gold when withGold is true, and Stone alone when it is false, since gold
// is then replaced by 0 and dropped like any other zero.
void ResourceRows(std::vector<Line>& lines, const ReportManager::ResourcesInfo& amounts, bool withGold) {
    const std::pair<std::string_view, std::int64_t> kRows[] = {
        {"Stone", amounts.stone}, {"Wood", amounts.wood},     {"Ore", amounts.ore},
        {"Food", amounts.food},   {"Silver", amounts.silver}, {"Gold", withGold ? amounts.gold : 0},
    };
    // Matched to kRows by position, so a resource added or moved in one list must be added or
    // moved in the other.
    const std::string_view kIcons[] = {icons::Stone, icons::Wood, icons::Ore, icons::Food, icons::Silver, icons::Gold};
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        if (kRows[i].second <= 0) continue;
        lines.push_back({Kind::Row, std::string(kIcons[i]), std::string(kRows[i].first), Short(kRows[i].second),
                         "ResourcesInfoPrefab"});
    }
}

// "[TAG] Name" and its cell on the next line; without a tag from the name on.
std::string SideLabel(const std::string& tag, const std::string& name, ReportManager::Cell cell) {
    // Tag "ABC", name "Ann" and cell 12, 7 give "[ABC] Ann" and, below it, " X: 12, Y: 7".
    std::string label = tag.empty() ? std::string() : "[" + tag + "] ";
    return label + name + "\n X: " + std::to_string(cell.x) + ", Y: " + std::to_string(cell.y);
}

}  // namespace

// Turns a server report into what the row and the popup show, seen from the given player's side.
// The report is taken by value because a monster fight is first rewritten to look like a fight
// between two players, after which the rest of the method needs no special case.
ReportManager::AllAttackInfo ReportManager::ToAttackInfo(AllAttackReportDataUnitDeux report,
                                                         const std::string& userName, const std::string& userId) {
    if (report.attack_type == "MonsterAttack") {
        report.defender_username = "Monster";
        report.defender_alliance_tag.clear();
        CasualityData monster;
        // The monster becomes a single defender line without a troop id: one sent, and one dead
        // only if the attacker won. The popup thus lists it under "Army" every time and under
        // "Died" only after a victory.
        monster.troop_count = 1;
        monster.die_troop_count = report.winner == "Attacker" ? 1 : 0;
        monster.monsterName = report.monster_records.monster_name;
        report.defender_casualty.push_back(std::move(monster));
    }
    AllAttackInfo info;
    info.reportAttackID = report._id;
    // A name first; after a rename neither name is the player's, so the ids decide.
    const bool namedAttacker = !userName.empty() && report.attacker_username == userName;
    // An empty user name matches nobody; without that test it would match a report whose own name
    // is empty.
    const bool namedDefender = !userName.empty() && report.defender_username == userName;
    // A name outranks an id: if the player is named as defender, a matching attacker_id does not
    // make them the attacker. If neither name fits, attacker_id is tried before defender_id. When
    // nothing matches, userInWarstate stays unset and the texts speak of both sides by name.
    if (namedAttacker || (!namedDefender && !userId.empty() && report.attacker_id == userId)) {
        info.userInWarstate = UserInWarState::Attacker;
    } else if (namedDefender || (!userId.empty() && report.defender_id == userId)) {
        info.userInWarstate = UserInWarState::Defender;
    }
    if (info.userInWarstate == UserInWarState::Attacker) info.attackedWhomOrByWhom = report.defender_username;
    if (info.userInWarstate == UserInWarState::Defender) info.attackedWhomOrByWhom = report.attacker_username;
    info.dateTime = report.Created_date;
    AttackReportDataToShow& show = info.attackReportDataToShow;
    // Filled by position; the closing 0 stands for gold, which is not taken over from the report.
    show.attackResourcesInfo = {report.rss_grapped.stone, report.rss_grapped.wood,   report.rss_grapped.ore,
                                report.rss_grapped.food,  report.rss_grapped.silver, 0};
    for (const CasualityData& line : report.attacker_casualty) {
        show.attackTroopsListInfo.push_back(
            {line.troop_statistics_id, line.troop_count, line.die_troop_count, line.hospitalised_count});
    }
    for (const CasualityData& line : report.defender_casualty) {
        DefenseTroopsInfo troop{
            line.troop_statistics_id, {}, line.troop_count, line.die_troop_count, line.hospitalised_count};
        // The monster's name is kept only for a line without a troop id. AttackPopupLines relies
        // on the same empty id to choose between this name and the troop catalogue.
        if (line.troop_statistics_id.empty()) troop.monsterName = line.monsterName;
        show.defenseTroopsListInfo.push_back(std::move(troop));
    }
    show.attacker_alliance_tag = report.attacker_alliance_tag;
    show.attackerName = report.attacker_username;
    show.attackerLocation = {report.attacker_xy.x, report.attacker_xy.y};
    show.defender_alliance_tag = report.defender_alliance_tag;
    show.defenderName = report.defender_username;
    show.defenderLocation = {report.defender_xy.x, report.defender_xy.y};
    show.winner = report.winner;
    return info;
}

// Relies on the side ToAttackInfo has found. With no side set, as for a fight between two other
// players, the line names both, such as "Ann attacked Bob".
std::string ReportManager::AttackRowText(const AllAttackInfo& info) {
    if (info.userInWarstate == UserInWarState::Attacker) return "Attacked " + info.attackedWhomOrByWhom;
    if (info.userInWarstate == UserInWarState::Defender) return "Attacked by " + info.attackedWhomOrByWhom;
    return info.attackReportDataToShow.attackerName + " attacked " + info.attackReportDataToShow.defenderName;
}

// Reads the winner from the player's side: with "Defender" as winner an attacker gets "You Lost!"
// and a defender "You Won!". A player on neither side gets an empty text, and any other winner
// gives "No Result".
std::string ReportManager::ResultText(const AllAttackInfo& info) {
    if (!info.userInWarstate) return {};
    const std::string& winner = info.attackReportDataToShow.winner;
    const bool attacker = info.userInWarstate == UserInWarState::Attacker;
    if (winner == "Attacker") return attacker ? "You Won!" : "You Lost!";
    if (winner == "Defender") return attacker ? "You Lost!" : "You Won!";
    return "No Result";
}

// Copies the report into the shape ScoutingPopupLines reads. Nothing is filtered here: unknown
// troops, unknown buildings and zero counts are dropped only when the popup's lines are made.
ReportManager::AllScoutingInfo ReportManager::ToScoutingInfo(const ScoutingReportData& report) {
    AllScoutingInfo info;
    info.reportScoutingID = report._id;
    info.scoutedWhom = report.other_username;
    info.dateTime = report.Created_date;
    ScoutingReportDataToShow& show = info.scoutingReportDataToShow;
    show.location = {report.defender_xcoordinate, report.defender_ycoordinate};
    const Scoutingresources& seen = report.scoutingresources;
    show.scoutingResourcesInfo = {seen.stone, seen.wood, seen.ore, seen.food, seen.silver, 0};
    for (const Scoutingtroop& troop : report.scoutingtroops) {
        show.scoutingTroopsInfoList.push_back({troop.troop_statistics_id, troop.total_trained_troops_count});
    }
    // The hero part is optional in the report and is read only when present; otherwise the hero
    // entry keeps its initial values.
    if (report.defenderherostatdata) {
        show.scoutingHeroInfoList = {report.defenderherostatdata->hero_name,
                                     report.defenderherostatdata->level_specifics.level};
    }
    for (const Scoutingbuilding& building : report.scoutingbuildings) {
        show.scoutingBuildingsInfoList.push_back({building.building_id, 0, building.level});
    }
    return info;
}

ReportManager::AllGatheredResourcesInfo ReportManager::ToGatheredInfo(const AllGatheredResourcesDataUnit& report) {
    AllGatheredResourcesInfo info;
    info.gatheredResourceID = report._id;
    info.attackedResourceTileName = report.resource_tile_name;
    info.dateTime = report.Created_date;
    info.collectedResources = report.gathered_resources;
    ResourcesInfo& amounts = info.resources;
    const std::string& tile = report.resource_tile_name;
    // A tile yields one resource, so the whole amount goes to the field its name selects: "ore"
    // with 1200 sets ore to 1200. The match is exact and in lower case. For any other name no
    // field is set, though collectedResources still holds the amount.
    if (tile == "wood")
        amounts.wood = info.collectedResources;
    else if (tile == "stone")
        amounts.stone = info.collectedResources;
    else if (tile == "ore")
        amounts.ore = info.collectedResources;
    else if (tile == "food")
        amounts.food = info.collectedResources;
    else if (tile == "gold")
        amounts.gold = info.collectedResources;
    else if (tile == "silver")
        amounts.silver = info.collectedResources;
    else
        engine::LogWarning("reports: a gathering report of an unknown tile \"{}\"; it shows no amount", tile);
    return info;
}

std::string ReportManager::GatheringRowText(const AllGatheredResourcesInfo& info) {
    std::string tile = info.attackedResourceTileName;
    // The lambda takes an unsigned char because std::toupper is undefined for negative values,
    // which a plain char can hold. Only the local copy is changed: "wood" reads "Gathered WOOD
    // Resource Tile", and the record keeps its spelling.
    std::ranges::transform(tile, tile.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return "Gathered " + tile + " Resource Tile";
}

// Gives the popup's lines from top to bottom: the result, both sides, three troop sections and the
// resources. The order of the pushes is the order in the popup.
std::vector<ReportManager::PopupLine> ReportManager::AttackPopupLines(const AllAttackInfo& info) {
    const AttackReportDataToShow& show = info.attackReportDataToShow;
    std::vector<Line> lines;
    lines.push_back({Kind::Result, {}, ResultText(info)});
    lines.push_back({Kind::Sides,
                     {},
                     SideLabel(show.attacker_alliance_tag, show.attackerName, show.attackerLocation),
                     SideLabel(show.defender_alliance_tag, show.defenderName, show.defenderLocation)});
    // Describes one troop section. The two member pointers say which count to read from an
    // attacker's and a defender's line, so a single loop can draw all three sections.
    struct Column {
        const char* title;
        const char* none;
        std::int64_t AttackTroopsInfo::* attack;
        std::int64_t DefenseTroopsInfo::* defence;
        EnumData::ReportPool attackerTemplate;
        EnumData::ReportPool defenderTemplate;
    };
    using Pool = EnumData::ReportPool;
    const Column kColumns[] = {
        {"Army", "No troops marched", &AttackTroopsInfo::totalTroopsSent, &DefenseTroopsInfo::totalTroopsSent,
         Pool::AttackerTroopCompositionPrefab, Pool::DefenderTroopCompositionPrefab},
        {"Died", "None died", &AttackTroopsInfo::die_troop_count, &DefenseTroopsInfo::die_troop_count,
         Pool::AttackerTroopCasualtiesPrefab, Pool::DefenderTroopCasualtiesPrefab},
        {"Injured", "None injured", &AttackTroopsInfo::troopsHospitalised, &DefenseTroopsInfo::troopsHospitalised,
         Pool::AttackerTroopHospitalisedPrefab, Pool::DefenderTroopHospitalisedPrefab},
    };
    // Each section goes over the same troops with another count. An attacker's line with 100 sent,
    // 20 dead and 0 in hospital gives a row of 100 under "Army" and one of 20 under "Died". It
    // gives none under "Injured", which reads "None injured" if no other line adds a row.
    for (const Column& column : kColumns) {
        Section(lines, column.title);
        const std::size_t before = lines.size();
        for (const AttackTroopsInfo& troop : show.attackTroopsListInfo) {
            if (troop.*column.attack <= 0) continue;
            if (std::optional<std::string> name = TroopName(troop.troopStatsID)) {
                lines.push_back({Kind::Row, std::string(icons::Power), *name, Short(troop.*column.attack),
                                 std::string(engine::NameOf(column.attackerTemplate))});
            }
        }
        for (const DefenseTroopsInfo& troop : show.defenseTroopsListInfo) {
            if (troop.*column.defence <= 0) continue;
            // A line without a troop id is a monster and brings its own name. Asking the catalogue
            // for it would only log a warning and lose the row.
            std::optional<std::string> name =
                troop.troopStatsID.empty() ? std::optional(troop.monsterName) : TroopName(troop.troopStatsID);
            if (!name) continue;
            lines.push_back({Kind::Row, std::string(troop.troopStatsID.empty() ? icons::Monster : icons::Shield), *name,
                             Short(troop.*column.defence), std::string(engine::NameOf(column.defenderTemplate))});
        }
        EndSection(lines, before, column.none);
    }
    Section(lines, "Resources stolen");
    const std::size_t before = lines.size();
    ResourceRows(lines, show.attackResourcesInfo, false);
    // `before` here is the one declared after the loop, counted from the "Resources stolen"
    // heading.
    EndSection(lines, before, "Nothing was taken");
    return lines;
}

// Builds the five sections of a scouting popup. Location and Hero push exactly one row each and so
// need no EndSection; the other three can stay without rows and end with their own "none" text.
std::vector<ReportManager::PopupLine> ReportManager::ScoutingPopupLines(const AllScoutingInfo& info) {
    const ScoutingReportDataToShow& show = info.scoutingReportDataToShow;
    std::vector<Line> lines;
    Section(lines, "Location");
    lines.push_back({Kind::Row, std::string(icons::Location),
                     "X: " + std::to_string(show.location.x) + ", Y: " + std::to_string(show.location.y)});
    Section(lines, "Resources");
    std::size_t before = lines.size();
    ResourceRows(lines, show.scoutingResourcesInfo, false);
    EndSection(lines, before, "No resources seen");
    Section(lines, "Buildings");
    before = lines.size();
    for (const ScoutingBuildingInfo& building : show.scoutingBuildingsInfoList) {
        // Only ids that name a value of EnumData::Buildings get a row. Skipped ones add nothing,
        // so a list of nothing but unknown ids ends as "No buildings seen".
        if (!engine::ValueOfName<EnumData::Buildings>(building.buildingID)) {
            engine::LogWarning("reports: \"{}\" is no building kind; its row is skipped", building.buildingID);
            continue;
        }
        Line row{Kind::Row, std::string(icons::City),
                 building.buildingID + " of level " + std::to_string(building.level), "1", "BuildingInfoPrefab"};
        const auto& icon = ReportManager::hooks().buildingIcon;
        // The sprite is optional: without a hook, or when it has none for this building, the row
        // keeps just the city icon given above.
        if (std::optional<engine::Sprite> sprite = icon ? icon(building.buildingID) : std::nullopt) {
            row.picture = *sprite;
        }
        lines.push_back(std::move(row));
    }
    EndSection(lines, before, "No buildings seen");
    Section(lines, "Hero");
    lines.push_back({Kind::Row, std::string(icons::Hero), show.scoutingHeroInfoList.hero_name,
                     "Level: " + std::to_string(show.scoutingHeroInfoList.level), "HeroInfoPrefab"});
    Section(lines, "Troops");
    before = lines.size();
    for (const ScoutingTroopsInfo& troop : show.scoutingTroopsInfoList) {
        // Tested before the name is looked up, so a troop with none at home logs no warning even
        // if the catalogue lacks it.
        if (troop.totalTrainedTroops <= 0) continue;
        if (std::optional<std::string> name = TroopName(troop.troopStatsID)) {
            const auto& portrait = ReportManager::hooks().troopGoldImage;
            std::optional<std::string> image = portrait ? portrait(troop.troopStatsID) : std::nullopt;
            // A missing hook, a missing portrait and an empty name all fall back to the same
            // general icon, so the row does not go without a picture.
            if (!image || image->empty()) image = std::string(icons::MarchSize);
            lines.push_back({Kind::Row, *image, *name, Short(troop.totalTrainedTroops), "TroopsInfoPrefab"});
        }
    }
    EndSection(lines, before, "No troops at home");
    return lines;
}

std::vector<ReportManager::PopupLine> ReportManager::GatheringPopupLines(const AllGatheredResourcesInfo& info) {
    std::vector<Line> lines;
    Section(lines, "Resources gathered");
    const std::size_t before = lines.size();
    // Gold is let through here, unlike in the other two popups, because a gold tile can be
    // gathered. At most one row appears, as ToGatheredInfo fills one amount; an unknown tile or an
    // amount of 0 ends as "Nothing was gathered".
    ResourceRows(lines, info.resources, true);
    EndSection(lines, before, "Nothing was gathered");
    return lines;
}

}  // namespace messaging

// The detail screen of a lesson's next level, the two ways to research it, and the research answer.

#include <cmath>
#include <string>

#include "art/icons/icons.h"
#include "city/buildings/building_manager.h"
#include "city/city_enums.h"
#include "city/resources/resource_manager.h"
#include "core/timers/castle_view_timer_data_unit.h"
#include "core/timers/time_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "progression/research/enum_text.h"
#include "progression/research/lesson_ui_data.h"
#include "progression/research/research_enums.h"
#include "progression/research/research_manager.h"
#include "progression/research_screen/research_requests.h"
#include "progression/research_screen/research_screen.h"
#include "progression/research_screen/research_screen_enums.h"
#include "ui/navigation/object_pool.h"
#include "ui/navigation/ui_node.h"

namespace progression {
namespace {

// Takes its own copy, so the lesson keeps the underscored title: HERO_ATTACK is shown as HERO
// ATTACK.
std::string Spaced(std::string title) {
    for (char& c : title) {
        if (c == '_') c = ' ';
    }
    return title;
}

// With an empty icon name or an image that is gone, nothing is touched and the former picture
// stays.
void ShowIcon(const engine::Handle<engine::Image>& image, const std::string& icon) {
    if (engine::Image* shown = image.TryGet(); shown != nullptr && !icon.empty()) {
        shown->sprite = art::Icons::Shared().Get(icon);
    }
}

// Empty when there is no building manager or no plot is selected; the result is stored with the
// selected lesson and later goes into its timer.
std::string SelectedPlot() {
    const city::BuildingManager* city = city::BuildingManager::instance.TryGet();
    return city != nullptr && city->currentlySelected_plot_data != nullptr ? city->currentlySelected_plot_data->PlotId()
                                                                           : std::string();
}

}  // namespace

// The node steps forward before the data is filled in, because InitResearchData may call
// CloseDetail and that close must come last.
void ResearchScreen::ShowResearchThisLevel(LessonUIData& page) {
    engine::Log("ResearchThisLevel {} ? {} {}", engine::WriteJson(page.lessonData), page.onTier, page.sp);
    if (ui::UINode* node = researchScreenNode.TryGet()) node->GoNextNode();
    InitResearchData(page.lessonData, page.onTier, page.sp);
}

// Fills the detail screen for the level after the one already researched. The title and ids come
// from the argument, while the current level and the list of levels come from the page the manager
// holds under those ids.
void ResearchScreen::InitResearchData(const Lessondata& lessonData, std::int32_t onTier, const std::string& sp) {
    ResearchManager* research = ResearchManager::instance.TryGet();
    if (research == nullptr) return;
    // The tier counts from zero. One outside the list leaves the badge's frame and number as they
    // were, and the rest of the screen is still filled.
    if (onTier >= 0 && static_cast<std::size_t>(onTier) < research->tierInfoSprite.size()) {
        const TierInfoUI& tier = research->tierInfoSprite[static_cast<std::size_t>(onTier)];
        ShowIcon(tierNumberIcon, tier.tierNumberSprite);
        ShowIcon(tierFrame, tier.frameSprite);
    }
    const LessonUIData* page = research->GetResearchLevelSpecificList(lessonData.chapter_id, lessonData._id);
    if (page == nullptr) {
        // A lesson the book could not register has nothing to offer; an empty screen would stay open.
        CloseDetail();
        return;
    }
    const std::int32_t level = page->lessonData.updatedResearchValue.researchLevel;
    const auto& levels = page->lessonData.level_specifics;
    // The researched level doubles as the index of the next one, since the list starts with the
    // first level. With three entries, level 0 offers levels[0], level 2 offers the last, and
    // level 3 is past the end, so the screen closes.
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) {
        engine::LogError("research: {} at level {} has no next level", lessonData.title, level);
        CloseDetail();
        return;
    }
    const ResearchLevelSpecific& next = levels[static_cast<std::size_t>(level)];
    engine::Log("InitResearchData {}", engine::WriteJson(next));

    // Only the shown time is reduced by the player's researched lessons; next.time itself stays as
    // it is and is passed on as the original build time.
    const double reduced = research->GetModifiedEffectedValue(static_cast<int>(EnumData::VIPLevelBenefits::NONE),
                                                              {EnumData::ResearchLesson::RESEARCHING_TIME_REDUCTION},
                                                              static_cast<double>(next.time), false);
    // Whole units only, with the fraction dropped: 59.9 becomes 59.
    const auto realTime = static_cast<std::int64_t>(std::trunc(reduced));

    city::ResourceManager::ResourceUIDataClass panel;
    panel.nextLevel = next.level;
    panel.title = Spaced(lessonData.title);
    panel.upgradeTip = next.description;
    // These two names tell the panel which rows to make. JoinResourcePanel registers its pool
    // entries under the same NameOf results, so both places must use the same enum values.
    panel.prerequisteName = std::string(NameOf(EnumData::BuildingElementUI::ResearchPrerequisiteElementPrefab));
    panel.rewardName = std::string(NameOf(EnumData::BuildingElementUI::ResearchAchievementsElementPrefab));
    panel.foodReq = next.food;
    panel.woodReq = next.wood;
    panel.oreReq = next.ore;
    panel.silverReq = next.silver;
    panel.stoneReq = next.stone;
    panel.goldReq = next.gold;
    panel.xpGained = next.xp;
    panel.powerGained = next.power;
    panel.originalBuildTime = next.time;
    panel.realBuildTime = realTime;
    // From here on the panel receives the screen's own widgets, which BuildResearchDetail stored,
    // so that the resource service can write into them.
    panel.upgradeButton = upgradeButton;
    panel.instantUpgradeButton = instantUpgradeButton;
    panel.iconImage = tierIcon;
    panel.iconSprite = art::Icons::Shared().Get(sp);
    panel.titleText = titleTextUI;
    panel.upgradeOriginalTimeText = upgradeOriginalTimeText;
    panel.upgradeRealTimeText = upgradeRealTimeText;
    panel.upgradeInstantBuildCost = upgradeInstantBuildCostText;
    panel.upgradeText = upgradeDescriptionText;
    panel.upgradeLevelText = upgradeLevelText;
    if (city::ResourceManager* resources = city::ResourceManager::instance.TryGet()) {
        // Must come before ResourceRewardSetup, which needs the pool entries for the rows named
        // above.
        JoinResourcePanel();
        resources->ResourceRewardSetup(panel);
    } else {
        engine::LogError("research: no resource service to fill the detail screen");
    }

    // Remembers what is on offer: the level's id, the chapter and lesson, the level number and the
    // plot. OnResearchScheduled reads the plot back from here when the timer is made.
    currentlySelectedRsearchPostClassUnitData = ResearchPostClassUnit{
        next._id, lessonData.chapter_id, lessonData._id, lessonData.title, next.level, SelectedPlot()};
}

// The requirement and reward rows of the detail screen are made by the resource panel from its own pool.
void ResearchScreen::JoinResourcePanel() {
    city::ResourceManager* resources = city::ResourceManager::instance.TryGet();
    ui::ObjectPool* pool = resources != nullptr ? resources->resourcePool.TryGet() : nullptr;
    // Nothing is registered unless the pool, both row parents and both templates are there, so the
    // pool never gets just one of the two entries.
    if (pool == nullptr || !requirementRows || !rewardRows || !requirementRowTemplate || !rewardRowTemplate) return;
    // The table refers to the screen's members instead of copying them; it lives no longer than
    // this call.
    const struct {
        EnumData::BuildingElementUI name;
        const engine::Handle<engine::Object>& parent;
        const std::function<engine::Object&(engine::Object&)>& make;
    } rows[] = {
        {EnumData::BuildingElementUI::ResearchPrerequisiteElementPrefab, requirementRows, requirementRowTemplate},
        {EnumData::BuildingElementUI::ResearchAchievementsElementPrefab, rewardRows, rewardRowTemplate}};
    for (const auto& row : rows) {
        const std::string name(NameOf(row.name));
        // InitResearchData comes through here for each lesson it shows, so an entry already in the
        // pool under that name is not added twice.
        const bool known = std::any_of(pool->Pool.begin(), pool->Pool.end(),
                                       [&](const ui::PoolUnit& unit) { return unit.name == name; });
        if (!known) pool->Pool.push_back({name, row.make, 0, row.parent});
    }
}

// Hides the screen and keeps its objects, so the handles stored by BuildResearchDetail still work
// for the next lesson.
void ResearchScreen::CloseDetail() {
    if (engine::Object* detail = detailScreen.TryGet()) detail->SetActive(false);
}

void ResearchScreen::ResearchLesson() {
    ResearchRequests::ResearchPostAPI(std::string(city::NameOf(EnumData::TypeAction::usual)));
    // The screen would offer the same level again until the answer comes.
    CloseDetail();
}

// Differs from ResearchLesson only in the action sent; OnResearchScheduled tells the two apart by
// that same text.
void ResearchScreen::InstantResearchLesson() {
    ResearchRequests::ResearchPostAPI(std::string(city::NameOf(EnumData::TypeAction::instant)));
    CloseDetail();
}

// Handles the server's answer for both ways to research. An instant one raises the lesson's level
// at once; a usual one leaves the level alone and starts a timer. An unreadable answer changes
// nothing.
void ResearchScreen::OnResearchScheduled(const std::string& json, const std::string& type) {
    engine::Log("Json: {}", json);
    ResearchScheduledResponse answer;
    if (!engine::ReadJson(json, answer)) {
        engine::LogError("research: the research answer could not be read");
        return;
    }
    ResearchManager* research = ResearchManager::instance.TryGet();
    if (research == nullptr) return;
    const ResearchScheduledResponseUnit& data = answer.data;
    // Compared with the same NameOf text the request was made with, so the two must stay the same.
    // Any other type is treated as usual.
    if (type == city::NameOf(EnumData::TypeAction::instant)) {
        engine::Log("Research Type: Instant");
        research->IncrementLevelOfReserach(data.chapter_id, data.lesson_id);
        return;
    }
    engine::Log("Research Type: Usual");
    const LessonUIData* page = research->GetResearchLevelSpecificList(data.chapter_id, data.lesson_id);
    // Without a registered page there is neither a level nor a title to put on the timer.
    if (page == nullptr) return;
    core::TimeManager* timers = core::TimeManager::instance.TryGet();
    if (timers == nullptr) return;
    // A new research starts from nothing; the level rises with the server's completion push.
    auto timer = GetAcademyTimerData(page->lessonData.updatedResearchValue.researchLevel + 1,
                                     Spaced(page->lessonData.title), data.chapter_id, data.lesson_id, data.total_time,
                                     0, data._id, currentlySelectedRsearchPostClassUnitData.plot_id, 0, false);
    // The timer carries the level being worked towards: a lesson at level 2 gets a timer for level
    // 3.
    if (timer != nullptr) timers->AddTimerMaster(timer);
}

}  // namespace progression

#pragma once
// A running engine with the gameplay registry, a research table of a few lessons and a VIP table, and the
// research and VIP managers made from them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/frame/game_manager.h"
#include "core/requests/dashboard_manager.h"
#include "engine/widgets/widget_fixture.h"
#include "progression/research/research_manager.h"
#include "progression/research/research_stats_data.h"
#include "progression/vip/vip_manager.h"
#include "progression/vip/vip_stats_data.h"

namespace progression_test {

// A lesson of `tiers` tiers of `perTier` levels whose level n has the effect n x `step` percent.
inline progression::Lessondata Lesson(const std::string& title, int tiers, int perTier, int step) {
    progression::Lessondata lesson;
    lesson._id = "lesson_" + title;
    lesson.chapter_id = "chapter_1";
    lesson.title = title;
    lesson.total_tiers = tiers;
    lesson.level_per_tier = perTier;
    for (int level = 1; level <= tiers * perTier; ++level) {
        progression::ResearchLevelSpecific entry;
        entry._id = title + "_" + std::to_string(level);
        entry.level = level;
        entry.level_effect = level * step;
        lesson.level_specifics.push_back(entry);
    }
    return lesson;
}

// Levels needing 0, 100, 300 and 600 points; level n's FOOD_PRODUCTION benefit is 5 x n percent.
inline progression::AllVIPShopData VipTable() {
    progression::AllVIPShopData table;
    const std::int64_t points[] = {0, 100, 300, 600};
    for (int level = 1; level <= 4; ++level) {
        progression::VIPLevelStatsData row;
        row._id = "vip_" + std::to_string(level);
        row.level = level;
        row.required_points = points[level - 1];
        row.vipstatisticsitems.push_back(
            {"b" + std::to_string(level), "Food +", "%", "FOOD_PRODUCTION", 5 * level, ""});
        table.data.push_back(row);
    }
    table.vippointsubshop.push_back({20, 100, "points_100", "100 VIP Points", "", "Point"});
    table.vippointsubshop.push_back({50, 86400, "days_1", "VIP for 1 day", "", "Subscription"});
    return table;
}

class ProgressionTest : public testing_support::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        core::GameManager::hooks() = {};
        progression::ResearchManager::pageBuilder() = {};
        progression::ResearchManager::onPagesBuilt() = {};
        progression::ResearchStatsData::Shared().data = {
            {"chapter_1",
             "Economy",
             {Lesson("FOOD_PRODUCTION", 2, 5, 2), Lesson("RESEARCHING_TIME_REDUCTION", 1, 3, 10),
              Lesson("INFANTRY_TIER_II_TROOP_UNLOCK", 1, 1, 0), Lesson("NOT_A_LESSON", 1, 1, 0)}}};
        progression::AllVIPShopData::Shared() = VipTable();
    }
    void TearDown() override {
        progression::ResearchStatsData::Shared() = {};
        progression::AllVIPShopData::Shared() = {};
        WidgetTest::TearDown();
    }

    // Makes the managers; VIP from a login answer with these points and activation.
    void Start(std::int64_t vipPoints = 0, int vipActivated = 0) {
        core::DashboardManager::instance().dashBoardInfo.vippoints = vipPoints;
        core::DashboardManager::instance().dashBoardInfo.is_vipactivated = vipActivated;
        engine::Object& managers = screen->AddChild("Managers");
        managers.AddComponent<core::GameManager>();
        vip = &managers.AddComponent<progression::VIPManager>();
        research = &managers.AddComponent<progression::ResearchManager>();
        Frame();
        vip->InitialiseVip();
    }

    progression::ResearchManager* research = nullptr;
    progression::VIPManager* vip = nullptr;
};

}  // namespace progression_test

/*
 * Keeps the player's VIP points, level and active state, and writes them to the screen.
 * InitialiseVip loads the login data and the level table, then builds the buttons and packs; after
 * that GetPoints, OnVipUpdate and VipExpired change the state. Changes of points or level end in
 * SetUpSliderData, while activation goes through setSubsState to OnActivation. Level n sits at
 * position n - 1 in the arrays, and level 0 means that no threshold is reached. Widgets are
 * reached through handles, so a missing one is skipped while the state still changes.
 */
#include "progression/vip/vip_manager.h"

#include <algorithm>

#include "art/icons/icons.h"
#include "core/frame/game_manager.h"
#include "core/requests/dashboard_manager.h"
#include "engine/base/log.h"
#include "engine/render/animator.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "progression/research/enum_text.h"
#include "progression/research/research_enums.h"
#include "progression/shop/feature_links.h"
#include "progression/vip/vip_level_info_script.h"
#include "progression/vip/vip_point_sub_script.h"
#include "progression/vip/vip_script.h"
#include "ui/kit/indicators.h"
#include "ui/kit/kit_parts.h"
#include "ui/text/shn_converter.h"

namespace progression {
namespace {

void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
    if (auto* target = label.TryGet()) target->SetText(text);
}

std::string Short(std::int64_t amount) { return ui::SHNConverter::GetShorthandNotation(amount); }

}  // namespace

// Takes a position, not a level. For level n, ThresholdAt(n - 1) is where that level begins and
// ThresholdAt(n) where the next one does. A position outside the table gives 0.
std::int64_t VIPManager::ThresholdAt(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= vipUnitShopDataArr.size()) return 0;
    return vipUnitShopDataArr[static_cast<std::size_t>(position)].required_points;
}

int VIPManager::LevelAt(int position) const {
    if (position < 0 || static_cast<std::size_t>(position) >= vipUnitShopDataArr.size()) return 0;
    return vipUnitShopDataArr[static_cast<std::size_t>(position)].level;
}

int VIPManager::LevelForPoints(std::int64_t points) const {
    int level = 0;
    // The last row reached wins, so this relies on thresholds rising with the level. With
    // thresholds 100, 300 and 600, 350 points pass the first two rows and give level 2.
    for (const auto& row : vipUnitShopDataArr) {
        if (points >= row.required_points) level = row.level;
    }
    return level;
}

void VIPManager::InitialiseVip() {
    // Bound before its first use on the next lines. VipExpired goes through the same function, so
    // login and expiry share one path.
    setSubsState = engine::Bind(*this, &VIPManager::OnActivation);
    const core::DashboardInfo& login = core::DashboardManager::instance().dashBoardInfo;
    setSubsState(login.is_vipactivated);

    const AllVIPShopData& table = AllVIPShopData::Shared();
    maxLevelsSet = static_cast<int>(table.data.size());
    currentVIPPoints = login.vippoints;
    // Sized first and then filled by level number, so the order of rows in the table does not
    // matter.
    vipUnitShopDataArr.assign(table.data.size(), VIPLevelStatsData{});
    for (const auto& level : table.data) {
        // Levels are numbered 1 to the count without gaps; one outside that has no place.
        if (level.level < 1 || level.level > maxLevelsSet) {
            engine::LogError("vip: level {} is outside 1 to {}", level.level, maxLevelsSet);
            continue;
        }
        vipUnitShopDataArr[static_cast<std::size_t>(level.level - 1)] = level;
    }
    for (const auto& pack : table.vippointsubshop) {
        // Only the exact type "Subscription" goes to the validity list; any other type lands among
        // the point packs.
        engine::Object* parent = pack.type == "Subscription" ? vipSubParent.TryGet() : vipPointParent.TryGet();
        if (parent == nullptr || !vipPointSubPref) continue;
        auto* row = vipPointSubPref(*parent).GetComponent<VIPPointSubScript>();
        if (row == nullptr) continue;
        row->InitialiseVPPointSub(pack, buyVipPointIcon);
        // If two packs share an id, both rows are built but a lookup finds the later one.
        vipPointSubScriptDic.insert_or_assign(pack._id, engine::Handle<VIPPointSubScript>(*row));
    }
    currentVIPLevel = 0;
    for (std::size_t position = 0; position < vipUnitShopDataArr.size(); ++position) {
        const VIPLevelStatsData& level = vipUnitShopDataArr[position];
        VIPScript* button = nullptr;
        // Without a parent or template no button is made, but the loop still works out the level
        // and the thresholds.
        if (auto* parent = vipParent.TryGet(); parent != nullptr && vipPrefab) {
            button = vipPrefab(*parent).GetComponent<VIPScript>();
        }
        if (button != nullptr) {
            vipScriptArr.emplace_back(*button);
            button->vipUnitShopData = level;
            if (auto* text = button->levelText.TryGet()) kit::SetShadowedText(*text, std::to_string(level.level));
            button->Owner().SetName("VIP Level " + std::to_string(level.level));
        }
        const bool locked = currentVIPPoints < level.required_points;
        if (button != nullptr) button->SetLocked(locked);
        // Positions run upwards, so the last unlocked one leaves its level here; if none is
        // unlocked the level stays 0.
        if (!locked) currentVIPLevel = level.level;
        cummualtivePointsArr.push_back(level.required_points);
        cummulativePoint = level.required_points;
    }
    SetUpSliderData();
    SetTexts();
}

void VIPManager::SetTexts() {
    const int level = currentVIPLevel;
    SetText(currentPointText, Short(ThresholdAt(std::max(0, level - 1))));
    // The top level has no next threshold, so a word takes the number's place.
    SetText(nextPointText, level < maxLevelsSet ? Short(ThresholdAt(std::max(0, level))) : std::string("MAX"));
    SetText(currentVIPPointText, Short(currentVIPPoints));
    if (level < maxLevelsSet) SetText(nextLevelText, "VIP " + std::to_string(LevelAt(std::max(0, level))));
    SetText(currentVIPLevelTextOnIcon, std::to_string(level == 0 ? 0 : LevelAt(std::max(0, level - 1))));
}

// Applies a new active state to the icon, the blink and the level pages. Only 0 and 1 have an
// effect on the screen; another value is stored and nothing else happens.
void VIPManager::OnActivation(int state) {
    isActivated = state;
    auto* registry = core::GameManager::instance.TryGet();
    std::vector<VIPLevelInfoScript*> pages;
    if (registry != nullptr) pages = registry->getElementsOfType<VIPLevelInfoScript>();
    if (state == 0) {
        engine::Log("VIP Status: Inactive");
        if (auto* icon = VIPButtonIcon.TryGet(); icon != nullptr && !inactiveVIPImage.empty()) {
            icon->sprite = art::Icons::Shared().Get(inactiveVIPImage);
        }
        // Gives up the manager's share of the timer; the timer object lives on if something else
        // still holds it.
        vipRunningTimer.reset();
        if (auto* animator = VIPButtonAnimator.TryGet()) {
            animator->SetEnabled(true);
            animator->Play("VIPInactiveBlackBlink");
        }
        // Activation is offered only on the page of the player's own level, the same rule
        // VIPLevelInfoScript::Initialise applies.
        for (auto* page : pages) page->ShowActivate(page->vipUnitShopdata.level == currentVIPLevel);
    } else if (state == 1) {
        engine::Log("VIP Status: Active");
        if (auto* animator = VIPButtonAnimator.TryGet()) animator->SetEnabled(false);
        if (auto* icon = VIPButtonIcon.TryGet()) {
            icon->color = glm::vec4(1.0f);
            if (!activeVIPIcon.empty()) icon->sprite = art::Icons::Shared().Get(activeVIPIcon);
        }
        for (auto* page : pages) page->ShowActivate(false);
    }
}

// Adds to the points held here, unlike OnVipUpdate, which replaces them, so one gain must not go
// through both. The level is then worked out again from the total, and may rise by several at
// once.
void VIPManager::GetPoints(std::int64_t pointsToAdd) {
    const int previous = currentVIPLevel;
    currentVIPPoints += pointsToAdd;
    currentVIPLevel = LevelForPoints(currentVIPPoints);
    if (currentVIPLevel >= previous) {
        // Going from level 2 to 4 visits positions 1 to 3, the buttons of levels 2, 3 and 4. From
        // level 0 the start is held at 0, and if the level is still 0 the loop does not run.
        const int from = std::max(0, previous - 1);
        for (int position = from; position <= currentVIPLevel - 1; ++position) {
            if (static_cast<std::size_t>(position) >= vipScriptArr.size()) break;
            if (auto* button = vipScriptArr[static_cast<std::size_t>(position)].TryGet()) button->SetLocked(false);
        }
    }
    SetUpSliderData();
}

// Redraws the bar and its labels from currentVIPLevel and currentVIPPoints, so both must be set
// before the call. There are three cases: below the first level, between two levels, and at the
// top, where the bar keeps its starting value of 1 and is full.
void VIPManager::SetUpSliderData() {
    const int level = currentVIPLevel;
    float bar = 1.0f;
    if (level == 0) {
        // Below the first threshold: the bar runs from nothing to the first level.
        SetText(currentLevelText, "VIP 0");
        SetText(currentVIPLevelTextOnIcon, "0");
        SetText(nextLevelText, "VIP " + std::to_string(LevelAt(0)));
        SetText(currentPointText, Short(0));
        SetText(nextPointText, Short(ThresholdAt(0)));
        minPoints = 0;
        maxPoints = ThresholdAt(0);
        // A first threshold of 0, as with an empty table, would divide by zero; the bar is shown
        // full instead.
        bar = maxPoints > 0 ? static_cast<float>(currentVIPPoints) / static_cast<float>(maxPoints) : 1.0f;
        SetText(currentVIPPointText, Short(currentVIPPoints));
    } else if (level < maxLevelsSet) {
        const int current = LevelAt(std::max(0, level - 1));
        SetText(currentLevelText, "VIP " + std::to_string(current));
        SetText(currentVIPLevelTextOnIcon, std::to_string(current));
        SetText(nextLevelText, "VIP " + std::to_string(LevelAt(std::max(0, level))));
        SetText(currentPointText, Short(ThresholdAt(std::max(0, level - 1))));
        SetText(nextPointText, Short(ThresholdAt(std::max(0, level))));
        minPoints = ThresholdAt(level - 1);
        maxPoints = ThresholdAt(level);
        const auto band = static_cast<float>(maxPoints - minPoints);
        // The bar measures progress inside the current band, not from zero. With thresholds 100
        // and 300, 150 points at level 1 give (150 - 100) / 200 = 0.25. A band without width
        // counts as full.
        bar = band > 0.0f ? static_cast<float>(currentVIPPoints - minPoints) / band : 1.0f;
        SetText(currentVIPPointText, Short(currentVIPPoints));
    } else {
        SetText(currentVIPPointText, Short(currentVIPPoints));
        SetText(currentLevelText, "VIP " + std::to_string(LevelAt(std::max(0, level - 2))));
        SetText(nextLevelText, "VIP " + std::to_string(LevelAt(std::max(0, level - 1))));
        engine::Log("You have maxed out your levels");
    }
    if (auto* slider = uiProgressSlider.TryGet()) slider->SetFraction(bar);
}

// Finds the benefit by comparing the enum's name with each row's category, and the first match
// wins. Level 0 and a benefit the level lacks both give 0. The level alone decides; isActivated is
// not read here.
int VIPManager::GetEffectedValueFromVIPBenefitsType(int vipLevelBenefits) const {
    const int position = currentVIPLevel - 1;
    if (position < 0 || static_cast<std::size_t>(position) >= vipUnitShopDataArr.size()) return 0;
    const std::string_view name = NameOf(static_cast<EnumData::VIPLevelBenefits>(vipLevelBenefits));
    for (const auto& benefit : vipUnitShopDataArr[static_cast<std::size_t>(position)].vipstatisticsitems) {
        // The test for an empty name keeps an enum value without a name from matching a row whose
        // category is blank.
        if (!name.empty() && benefit.category == name) return benefit.affected_value;
    }
    return 0;
}

// Returns null, with a log line, both for an unknown id and for a row whose object is gone, so
// callers must test the result.
VIPPointSubScript* VIPManager::GetPointsForVIPPointPackID(const std::string& id) const {
    const auto found = vipPointSubScriptDic.find(id);
    VIPPointSubScript* row = found == vipPointSubScriptDic.end() ? nullptr : found->second.TryGet();
    if (row == nullptr) engine::LogError("Could not find the point pack for this id: {}", id);
    return row;
}

void VIPManager::OnVipUpdate(const VIPResponse& update) {
    // A level the table doesn't hold would light no benefit and read past the levels: it is skipped.
    if (update.vip_level < 0 || update.vip_level > maxLevelsSet) {
        engine::LogError("vip: the update names level {}, outside 0 to {}; the level stays {}", update.vip_level,
                         maxLevelsSet, currentVIPLevel);
    } else {
        // The level is taken from the push and not derived from its points.
        currentVIPLevel = update.vip_level;
    }
    // The points are taken even when the level was refused.
    currentVIPPoints = update.vip_points;
    SetUpSliderData();
}

void VIPManager::VipExpired() {
    // The function is empty until InitialiseVip binds it, and a push may come earlier. It runs
    // before the boosts are refreshed, so isActivated already reads 0 by then.
    if (setSubsState) setSubsState(0);
    // The VIP benefits leave the stronghold's totals with it.
    if (FeatureLinks::Get().RefreshActiveBoosts) FeatureLinks::Get().RefreshActiveBoosts();
}

}  // namespace progression

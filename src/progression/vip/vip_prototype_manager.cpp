/*
 * Builds rows of placeholder VIP data when the component awakes. The lists are filled first, then
 * each entry gets a row from its template and its texts go into that row's labels. The screen
 * stack works independently of those rows.
 */
#include "progression/vip/vip_prototype_manager.h"

#include <vector>

#include "engine/scene/object.h"
#include "engine/widgets/label.h"

namespace progression {
namespace {

// Fills a row's labels in order with the texts; extra texts or labels are left alone.
void Fill(engine::Object& row, const std::vector<std::string>& texts) {
    // Texts are matched to labels by position alone, so reordering the labels in a template
    // changes which text each one shows.
    std::vector<engine::Label*> labels;
    row.GetComponentsInChildren(labels, true);
    for (std::size_t i = 0; i < labels.size() && i < texts.size(); ++i) labels[i]->SetText(texts[i]);
}

}  // namespace

void VipManager::Awake() {
    instance = engine::Handle<VipManager>(*this);
    // Must precede MakeRows, which reads the lists filled here.
    FillPlaceholders();
    MakeRows();
}

void VipManager::FillPlaceholders() {
    currentLevel = 1;
    currentPoints = 100;
    // The levels are appended one by one, so the list is emptied first; the other two lists are
    // replaced whole.
    levels.clear();
    // Each level needs five points more than the one before: 5 for level 1, 500 for level 100.
    // Only level 1 starts unlocked.
    for (std::int32_t level = 1; level <= 100; ++level) levels.push_back({5 * level, level == 1, level});
    subscriptions = {
        {0, 100000, "1 Day VIP", "Activate vip for 1 day", EnumData::CurrencyType::Gold, 10},
        {0, 100000, "1 Day VIP", "Activate vip for 1 day", EnumData::CurrencyType::Gold, 20},
    };
    pointPacks = {
        {100, "100 Vip points", "Grab Vip Points", EnumData::CurrencyType::Gold, 10},
        {200, "100 Vip points", "Grab Vip Points", EnumData::CurrencyType::Gold, 20},
    };
}

std::vector<std::string> VipManager::VipActivateTexts(const VipSub& offer) {
    return {offer.title, offer.description, std::to_string(offer.own), std::to_string(offer.currencyRequired)};
}

// A section lacking its parent or its template is skipped without affecting the others. Rows are
// only added here, so a second call would add a second set.
void VipManager::MakeRows() {
    if (auto* parent = vipMainContent.TryGet(); parent != nullptr && VipLevelIcon) {
        for (const VipLevel& level : levels) Fill(VipLevelIcon(*parent), {std::to_string(level.vipLevelNumber)});
    }
    if (auto* parent = vipSubscriptionContent.TryGet(); parent != nullptr && VipActivate) {
        for (const VipSub& offer : subscriptions) Fill(VipActivate(*parent), VipActivateTexts(offer));
    }
    if (auto* parent = vipPointsContent.TryGet(); parent != nullptr && VipPack) {
        for (const VipPointsPack& pack : pointPacks) {
            Fill(VipPack(*parent), {pack.title, pack.description, std::to_string(pack.currencyRequired)});
        }
    }
}

// The screen below stays active, which is why screenPop has nothing to show again.
void VipManager::screenPush(engine::Object& screen) {
    screen.SetActive(true);
    screenStack.emplace_back(screen);
}

void VipManager::screenPop() {
    if (screenStack.empty()) return;
    // A screen that no longer exists is still taken off the stack.
    if (auto* screen = screenStack.back().TryGet()) screen->SetActive(false);
    screenStack.pop_back();
}

}  // namespace progression

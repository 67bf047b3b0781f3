/*
 * Builds the quest screen as a tree of widgets and gives QuestManager handles to the parts that
 * change later: the clock, the row containers and the views to switch. Rows and category tabs are
 * not made here; the functions that build them are registered with the game manager under their
 * keys. Screens and pages are hidden and shown, not destroyed, so the handles stay good while the
 * screen is closed. The click callbacks hold handles too, and do nothing once their target is
 * gone.
 */
#include "progression/quests/quests_layout.h"

#include <memory>
#include <string>
#include <vector>

#include "core/frame/game_manager.h"
#include "engine/render/animator.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget_factory.h"
#include "progression/quests/quest_cat_script.h"
#include "progression/quests/quest_manager.h"
#include "progression/quests/quest_script.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace progression {
namespace {

// The 64 high head, the 110 high rewards and a foot as high as a button have to fit into this
// together with the gaps between them.
constexpr float kRowHeight = 370.0f;
constexpr float kTabHeight = 150.0f;
constexpr float kRewardIcon = 52.0f;
// The icon name for legend coins; the other rewards take theirs from icons.
constexpr std::string_view kLegendCoins = "gems";

// Builds one reward as an icon with its amount underneath, in a group that shares the line's width
// with the other rewards.
QuestScript::RewardGroup RewardGroup(engine::Object& rewards, std::string_view icon, const char* name) {
    engine::RectTransform& group = kit::Block(rewards, name, {0.0f, 110.0f});
    kit::ShareWidth(group.Owner());
    engine::RectTransform& picture = kit::Block(group.Owner(), "Icon", {kRewardIcon, kRewardIcon});
    picture.Place({0.5f, 1.0f}, {kRewardIcon, kRewardIcon}, {0.0f, -4.0f});
    kit::IconImage(picture.Owner(), icon, kRewardIcon);
    engine::RectTransform& words = engine::MakeWidget(group.Owner(), "Amount");
    // The top 62 are kept free for the icon, which leaves 48 of the group's 110 for the amount.
    words.Stretch(0.0f, 0.0f, 0.0f, 62.0f);
    engine::Label& text = kit::Text(words.Owner(), "", kit::theme::text::kLabel, engine::HorizontalAlign::Center);
    // Both handles are needed: the object stands for the whole group, the label for its amount,
    // which is blank until one is written.
    return {engine::Handle<engine::Object>(group.Owner()), engine::Handle<engine::Label>(text)};
}

// A quest row: title and claimed / total levels, one level's rewards, and the claim button.
engine::Object& QuestRowTemplate(engine::Object& parent) {
    engine::Object& panel = kit::Panel(parent, kit::PanelKind::Parchment, kRowHeight);
    // The panel is the surface to fill, while its parent counts as the row and gets the name and
    // the script. This relies on kit::Panel wrapping what it returns; without a wrapper they would
    // land on the list itself.
    engine::Object& row = panel.Parent() != nullptr ? *panel.Parent() : panel;
    row.SetName("QuestRow");
    auto& script = row.AddComponent<QuestScript>();
    engine::Object& column = kit::Column(panel, 8.0f);

    engine::RectTransform& head = kit::Block(column, "Head", {0.0f, 64.0f});
    engine::Label& title =
        kit::Text(head.Owner(), "", kit::theme::text::kName, engine::HorizontalAlign::Left, 0.0f, "Title");
    // The title stops 210 short of the right edge: 200 for the count and a gap of 10.
    engine::RectOf(title.Owner()).Stretch(0.0f, 0.0f, 210.0f, 0.0f);
    script.questTitleText = title;
    engine::RectTransform& count = engine::MakeWidget(head.Owner(), "Count");
    count.Place({1.0f, 0.5f}, {200.0f, 64.0f});
    script.claimedByTotalText = kit::Text(count.Owner(), "", kit::theme::text::kFigure, engine::HorizontalAlign::Right);

    engine::RectTransform& rewards = kit::Block(column, "Rewards", {0.0f, 110.0f});
    auto& line = rewards.Owner().AddComponent<engine::HorizontalLayoutGroup>();
    line.spacing = 8.0f;
    line.childForceExpandHeight = true;
    script.gold = RewardGroup(rewards.Owner(), icons::Gold, "Gold");
    script.legendCoins = RewardGroup(rewards.Owner(), kLegendCoins, "LegendCoins");
    script.food = RewardGroup(rewards.Owner(), icons::Food, "Food");
    script.wood = RewardGroup(rewards.Owner(), icons::Wood, "Wood");
    script.stone = RewardGroup(rewards.Owner(), icons::Stone, "Stone");
    script.ore = RewardGroup(rewards.Owner(), icons::Ore, "Ore");
    script.silver = RewardGroup(rewards.Owner(), icons::Silver, "Silver");

    engine::RectTransform& foot = kit::Block(column, "Foot", {0.0f, kit::theme::kButtonHeight});
    engine::RectTransform& note = engine::MakeWidget(foot.Owner(), "Note");
    // 380 on the right is the 360 wide claim button and a gap of 20.
    note.Stretch(0.0f, 0.0f, 380.0f, 0.0f);
    kit::Text(note.Owner(), "Reward of one level", kit::theme::text::kMuted);
    // Each call of the template builds a new script and button, so the callback is tied to its own
    // row. It looks the script up at the click, and a click on a row that is gone does nothing.
    engine::Handle<QuestScript> handle(script);
    engine::Button& claim = kit::MakeButton(
        foot.Owner(), kit::ButtonKind::Go, "Claim",
        [handle] {
            if (auto* shown = handle.TryGet()) shown->onClaimReward();
        },
        360.0f);
    engine::RectOf(claim.Owner()).Place({1.0f, 0.5f}, {360.0f, kit::theme::kButtonHeight});
    // Off from the start, so a row that has no quest data yet can't be claimed.
    claim.SetInteractable(false);
    script.claimButton = claim;
    return row;
}

// A category tab: its name, a mark while one of its quests can be claimed, and an arrow into it.
engine::Object& QuestCatTemplate(engine::Object& parent) {
    engine::Object& panel = kit::Panel(parent, kit::PanelKind::Ink, kTabHeight);
    // As with the quest row, the panel's parent is the object that is named, scripted and
    // returned.
    engine::Object& tab = panel.Parent() != nullptr ? *panel.Parent() : panel;
    tab.SetName("QuestCategory");
    auto& script = tab.AddComponent<QuestCatScript>();
    // A fully transparent rectangle over the whole tab, so that a touch counts anywhere on it and
    // not just on the drawn parts.
    engine::Image& touch = engine::MakeColorRect(tab, glm::vec4(0.0f), "Touch");
    engine::RectOf(touch.Owner()).Stretch();
    auto& button = tab.AddComponent<engine::Button>();
    engine::Handle<QuestCatScript> handle(script);
    button.onClick.Add(script, [handle] {
        if (auto* shown = handle.TryGet()) shown->showData();
    });
    // The block is made without a size and placed by the next statement, which finds it by name
    // and uses the result directly, so the two names must stay the same.
    kit::IconImage(kit::Block(panel, "Mark", {0.0f, 0.0f}).Owner(), icons::Quests, 64.0f);
    engine::RectOf(*panel.Find("Mark")).Place({0.0f, 0.5f}, {80.0f, 80.0f}, {20.0f, 0.0f});
    script.categoryText = kit::Text(panel, "", kit::theme::text::kStatus, engine::HorizontalAlign::Left, 0.0f, "Name");
    // The name keeps clear of the mark on the left with 124, and of the badge and the arrow on the
    // right with 200.
    engine::RectOf(script.categoryText->Owner()).Stretch(124.0f, 0.0f, 200.0f, 0.0f);
    engine::Label& badge = kit::CountBadge(panel, 1);  // a mark, not a count
    badge.SetText("!");
    // The badge label's parent is moved and hidden rather than the label, so the badge's
    // background goes with its text.
    engine::Object& indicator = badge.Owner().Parent() != nullptr ? *badge.Owner().Parent() : badge.Owner();
    engine::RectOf(indicator).Place({1.0f, 0.5f}, {56.0f, 56.0f}, {-130.0f, 0.0f});
    indicator.SetActive(false);
    script.questAvailableIndicator = indicator;
    // The arrow is only a picture; the button on the tab takes the click.
    engine::RectTransform& arrow = kit::Block(panel, "Arrow", {64.0f, 64.0f});
    arrow.Place({1.0f, 0.5f}, {64.0f, 64.0f}, {-50.0f, 0.0f});
    kit::IconImage(arrow.Owner(), icons::Forward, 52.0f);
    return tab;
}

// Makes a page that fills the body, inset by half the screen margin on the left and right and by
// nothing above and below.
engine::Object& Page(engine::Object& body, const char* name) {
    engine::RectTransform& page = engine::MakeWidget(body, name);
    page.Stretch(kit::theme::kScreenMargin / 2.0f, 0.0f, kit::theme::kScreenMargin / 2.0f, 0.0f);
    return page.Owner();
}

// A list below a strip `top` high.
kit::ListParts ListBelow(engine::Object& page, float top, std::string_view emptyText) {
    engine::RectTransform& place = engine::MakeWidget(page, "Rows");
    // Only the top edge is inset: with `top` 110 the list starts 110 below the page's upper edge
    // and runs to its bottom.
    place.Stretch(0.0f, 0.0f, 0.0f, top);
    return kit::List(place.Owner(), emptyText, 20.0f);
}

}  // namespace

// Calling this a second time would append both templates again and point the manager's handles at
// the newer screen.
engine::Object& BuildQuestScreen(engine::Object& canvasRoot, QuestManager& quests, core::GameManager& game) {
    game.prefabs.push_back({std::string(core::GameManager::KEY_QUEST), QuestRowTemplate});
    game.prefabs.push_back({std::string(core::GameManager::KEY_QUEST_CAT), QuestCatTemplate});

    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, "Quests");
    holder.Stretch();
    engine::Object& root = holder.Owner();
    engine::Handle<engine::Object> self(root);
    kit::ScreenFrame screen = kit::FullScreen(root, "Quests", [self] {
        if (auto* shown = self.TryGet()) shown->SetActive(false);
    });
    // The tab callback is created before the pages exist, so it shares a list that is filled
    // further down. A call before then finds the list empty and changes nothing. The order of
    // filling must match the tab names: index 0 is Daily, index 1 is Empire.
    auto pages = std::make_shared<std::vector<engine::Handle<engine::Object>>>();
    kit::ScreenTabs(screen, {"Daily", "Empire"}, [pages](int index) {
        for (std::size_t i = 0; i < pages->size(); ++i) {
            if (auto* page = (*pages)[i].TryGet()) page->SetActive(static_cast<int>(i) == index);
        }
    });

    engine::Object& daily = Page(*screen.body, "DailyPage");
    pages->emplace_back(daily);
    engine::RectTransform& clock = engine::MakeWidget(daily, "Clock");
    clock.Place({0.5f, 1.0f}, {0.0f, 90.0f}, {0.0f, -55.0f});
    // Spreading the anchors over the full width after Place makes the width of 0 mean "as wide as
    // the page", while the height stays 90.
    clock.anchorMin = {0.0f, 1.0f};
    clock.anchorMax = {1.0f, 1.0f};
    quests.dailyQuestClockText =
        kit::Text(clock.Owner(), "Quest Renews In: ...", kit::theme::text::kFigure, engine::HorizontalAlign::Center);
    quests.dailyQuestContent =
        ListBelow(daily, 110.0f, "Every daily quest is claimed. New ones come at midnight.").rows;

    engine::Object& empire = Page(*screen.body, "EmpirePage");
    pages->emplace_back(empire);
    engine::RectTransform& tabsView = engine::MakeWidget(empire, "Categories");
    tabsView.Stretch();
    kit::ListParts tabs = kit::List(tabsView.Owner(), "No empire quests yet.", 20.0f);
    quests.empireQuestContent = tabs.rows;
    quests.empireQuestScroll = tabs.list->GetComponent<engine::ScrollView>();
    // This is the list as a whole, for switching it on and off; the two handles above are for
    // filling it and scrolling it.
    quests.empireQuestScrollView = engine::Handle<engine::Object>(tabsView.Owner());

    // The open category fills the same page as the category list, so just one of the two may be
    // active at a time. The "All Categories" button goes back to the list, hiding this view before
    // it shows the other.
    engine::RectTransform& openView = engine::MakeWidget(empire, "Category");
    openView.Stretch();
    engine::Handle<engine::Object> tabsHandle(tabsView.Owner());
    engine::Handle<engine::Object> openHandle(openView.Owner());
    engine::RectTransform& backStrip = engine::MakeWidget(openView.Owner(), "BackStrip");
    backStrip.anchorMin = {0.0f, 1.0f};
    backStrip.anchorMax = {1.0f, 1.0f};
    backStrip.pivot = {0.5f, 1.0f};
    backStrip.sizeDelta = {0.0f, kit::theme::kButtonHeight};
    backStrip.anchoredPosition = {0.0f, -20.0f};
    engine::Button& allCategories = kit::MakeButton(
        backStrip.Owner(), kit::ButtonKind::Plain, "All Categories",
        [tabsHandle, openHandle] {
            if (auto* open = openHandle.TryGet()) open->SetActive(false);
            if (auto* list = tabsHandle.TryGet()) list->SetActive(true);
        },
        560.0f);
    engine::RectOf(allCategories.Owner()).Place({0.5f, 0.5f}, {560.0f, kit::theme::kButtonHeight});
    // The strip starts 20 below the top and is one button high, so the extra 40 leaves 20 above
    // the button and 20 between it and the list.
    quests.selectedEmpireCategoryContent =
        ListBelow(openView.Owner(), kit::theme::kButtonHeight + 40.0f, "No quests in this category.").rows;
    quests.selectedQuestCatagoryScrollView = engine::Handle<engine::Object>(openView.Owner());
    openView.Owner().SetActive(false);
    // Daily is the first tab, so the pages start as the tab callback would leave them for index 0.
    empire.SetActive(false);

    root.SetActive(false);
    return root;
}

// Builds a one second loop that swells the icon to 1.18 at 0.3, lets it dip to 0.94 at 0.6 and
// brings it back to 1. The first and last keys are equal, so the loop repeats without a jump. The
// curve finds its target by the name "Icon", which the button's child must keep.
void AnimateQuestButton(engine::Object& button, QuestManager& quests) {
    auto ready = std::make_shared<engine::AnimationClip>();
    ready->name = "QuestReady";
    ready->length = 1.0f;
    ready->loop = true;
    ready->curves.push_back(
        {"Icon",
         engine::AnimatedProperty::Scale,
         {{0.0f, glm::vec3(1.0f)}, {0.3f, glm::vec3(1.18f)}, {0.6f, glm::vec3(0.94f)}, {1.0f, glm::vec3(1.0f)}}});
    auto& animator = button.AddComponent<engine::Animator>();
    animator.AddClip(ready);
    quests.questIconAnimator = animator;
}

}  // namespace progression

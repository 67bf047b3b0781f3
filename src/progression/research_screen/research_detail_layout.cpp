// The detail screen of a lesson's next level: what it costs, what it gives, how long it takes, and the two
// ways to research it.

#include <string>
#include <vector>

#include "city/screens/achievements_elements_neo.h"
#include "city/screens/prerequistes_elements_neo.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget_factory.h"
#include "progression/research_screen/research_screen.h"
#include "progression/research_screen/research_screen_layout.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/navigation/ui_node.h"

namespace progression {
namespace {

// Both column widths follow from this size: the popup padding on two sides and kColumnGap are
// taken off the width, and the rest is halved.
constexpr glm::vec2 kPanel{1600.0f, 960.0f};
constexpr float kBadge = 200.0f;
constexpr float kColumnGap = 56.0f;
constexpr float kTimeRow = 64.0f;
// Must stay above the 200 that PageSheet gives the book's pages, or the pages would cover this
// screen.
constexpr int kOverThePages = 500;

// Finds a label by the name of its object and returns the first match, or null when there is none.
// It reaches labels that a kit widget makes inside itself and does not hand out.
engine::Label* Named(engine::Object& root, const std::string& name) {
    std::vector<engine::Label*> labels;
    root.GetComponentsInChildren(labels, true);
    for (engine::Label* label : labels) {
        if (label->Owner().Name() == name) return label;
    }
    return nullptr;
}

// The block fixes the line's height whatever the text, so the lines below do not move when a
// longer text is filled in later.
engine::Label& Line(engine::Object& column, const std::string& name, std::string_view text,
                    const kit::theme::TextStyle& style, float height) {
    engine::RectTransform& block = kit::Block(column, name, {0.0f, height});
    return kit::Text(block.Owner(), text, style);
}

// A figure after its caption on one line ("Time  01:00").
engine::Label& Figure(engine::Object& column, std::string_view icon, std::string_view caption) {
    engine::RectTransform& row = kit::Block(column, std::string(caption), {0.0f, kTimeRow});
    kit::IconImage(row.Owner(), icon, kit::theme::kIconInline);
    // IconImage was given no name here, so the image is found under the name "Icon".
    engine::RectOf(*row.Owner().Find("Icon")).Place({0.0f, 0.5f}, glm::vec2(kit::theme::kIconInline));
    engine::RectOf(*row.Owner().Find("Icon")).pivot = {0.0f, 0.5f};
    engine::RectTransform& words = engine::MakeWidget(row.Owner(), "Caption");
    // The 260 kept free on the right is the width of the value box below; change both together, or
    // the caption runs under the figure.
    words.Stretch(kit::theme::kIconInline + 20.0f, 0.0f, 260.0f, 0.0f);
    kit::Text(words.Owner(), caption, kit::theme::text::kLabel);
    engine::RectTransform& value = engine::MakeWidget(row.Owner(), "Value");
    value.Place({1.0f, 0.5f}, {260.0f, kTimeRow});
    value.pivot = {1.0f, 0.5f};
    // Starts empty; the caller keeps the label and the time is written into it later.
    return kit::Text(value.Owner(), "", kit::theme::text::kFigure, engine::HorizontalAlign::Right);
}

// Makes one requirement row for the pool: the resource's icon, the text and a status mark on the
// right. The texts and pictures set here are only a start; the filler component holds handles to
// the three widgets through which the row gets its real content.
engine::Object& RequirementRowTemplate(engine::Object& parent) {
    engine::RectTransform& row =
        kit::Block(parent, "ResearchPrerequisiteElementPrefab", {0.0f, kit::theme::kRowHeight});
    kit::SkinImage(row.Owner(), art::Skin::Row);
    auto& filler = row.Owner().AddComponent<city::PrerequistesElementsNeo>();
    engine::Image& icon = kit::IconImage(row.Owner(), icons::Food, kit::theme::kIconInline);
    engine::RectOf(icon.Owner())
        .Place({0.0f, 0.5f}, glm::vec2(kit::theme::kIconInline), {kit::theme::kRowPadding, 0.0f});
    engine::RectOf(icon.Owner()).pivot = {0.0f, 0.5f};
    filler.prerequisteElementImage = icon;
    engine::RectTransform& words = engine::MakeWidget(row.Owner(), "Value");
    // The text starts after the icon with padding on both sides of it, and stops 110 short of the
    // right edge to stay clear of the status mark.
    words.Stretch(kit::theme::kIconInline + 2.0f * kit::theme::kRowPadding, 0.0f, 110.0f, 0.0f);
    filler.valueText = kit::Text(words.Owner(), "", kit::theme::text::kRow);
    engine::Image& status =
        kit::IconImage(row.Owner(), icons::Check, kit::theme::kIconInline, art::IconLook::Painted, "Status");
    // Anchor and pivot both sit on the right edge, so the negative offset moves the mark inwards
    // by the row's padding.
    engine::RectOf(status.Owner())
        .Place({1.0f, 0.5f}, glm::vec2(kit::theme::kIconInline), {-kit::theme::kRowPadding, 0.0f});
    engine::RectOf(status.Owner()).pivot = {1.0f, 0.5f};
    filler.statusImage = status;
    return row.Owner();
}

// Built like the requirement row but without a status mark, so the text may run up to the padding
// on the right.
engine::Object& RewardRowTemplate(engine::Object& parent) {
    engine::RectTransform& row =
        kit::Block(parent, "ResearchAchievementsElementPrefab", {0.0f, kit::theme::kRowHeight});
    kit::SkinImage(row.Owner(), art::Skin::Row);
    auto& filler = row.Owner().AddComponent<city::AchievementsElementsNeo>();
    engine::Image& icon = kit::IconImage(row.Owner(), icons::Power, kit::theme::kIconInline);
    engine::RectOf(icon.Owner())
        .Place({0.0f, 0.5f}, glm::vec2(kit::theme::kIconInline), {kit::theme::kRowPadding, 0.0f});
    engine::RectOf(icon.Owner()).pivot = {0.0f, 0.5f};
    filler.achievementSprite = icon;
    engine::RectTransform& words = engine::MakeWidget(row.Owner(), "Value");
    words.Stretch(kit::theme::kIconInline + 2.0f * kit::theme::kRowPadding, 0.0f, kit::theme::kRowPadding, 0.0f);
    filler.valueText = kit::Text(words.Owner(), "", kit::theme::text::kRow);
    return row.Owner();
}

}  // namespace

// Builds the screen once, hands its widgets to the ResearchScreen as handles and leaves it hidden.
// InitResearchData fills those widgets for each lesson, so a handle left unset here is a part of
// the screen that stays blank.
void BuildResearchDetail(engine::Object& canvasRoot, ResearchScreen& screen) {
    engine::RectTransform& backdrop = engine::MakeWidget(canvasRoot, "Research Detail");
    backdrop.Stretch();
    // Over the book's pages, which are canvases of their own.
    engine::Canvas& canvas = engine::MakeCanvas(backdrop.Owner(), kOverThePages);
    canvas.overrideSorting = true;
    // Covers the whole area behind the panel; it is made before the panel so that the panel lies
    // over it.
    engine::MakeColorRect(backdrop.Owner(), kit::Rgba(kit::theme::colour::kBackdrop), "Backdrop");
    engine::RectOf(*backdrop.Owner().Find("Backdrop")).Stretch();
    screen.detailScreen = engine::Handle<engine::Object>(backdrop.Owner());
    auto& node = backdrop.Owner().AddComponent<ui::UINode>();
    // The node lists the screen's own root as the object to enable, and ShowResearchThisLevel
    // steps through this node to open the screen.
    node.objects2Enable.emplace_back(backdrop.Owner());
    screen.researchScreenNode = engine::Handle<ui::UINode>(node);

    engine::RectTransform& panel = engine::MakeWidget(backdrop.Owner(), "Panel");
    panel.Place({0.5f, 0.5f}, kPanel);
    engine::Object& body = kit::Panel(panel.Owner(), kit::PanelKind::Parchment);

    // The callbacks below hold this handle, not the reference, so a press after the screen is gone
    // finds nothing and does nothing.
    const engine::Handle<ResearchScreen> owner(screen);
    engine::Button& close = kit::RoundButton(panel.Owner(), kit::ButtonKind::Stop, icons::Cross, [owner] {
        if (ResearchScreen* live = owner.TryGet()) live->CloseDetail();
    });
    close.Owner().SetName("Close Detail");
    // With anchor and pivot both in the upper right corner, the offset lets the button stand 20
    // beyond the panel's edge on both sides.
    engine::RectOf(close.Owner()).Place({1.0f, 1.0f}, glm::vec2(kit::theme::kRoundButtonPitch), {20.0f, 20.0f});
    engine::RectOf(close.Owner()).pivot = {1.0f, 1.0f};

    // Left: the lesson and its level; right: what it needs and gives. The buttons go across the foot.
    const float columnWidth = (kPanel.x - 2.0f * kit::theme::kPopupPadding - kColumnGap) / 2.0f;
    engine::RectTransform& left = engine::MakeWidget(body, "About");
    left.anchorMin = {0.0f, 0.0f};
    left.anchorMax = {0.0f, 1.0f};
    left.pivot = {0.0f, 0.5f};
    // The anchors span the full height, so the negative height shortens the column by one button
    // and a gap, and the offset of half that amount moves it up. If the two came to 100, the
    // centre would rise by 50 and the height shrink by 100: the top stays put and the foot is 100
    // higher, free for the buttons.
    left.sizeDelta = {columnWidth, -(kit::theme::kButtonHeight + kit::theme::kGap)};
    left.anchoredPosition = {0.0f, (kit::theme::kButtonHeight + kit::theme::kGap) / 2.0f};
    engine::Object& about = kit::Column(left.Owner(), kit::theme::kRowGap);

    engine::RectTransform& head = kit::Block(about, "Head", {0.0f, kBadge});
    engine::RectTransform& badge = engine::MakeWidget(head.Owner(), "Tier Badge");
    badge.Place({0.0f, 0.5f}, glm::vec2(kBadge));
    badge.pivot = {0.0f, 0.5f};
    // First pictures only: InitResearchData replaces the frame and the number for a known tier,
    // and hands tierIcon to the resource panel for the lesson's picture.
    screen.tierFrame = kit::IconImage(badge.Owner(), "round-shield", kBadge, art::IconLook::Painted, "Frame");
    screen.tierIcon = kit::IconImage(badge.Owner(), icons::Quests, kBadge * 0.55f, art::IconLook::Painted, "Icon");
    screen.tierNumberIcon = kit::IconImage(badge.Owner(), "rank-1", 80.0f, art::IconLook::Painted, "Number");
    // Centres the number on the badge's lower right corner, so half of it stands out past the
    // frame.
    engine::RectOf(*badge.Owner().Find("Number")).Place({1.0f, 0.0f}, glm::vec2(80.0f));
    engine::RectTransform& titles = engine::MakeWidget(head.Owner(), "Titles");
    // Starts 36 to the right of the badge, at 236.
    titles.Stretch(kBadge + 36.0f, 0.0f, 0.0f, 0.0f);
    engine::Object& titleColumn = kit::Column(titles.Owner(), 4.0f);
    kit::Space(titleColumn, 20.0f);
    screen.titleTextUI = Line(titleColumn, "Title", "", kit::theme::text::kSection, 110.0f);
    engine::RectTransform& levelRow = kit::Block(titleColumn, "Level", {0.0f, 56.0f});
    kit::Text(levelRow.Owner(), "Level", kit::theme::text::kMuted);
    engine::RectTransform& levelValue = engine::MakeWidget(levelRow.Owner(), "Level Value");
    // Leaves 120 for the word "Level" before the figure.
    levelValue.Stretch(120.0f, 0.0f, 0.0f, 0.0f);
    screen.upgradeLevelText = kit::Text(levelValue.Owner(), "", kit::theme::text::kFigure);

    engine::Label& description = Line(about, "Description", "", kit::theme::text::kBody, 150.0f);
    screen.upgradeDescriptionText = description;
    kit::Divider(about);
    // The first figure shows the level's own time and the second the time after the reduction, as
    // InitResearchData passes them.
    screen.upgradeOriginalTimeText = Figure(about, icons::Timer, "Research time");
    screen.upgradeRealTimeText = Figure(about, icons::Time, "With your lessons");

    engine::RectTransform& right = engine::MakeWidget(body, "Needs");
    right.anchorMin = {1.0f, 0.0f};
    right.anchorMax = {1.0f, 1.0f};
    right.pivot = {1.0f, 0.5f};
    // Takes size and offset from the left column, so both end at the same height above the foot;
    // only the anchors and the pivot are mirrored.
    right.sizeDelta = left.sizeDelta;
    right.anchoredPosition = left.anchoredPosition;
    engine::Object& needs = kit::Column(right.Owner(), kit::theme::kRowGap);
    kit::Heading(needs, "Requirements");
    // Room for five rows of 92 with four gaps of 14, which is 460 + 56 = 516. The rows take their
    // height and gap from kRowHeight and kRowGap, so these numbers have to follow any change
    // there.
    engine::RectTransform& requirements = kit::Block(needs, "Requirement Rows", {0.0f, 5.0f * 92.0f + 4.0f * 14.0f});
    screen.requirementRows = engine::Handle<engine::Object>(kit::Column(requirements.Owner(), kit::theme::kRowGap));
    kit::Heading(needs, "Rewards");
    // Two reward rows and one gap: 184 + 14 = 198.
    engine::RectTransform& rewards = kit::Block(needs, "Reward Rows", {0.0f, 2.0f * 92.0f + 14.0f});
    screen.rewardRows = engine::Handle<engine::Object>(kit::Column(rewards.Owner(), kit::theme::kRowGap));
    // JoinResourcePanel registers these with the pool; while either one is unset it registers
    // nothing.
    screen.requirementRowTemplate = &RequirementRowTemplate;
    screen.rewardRowTemplate = &RewardRowTemplate;

    // Research and Instant side by side at the foot of the left column.
    const float buttonWidth = (columnWidth - kit::theme::kGap) / 2.0f;
    screen.upgradeButton = kit::MakeButton(
        left.Owner(), kit::ButtonKind::Go, "Research",
        [owner] {
            if (ResearchScreen* live = owner.TryGet()) live->ResearchLesson();
        },
        buttonWidth);
    // The "0" is a first amount; the label that shows it is looked up below.
    engine::Button& instant = kit::SpendGoldButton(
        left.Owner(), "0",
        [owner] {
            if (ResearchScreen* live = owner.TryGet()) live->InstantResearchLesson();
        },
        "Instant", buttonWidth);
    // Both buttons hang below the left column by exactly the height it was shortened by, which
    // puts them on the foot of the panel's body. The first keeps to the column's left edge and the
    // second to its right, and their widths leave one kGap between them.
    for (engine::Button* button : {&screen.upgradeButton.Get(), &instant}) {
        const bool first = button != &instant;
        engine::RectTransform& rect = engine::RectOf(button->Owner());
        rect.Place({first ? 0.0f : 1.0f, 0.0f}, {buttonWidth, kit::theme::kButtonHeight},
                   {0.0f, -(kit::theme::kButtonHeight + kit::theme::kGap)});
        rect.pivot = {first ? 0.0f : 1.0f, 0.0f};
    }
    screen.instantUpgradeButton = instant;
    // The button does not return its amount label, so it is found by the name "Amount"; the price
    // is written there later.
    screen.upgradeInstantBuildCostText = Named(instant.Owner(), "Amount");
    // Comes last: the screen stays hidden until a lesson's tier is chosen.
    backdrop.Owner().SetActive(false);
}

}  // namespace progression

/*
 * Builds the join list, the view of one alliance and the create form out of kit widgets, and
 * stores handles to the labels, fields and banners in the hub's data objects, which fill them
 * later. Button presses travel the other way, mostly through Call to a method of the hub.
 * Callbacks hold handles, not references, and test them when pressed. The hub's data objects and
 * the screen slots must exist before BuildJoinScreens runs.
 */
#include "alliance/join/join_layout.h"

#include <string>
#include <utility>

#include "alliance/hub/alliance_api.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/hub/alliance_screens.h"
#include "alliance/join/all_alliance_ui.h"
#include "alliance/join/alliance_banner_script.h"
#include "alliance/join/banner_layout.h"
#include "alliance/join/create_alliance_ui.h"
#include "alliance/join/join_alliance_script.h"
#include "alliance/join/view_alliance_ui.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/navigation/object_pool.h"

namespace alliance {
namespace {

// The row has to hold its banner, which is a third taller than wide: 150 across makes 200 high,
// inside 260.
constexpr float kRowHeight = 260.0f;
constexpr float kRowBanner = 150.0f;
constexpr float kViewBanner = 240.0f;
// Serves as the height of a text line and also as the width of the icon's place in IconText.
constexpr float kLine = 56.0f;
constexpr float kJoinWidth = 250.0f;

using Hub = engine::Handle<AllianceManagerDeux>;

// A screen in its place among the menu screens, which stays hidden until it is opened.
kit::ScreenFrame Screen(const engine::Handle<engine::Object>& slot, std::string_view title,
                        std::function<void()> onBack) {
    // Get is used here and not TryGet, so the slot must already hold its object.
    return kit::FullScreen(slot.Get(), title, std::move(onBack));
}

// Hides a screen's place: its back button.
std::function<void()> Hide(const engine::Handle<engine::Object>& slot) {
    // The handle is copied into the callback, since the callback outlives this call; a slot gone
    // by then is simply skipped.
    return [slot] {
        if (engine::Object* shown = slot.TryGet()) shown->SetActive(false);
    };
}

// A one-line label in a strip of the column.
engine::Label& Line(engine::Object& column, const char* name, const kit::theme::TextStyle& style,
                    float height = kLine) {
    // The text starts empty; the row or view script sets it when a record arrives.
    engine::RectTransform& strip = kit::Block(column, name, {0.0f, height});
    return kit::Text(strip.Owner(), "", style);
}

// A label with an icon before it, filling `strip`.
engine::Label& IconText(engine::Object& strip, std::string_view icon, const char* name) {
    engine::RectTransform& mark = engine::MakeWidget(strip, "Mark");
    // Anchored to the left edge over the full height, so only the width is fixed, at 56. The icon
    // is 56 - 12 = 44 across.
    mark.anchorMin = {0.0f, 0.0f};
    mark.anchorMax = {0.0f, 1.0f};
    mark.pivot = {0.0f, 0.5f};
    mark.sizeDelta = {kLine, 0.0f};
    kit::IconImage(mark.Owner(), icon, kLine - 12.0f);
    engine::Label& text = kit::Text(strip, "", kit::theme::text::kBody, engine::HorizontalAlign::Left, 0.0f, name);
    // Starts the text at 56 + 12 = 68, clear of the icon's place.
    engine::RectOf(text.Owner()).Stretch(kLine + 12.0f, 0.0f, 0.0f, 0.0f);
    return text;
}

engine::Label& IconLine(engine::Object& column, const char* name, std::string_view icon) {
    return IconText(kit::Block(column, name, {0.0f, kLine}).Owner(), icon, "Text");
}

// Two halves of a line, side by side.
std::pair<engine::Object*, engine::Object*> Halves(engine::Object& column, const char* name) {
    engine::RectTransform& strip = kit::Block(column, name, {0.0f, kLine});
    engine::RectTransform& left = engine::MakeWidget(strip.Owner(), "Left");
    left.anchorMin = {0.0f, 0.0f};
    // With sizeDelta zero the anchors alone set the size. The halves end at 0.55 and begin at
    // 0.58, so a strip 500 wide gives 275 on the left, a gap of 15 and 210 on the right.
    left.anchorMax = {0.55f, 1.0f};
    left.sizeDelta = {0.0f, 0.0f};
    engine::RectTransform& right = engine::MakeWidget(strip.Owner(), "Right");
    right.anchorMin = {0.58f, 0.0f};
    right.anchorMax = {1.0f, 1.0f};
    right.sizeDelta = {0.0f, 0.0f};
    return {&left.Owner(), &right.Owner()};
}

void Call(const Hub& hub, void (AllianceManagerDeux::*button)()) {
    // Looks the hub up at the moment of the press, so a button that outlives it does nothing.
    if (AllianceManagerDeux* owner = hub.TryGet()) (owner->*button)();
}

// A row of the join list: the banner, the alliance's words, and its join button. A tap elsewhere on the row
// opens the alliance's view.
engine::Object& JoinRowTemplate(engine::Object& parent) {
    engine::Object& panel = kit::Panel(parent, kit::PanelKind::Parchment, kRowHeight);
    // The panel's parent is the row proper. The script and the tap button go there, and it is what
    // the function returns, so they belong to the whole row and not just to its parchment.
    engine::Object& row = *panel.Parent();
    auto& script = row.AddComponent<JoinAllianceScript>();
    engine::Handle<JoinAllianceScript> handle(script);
    // Fully transparent and stretched over the row, it gives the row's own button a surface to tap
    // where nothing else is drawn.
    engine::Image& touch = engine::MakeColorRect(row, glm::vec4(0.0f), "Touch");
    engine::RectOf(touch.Owner()).Stretch();
    touch.Owner().SetAsFirstSibling();  // under the join button
    auto& open = row.AddComponent<engine::Button>();
    open.onClick.Add(script, [handle] {
        if (JoinAllianceScript* shown = handle.TryGet()) shown->ViewAllianceFun();
    });

    engine::RectTransform& left = engine::MakeWidget(panel, "BannerPlace");
    left.anchorMin = {0.0f, 0.0f};
    left.anchorMax = {0.0f, 1.0f};
    left.pivot = {0.0f, 0.5f};
    // 170 wide: the banner's 150 and 20 to spare.
    left.sizeDelta = {kRowBanner + 20.0f, 0.0f};
    script.allianceBannerIcon = BannerPicture(left.Owner(), kRowBanner);

    engine::RectTransform& words = engine::MakeWidget(panel, "Words");
    // Keeps the words between banner and button: 190 in from the left and 270 from the right, each
    // 20 more than the place beside it.
    words.Stretch(kRowBanner + 40.0f, 0.0f, kJoinWidth + 20.0f, 0.0f);
    engine::Object& column = kit::Column(words.Owner(), 6.0f);
    script.allianceNameText = Line(column, "AllianceName", kit::theme::text::kName);
    auto [tag, moto] = Halves(column, "TagAndMoto");
    script.allianceTagText = kit::Text(*tag, "", kit::theme::text::kFigure);
    // Halves gives the tag more than half the line. Tag and moto are re-anchored here to end at
    // 0.3 and begin at 0.32, which leaves most of the width to the moto; both must move together
    // or they would overlap or leave a hole.
    engine::RectOf(*tag).anchorMax = {0.3f, 1.0f};
    engine::RectOf(*moto).anchorMin = {0.32f, 0.0f};
    script.allianceMotoText = kit::Text(*moto, "", kit::theme::text::kMuted);
    auto [leader, members] = Halves(column, "LeaderAndMembers");
    script.allianceLeaderNameText = IconText(*leader, icons::Vip, "Leader");
    script.allianceMemberCountText = IconText(*members, icons::MarchSize, "Members");

    engine::RectTransform& join = engine::MakeWidget(panel, "JoinPlace");
    join.Place({1.0f, 0.5f}, {kJoinWidth, kit::theme::kButtonHeight});
    engine::Button& button = kit::MakeButton(
        join.Owner(), kit::ButtonKind::Go, "Join",
        [handle] {
            if (JoinAllianceScript* shown = handle.TryGet()) shown->JoinAllianceFun();
        },
        kJoinWidth);
    engine::RectOf(button.Owner()).Stretch();
    // The caption is found by the name "Text" inside the kit's button. The script needs this label
    // both to show the state and to decide what a press does.
    script.joinButtonText = button.Owner().FindComponentNamed<engine::Label>("Text");
    return row;
}

void BuildJoinList(AllianceManagerDeux& hub, AllianceScreens& screens) {
    // Copied into the callbacks below in place of the reference, so that they can tell when the
    // hub is gone.
    Hub owner(hub);
    AllAllianceUI& list = *hub.allAllianceUIData;
    kit::ScreenFrame screen = Screen(screens.joinList, "Alliances", Hide(screens.joinList));
    // The invitations received and the player's own applications, on a screen of their own.
    engine::Button& invitations = kit::RoundButton(*screen.titleRight, kit::ButtonKind::Plain, icons::Mail,
                                                   [owner] { Call(owner, &AllianceManagerDeux::ReceivedInvitesTab); });
    invitations.Owner().SetName("Invitations");
    // Anchored at the right middle, then moved left by half the button's own size.
    engine::RectOf(invitations.Owner())
        .Place({1.0f, 0.5f}, glm::vec2(kit::theme::kTouchMinimum), {-kit::theme::kTouchMinimum / 2.0f, 0.0f});

    engine::RectTransform& top = engine::MakeWidget(*screen.body, "Search");
    top.anchorMin = {0.0f, 1.0f};
    top.anchorMax = {1.0f, 1.0f};
    top.pivot = {0.5f, 1.0f};
    // The width is the parent's less a margin on both sides. With a height of 360 and the 20
    // offset below, the block ends 380 under the top, which the list's inset has to clear.
    top.sizeDelta = {-2.0f * kit::theme::kScreenMargin, 360.0f};
    top.anchoredPosition = {0.0f, -20.0f};
    engine::Object& column = kit::Column(top.Owner(), 14.0f);
    list.searchAllianceInputFieldText = kit::TextField(column, "Find an alliance", "Alliance name");
    engine::Object& buttons = kit::Row(column, kit::theme::kGap);
    kit::FixSize(buttons, kit::theme::kButtonHeight);
    kit::PlainButton(buttons, "Search", [owner] { Call(owner, &AllianceManagerDeux::SearchAllianceByName); });
    kit::PrimaryButton(buttons, "Create Alliance", [owner] { Call(owner, &AllianceManagerDeux::OpenCreateForm); });

    engine::RectTransform& rows = engine::MakeWidget(*screen.body, "Rows");
    // The insets run left, bottom, right, top. The bottom 200 is the pager's 180 plus its offset
    // of 20; the top 400 clears the search block's 380 by 20. Change either block's height and
    // these must follow.
    rows.Stretch(kit::theme::kScreenMargin / 2.0f, 200.0f, kit::theme::kScreenMargin / 2.0f, 400.0f);
    kit::ListParts parts = kit::List(rows.Owner(), "No alliance to show. Found none? Create your own.", 20.0f);
    // The pool is given the function that builds a row, not a finished row, together with the
    // list's container. Without a live pool nothing is registered, though the rest of the screen
    // is still built.
    if (ui::ObjectPool* pool = hub.alliancePool.TryGet())
        pool->Pool.push_back({std::string(EnumData::kJoinAlliancePrefab), JoinRowTemplate, 0, parts.rows});

    engine::RectTransform& foot = engine::MakeWidget(*screen.body, "Pages");
    foot.anchorMin = {0.0f, 0.0f};
    foot.anchorMax = {1.0f, 0.0f};
    foot.pivot = {0.5f, 0.0f};
    foot.sizeDelta = {-2.0f * kit::theme::kScreenMargin, 180.0f};
    foot.anchoredPosition = {0.0f, 20.0f};
    // Shared by both page buttons and the counter's insets, so the counter stays between them with
    // 10 to spare on either side.
    constexpr float kPageButton = 300.0f;
    engine::RectTransform& previous = engine::MakeWidget(foot.Owner(), "PreviousPlace");
    previous.Place({0.0f, 0.5f}, {kPageButton, kit::theme::kButtonHeight});
    engine::Button& back = kit::PlainButton(
        previous.Owner(), "Previous", [owner] { Call(owner, &AllianceManagerDeux::LoadPreviousAllAlliancePage); });
    engine::RectOf(back.Owner()).Stretch();
    engine::RectTransform& next = engine::MakeWidget(foot.Owner(), "NextPlace");
    next.Place({1.0f, 0.5f}, {kPageButton, kit::theme::kButtonHeight});
    engine::Button& on =
        kit::PlainButton(next.Owner(), "Next", [owner] { Call(owner, &AllianceManagerDeux::LoadNextAllAlliancePage); });
    engine::RectOf(on.Owner()).Stretch();
    engine::RectTransform& counter = engine::MakeWidget(foot.Owner(), "Counter");
    counter.Stretch(kPageButton + 10.0f, 0.0f, kPageButton + 10.0f, 0.0f);
    engine::Object& counterColumn = kit::Column(counter.Owner(), 0.0f);
    // The two lines take 80 + 70 = 150 of the pager's 180.
    list.startFinishPageIndexText = Line(counterColumn, "PageIndex", kit::theme::text::kFigure, 80.0f);
    list.startFinishPageIndexText->style.horizontal = engine::HorizontalAlign::Center;
    list.totalDataText = Line(counterColumn, "Total", kit::theme::text::kMuted, 70.0f);
    list.totalDataText->style.horizontal = engine::HorizontalAlign::Center;
}

void BuildView(AllianceManagerDeux& hub, AllianceScreens& screens) {
    Hub owner(hub);
    ViewAllianceUI& view = *hub.viewAllianceUIData;
    // Back goes through the hub to the join list, unlike the list's own back button, which only
    // hides its slot.
    kit::ScreenFrame screen = Screen(screens.view, "Alliance", [owner] {
        if (AllianceManagerDeux* shown = owner.TryGet()) shown->OpenJoinList();
    });
    engine::Object& column = kit::Column(*screen.body, 14.0f, kit::theme::kScreenMargin);
    // Room for the banner's height, 240 * 4 / 3 = 320, and 20 more.
    engine::RectTransform& head = kit::Block(column, "Head", {0.0f, kViewBanner * 4.0f / 3.0f + 20.0f});
    view.allianceBannerImage = BannerPicture(head.Owner(), kViewBanner);
    view.allianceNameText = Line(column, "AllianceName", kit::theme::text::kSection, 70.0f);
    view.allianceNameText->style.horizontal = engine::HorizontalAlign::Center;
    view.allianceTagText = Line(column, "Tag", kit::theme::text::kFigure);
    view.allianceTagText->style.horizontal = engine::HorizontalAlign::Center;
    view.allianceMotoText = Line(column, "Moto", kit::theme::text::kMuted);
    view.allianceMotoText->style.horizontal = engine::HorizontalAlign::Center;
    view.allianceLeaderNameText = IconLine(column, "Leader", icons::Vip);
    view.allianceMemberCountText = IconLine(column, "Members", icons::MarchSize);
    // Three times the usual line height, since a description may run over several lines.
    view.allianceDescriptionText = Line(column, "Description", kit::theme::text::kBody, 170.0f);
    engine::Object& buttons = kit::Row(column, kit::theme::kGap);
    kit::FixSize(buttons, kit::theme::kButtonHeight);
    kit::PlainButton(buttons, "Members", [owner] { Call(owner, &AllianceManagerDeux::ViewOthersAllianceMembers); });
    // Two hub calls in a row, comments first and then the wall. Call tests the handle anew for the
    // second, so it is skipped should the hub be gone after the first.
    kit::PlainButton(buttons, "Comments", [owner] {
        Call(owner, &AllianceManagerDeux::ViewOthersAllianceComments);
        Call(owner, &AllianceManagerDeux::OpenWall);
    });
    kit::PlainButton(buttons, "Mail Leader", [owner] { Call(owner, &AllianceManagerDeux::MailLeader); });
    engine::Button& join = kit::PrimaryButton(
        buttons, "Join", [owner] { Call(owner, &AllianceManagerDeux::JoinAllianceFromViewAllianceUI); });
    // Only the button's object is renamed; the label inside keeps the name "Text", by which the
    // next line finds it.
    join.Owner().SetName("ViewJoin");
    view.joinApplyText = join.Owner().FindComponentNamed<engine::Label>("Text");
}

void BuildCreate(AllianceManagerDeux& hub, AllianceScreens& screens) {
    Hub owner(hub);
    CreateAllianceUI& form = *hub.createAllianceUIData;
    kit::ScreenFrame screen = Screen(screens.create, "Found an Alliance", [owner] {
        if (AllianceManagerDeux* shown = owner.TryGet()) shown->OpenJoinList();
    });
    engine::Object& column = kit::Column(*screen.body, 12.0f, kit::theme::kScreenMargin);
    // These handles are what CreateAlliance reads on the press of Create; a field left unassigned
    // would count as empty and stop the form.
    form.allianceNameText = kit::TextField(column, "Name", "The alliance's name");
    form.tagText = kit::TextField(column, "Tag", "Up to five letters");
    form.motoText = kit::TextField(column, "Motto", "What you stand for");
    form.descriptionText = kit::TextField(column, "Description", "Who may join, and why");
    // Starts on, so a form left untouched founds an open alliance.
    form.toggleScript = kit::MakeToggle(column, "Open to all (off: by application)", true);
    engine::RectTransform& bannerRow = kit::Block(column, "BannerRow", {0.0f, 240.0f});
    engine::RectTransform& preview = engine::MakeWidget(bannerRow.Owner(), "Preview");
    preview.anchorMin = {0.0f, 0.0f};
    preview.anchorMax = {0.0f, 1.0f};
    preview.pivot = {0.0f, 0.5f};
    preview.sizeDelta = {220.0f, 0.0f};
    // SelectAllianceBanner redraws this picture after a choice. At 170 across it is about 227
    // high, within the row's 240.
    form.allianceSymbolImage = BannerPicture(preview.Owner(), 170.0f);
    engine::RectTransform& choose = engine::MakeWidget(bannerRow.Owner(), "Choose");
    // Begins 40 past the preview's 220. The 52 taken above and below leaves the button 240 - 104 =
    // 136 high.
    choose.Stretch(260.0f, 52.0f, 0.0f, 52.0f);
    engine::Button& pick = kit::PlainButton(choose.Owner(), "Choose Banner",
                                            [owner] { Call(owner, &AllianceManagerDeux::OpenBannerPicker); });
    engine::RectOf(pick.Owner()).Stretch();
    engine::Object& footer = kit::Footer(screen);
    kit::FooterButton(footer, kit::ButtonKind::Go, "Create",
                      [owner] { Call(owner, &AllianceManagerDeux::CreateAlliance); });
}

}  // namespace

void BuildJoinScreens(AllianceManagerDeux& hub, AllianceScreens& screens) {
    BuildJoinList(hub, screens);
    BuildView(hub, screens);
    BuildCreate(hub, screens);
    // Built last, on the create screen's own object, so the picker comes after the form's widgets
    // and lies over them.
    screens.picker = BuildBannerPicker(screens.create.Get(), hub);
}

}  // namespace alliance

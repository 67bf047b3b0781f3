/*
 * Builds the widgets of the own alliance screen and the comment wall and leaves handles to them in
 * the hub's data and in the screens, through which other code fills and shows them. Buttons hold a
 * handle to the hub and call its methods, so a press after the hub has gone does nothing.
 * BuildWall also registers the comment row with the hub's pool, from which AllianceCommentsUI
 * takes its rows. The hub must therefore have its comment data before the build, and its pool too
 * if comments are to show.
 */
#include "alliance/own_alliance/own_alliance_layout.h"

#include <string>

#include "alliance/hub/alliance_api.h"
#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/hub/alliance_screens.h"
#include "alliance/join/alliance_banner_script.h"
#include "alliance/join/banner_layout.h"
#include "alliance/own_alliance/alliance_comments_script.h"
#include "alliance/own_alliance/alliance_comments_ui.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/navigation/object_pool.h"

namespace alliance {
namespace {

constexpr float kBanner = 220.0f;
constexpr float kLine = 60.0f;
// Used both for the delete button and for the room that the words leave it, so the two stay equal.
constexpr float kDeleteWidth = 220.0f;

using Hub = engine::Handle<AllianceManagerDeux>;

// Takes a hub method without arguments or result and runs it if the hub is still there.
void Call(const Hub& hub, void (AllianceManagerDeux::*button)()) {
    if (AllianceManagerDeux* owner = hub.TryGet()) (owner->*button)();
}

// A screen in its place among the menu screens, which stays hidden until it is opened.
kit::ScreenFrame Screen(const engine::Handle<engine::Object>& slot, std::string_view title,
                        std::function<void()> onBack) {
    return kit::FullScreen(slot.Get(), title, std::move(onBack));
}

// Hides a screen's place: its back button.
std::function<void()> Hide(const engine::Handle<engine::Object>& slot) {
    return [slot] {
        if (engine::Object* shown = slot.TryGet()) shown->SetActive(false);
    };
}

// A figure of the alliance with its icon, in a read-only row.
engine::Label& Figure(engine::Object& column, std::string_view icon, const char* name) {
    kit::InfoRowParts parts = kit::InfoRow(column, icon, name, "");
    return *parts.figure;
}

// A comment: writer and time over the words, which wrap over as many lines as they take (a word longer than the
// row is broken); the leader's delete button at the right. The row grows with its words.
engine::Object& CommentRowTemplate(engine::Object& parent) {
    constexpr float kPad = kit::theme::kPopupPadding / 2.0f;
    engine::RectTransform& rect = engine::MakeWidget(parent, "CommentPrefabDeux");
    engine::Object& row = rect.Owner();
    kit::SkinImage(row, art::Skin::PanelParchment);
    auto& column = row.AddComponent<engine::VerticalLayoutGroup>();
    // The column sets its children's heights as well as their widths, so the row can grow as the
    // words wrap.
    column.controlChildWidth = column.controlChildHeight = true;
    column.childForceExpandWidth = true;
    column.spacing = 4.0f;
    // The right inset keeps kDeleteWidth + 20 = 240 free beside the usual padding, so wrapped
    // words don't run under the delete button. The room is kept even while the button is hidden.
    column.padding = {kPad, kPad + kDeleteWidth + 20.0f, kPad, kPad};
    // A comment of one short line could leave the row lower than the button; this height holds the
    // button with the padding above and below it.
    row.AddComponent<engine::LayoutElement>().minHeight = kit::theme::kButtonHeight + 2.0f * kPad;
    auto& script = row.AddComponent<AllianceCommentsScript>();
    engine::Handle<AllianceCommentsScript> handle(script);

    engine::RectTransform& head = kit::Block(row, "Head", {0.0f, 56.0f});
    script.usernameText =
        kit::Text(head.Owner(), "", kit::theme::text::kName, engine::HorizontalAlign::Left, 0.0f, "Writer");
    // A player's own text: tags in a name are shown as typed and can't change the look of the row.
    script.usernameText->style.markup = false;
    // The right inset of 200 holds the time, 190 wide, and a gap of 10, so name and time have
    // separate places.
    engine::RectOf(script.usernameText->Owner()).Stretch(0.0f, 0.0f, 200.0f, 0.0f);
    engine::RectTransform& time = engine::MakeWidget(head.Owner(), "Time");
    time.Place({1.0f, 0.5f}, {190.0f, 56.0f});
    script.dateText = kit::Text(time.Owner(), "", kit::theme::text::kMuted, engine::HorizontalAlign::Right);
    engine::Label& text =
        kit::Text(row, "", kit::theme::text::kBody, engine::HorizontalAlign::Left, 0.0f, "CommentText");
    text.style.markup = false;
    text.style.overflow = engine::TextOverflow::Wrap;
    text.style.vertical = engine::VerticalAlign::Top;
    script.commentsText = text;

    engine::RectTransform& remove = engine::MakeWidget(row, "DeletePlace");
    // Left out of the column's layout, the button takes no line of its own and can sit at the
    // middle of the right edge, however high the row gets.
    remove.Owner().AddComponent<engine::LayoutElement>().ignoreLayout = true;
    remove.Place({1.0f, 0.5f}, {kDeleteWidth, kit::theme::kButtonHeight}, {-kPad, 0.0f});
    engine::Button& button = kit::MakeButton(
        remove.Owner(), kit::ButtonKind::Stop, "Delete",
        [handle] {
            if (AllianceCommentsScript* shown = handle.TryGet()) shown->DeleteComment();
        },
        kDeleteWidth);
    engine::RectOf(button.Owner()).Stretch();
    // The whole place is shown and hidden, not just the button in it. It starts hidden, and
    // CheckToDeleteOption decides once the row is filled.
    script.deleteCommentsGO = remove.Owner();
    remove.Owner().SetActive(false);
    return row;
}

void BuildOwnScreen(AllianceManagerDeux& hub, AllianceScreens& screens) {
    Hub owner(hub);
    OwnAllianceUI& own = hub.ownAllianceUIData;
    kit::ScreenFrame screen = Screen(screens.own, "My Alliance", Hide(screens.own));
    engine::Object& column = kit::Column(*screen.body, 14.0f, kit::theme::kScreenMargin);
    // The height follows from kBanner: 220 * 4 / 3 + 20 is about 313, so a change of banner size
    // moves the lines below it as well.
    engine::RectTransform& head = kit::Block(column, "Head", {0.0f, kBanner * 4.0f / 3.0f + 20.0f});
    own.allianceBannerImage = BannerPicture(head.Owner(), kBanner);
    engine::RectTransform& name = kit::Block(column, "Name", {0.0f, 70.0f});
    own.allianceNameText =
        kit::Text(name.Owner(), "", kit::theme::text::kSection, engine::HorizontalAlign::Center, 0.0f, "AllianceName");
    engine::RectTransform& tag = kit::Block(column, "TagLine", {0.0f, kLine});
    own.allianceTagText = kit::Text(tag.Owner(), "", kit::theme::text::kFigure, engine::HorizontalAlign::Center);
    engine::RectTransform& moto = kit::Block(column, "MotoLine", {0.0f, kLine});
    own.allianceMotoText = kit::Text(moto.Owner(), "", kit::theme::text::kMuted, engine::HorizontalAlign::Center);
    own.leaderNameText = Figure(column, icons::Vip, "Leader");
    own.alliancePowerText = Figure(column, icons::Power, "Power");
    own.allianceStateText = Figure(column, icons::City, "Type");
    own.totalMemberText = Figure(column, icons::MarchSize, "Members");

    engine::Object& buttons = kit::Row(column, kit::theme::kGap);
    kit::FixSize(buttons, kit::theme::kButtonHeight);
    kit::PlainButton(buttons, "Members", [owner] { Call(owner, &AllianceManagerDeux::MemberManageRefreshButton); });
    // Each Call looks the hub up anew, so the second is skipped if the hub goes away during the
    // first.
    kit::PlainButton(buttons, "Comments", [owner] {
        Call(owner, &AllianceManagerDeux::OwnAllianceComments);
        Call(owner, &AllianceManagerDeux::OpenWall);
    });
    // The leader's mail to all, beside the war list that the rallies add to this row.
    engine::Object& reach = kit::Row(column, kit::theme::kGap);
    kit::FixSize(reach, kit::theme::kButtonHeight);
    engine::Button& mail =
        kit::PlainButton(reach, "Mail All", [owner] { Call(owner, &AllianceManagerDeux::MailAllInAlliance); });
    screens.mailAllButton = mail.Owner();
    mail.Owner().SetActive(false);
    engine::Object& together = kit::Row(column, kit::theme::kGap);
    kit::FixSize(together, kit::theme::kButtonHeight);
    kit::PlainButton(together, "Help & Gifts", [owner] {
        if (AllianceManagerDeux* shown = owner.TryGet()) shown->OpenHelpScreen();
    });
    kit::PlainButton(together, "Applicants", [owner] { Call(owner, &AllianceManagerDeux::OpenApplicants); });
    engine::Object& footer = kit::Footer(screen);
    kit::FooterButton(footer, kit::ButtonKind::Stop, "Leave Alliance",
                      [owner] { Call(owner, &AllianceManagerDeux::LeaveAlliance); });
}

// The heading of another alliance's wall: the rows under it step down while it shows and fill its place when it
// is hidden, as it is on the own wall.
class MakesRoomWhileShown final : public engine::Component {
public:
    engine::Handle<engine::RectTransform> below;
    glm::vec3 sides{0.0f};  // the rows' left, bottom and right insets
    // The rows' top inset while the heading shows; the next field is the one for while it is
    // hidden.
    float shown = 0.0f;
    float hidden = 0.0f;
    void OnEnable() override { SetTop(shown); }
    void OnDisable() override { SetTop(hidden); }

private:
    // Stretch sets all four insets at once, so the other three are given again unchanged.
    void SetTop(float inset) {
        if (engine::RectTransform* rows = below.TryGet()) rows->Stretch(sides.x, sides.y, sides.z, inset);
    }
};

void BuildWall(AllianceManagerDeux& hub, AllianceScreens& screens) {
    Hub owner(hub);
    AllianceCommentsUI& wall = *hub.allAllianceCommentsUIData;
    kit::ScreenFrame screen =
        Screen(screens.wall, "Comments", [owner] { Call(owner, &AllianceManagerDeux::CloseWall); });

    // Anchored along the top edge: the negative width takes one margin off each side, and with the
    // pivot at the top the offset of -20 is the gap above it. At 110 high, the heading ends 130
    // below the top.
    engine::RectTransform& heading = engine::MakeWidget(*screen.body, "WallHeading");
    heading.anchorMin = {0.0f, 1.0f};
    heading.anchorMax = {1.0f, 1.0f};
    heading.pivot = {0.5f, 1.0f};
    heading.sizeDelta = {-2.0f * kit::theme::kScreenMargin, 110.0f};
    heading.anchoredPosition = {0.0f, -20.0f};
    engine::Object& band = kit::Panel(heading.Owner(), kit::PanelKind::Ink);
    hub.allianceNameCommentText = kit::Text(band, "", kit::theme::text::kStatus, engine::HorizontalAlign::Center);
    hub.allianceNameCommentBg = heading.Owner();
    heading.Owner().SetActive(false);

    // The height of the writing area. It starts 10 above the bottom and so ends at 480; the rows
    // stop at kFoot + 20 = 490, which leaves 10 between them.
    constexpr float kFoot = 470.0f;
    engine::RectTransform& rows = engine::MakeWidget(*screen.body, "Rows");
    rows.Stretch(kit::theme::kScreenMargin - 4.0f, kFoot + 20.0f, kit::theme::kScreenMargin - 4.0f, 20.0f);
    // The heading is hidden by now, and the rows were stretched with a top inset of 20, the same
    // as room.hidden. When the heading shows, 150 puts the rows 20 below its lower edge at 130.
    auto& room = heading.Owner().AddComponent<MakesRoomWhileShown>();
    room.below = rows;
    room.sides = {kit::theme::kScreenMargin - 4.0f, kFoot + 20.0f, kit::theme::kScreenMargin - 4.0f};
    room.shown = 150.0f;
    room.hidden = 20.0f;
    kit::ListParts parts = kit::List(rows.Owner(), "No comments yet. Write the first.", 14.0f);
    // The name must stay the one that NewRow asks for. The rows belong under parts.rows, the
    // list's own container.
    if (ui::ObjectPool* pool = hub.alliancePool.TryGet())
        pool->Pool.push_back({std::string(EnumData::kCommentPrefabDeux), CommentRowTemplate, 0, parts.rows});

    // The input across the screen, the send button under it beside the page buttons of the own wall.
    engine::RectTransform& foot = engine::MakeWidget(*screen.body, "Write");
    foot.anchorMin = {0.0f, 0.0f};
    foot.anchorMax = {1.0f, 0.0f};
    foot.pivot = {0.5f, 0.0f};
    foot.sizeDelta = {-2.0f * kit::theme::kScreenMargin, kFoot};
    foot.anchoredPosition = {0.0f, 10.0f};
    engine::Object& column = kit::Column(foot.Owner(), 14.0f);
    wall.messageInputField = kit::TextField(column, "Your comment", "Write to your alliance");
    engine::Object& send = kit::Row(column, kit::theme::kGap);
    kit::FixSize(send, kit::theme::kButtonHeight);
    kit::PrimaryButton(send, "Send", [owner] { Call(owner, &AllianceManagerDeux::SendCommentInAlliance); });
    engine::Object& pages = kit::Row(column, kit::theme::kGap);
    kit::FixSize(pages, kit::theme::kButtonHeight);
    // Newer goes to a lower page number and Older to a higher one, so page 1 is the newest end.
    kit::PlainButton(pages, "Newer", [owner] { Call(owner, &AllianceManagerDeux::LoadPreviousAllianceCommentsPage); });
    kit::PlainButton(pages, "Older", [owner] { Call(owner, &AllianceManagerDeux::LoadNextAllianceCommentsPage); });
    // The row as a whole, so that both buttons hide together on another alliance's wall.
    wall.pageButtons = pages;
}

}  // namespace

void BuildOwnAllianceScreens(AllianceManagerDeux& hub, AllianceScreens& screens) {
    BuildOwnScreen(hub, screens);
    BuildWall(hub, screens);
}

}  // namespace alliance

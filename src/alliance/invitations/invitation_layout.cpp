/*
 * Builds the invitation and applicant screens and registers how their rows are made. Each builder
 * needs its root object in hub.screens and returns without one; it adds a frame, the lists and the
 * page buttons, whose presses go to methods of the hub. The row templates are put into the hub's
 * pool as functions, under the names that AllianceInviteUI and AllianceApplicantUI later ask for.
 * The invitation builder also writes its counter and total labels into allianceInviteUIData, where
 * the page answers fill them in.
 */
#include "alliance/invitations/invitation_layout.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/invitations/alliance_applicant_ui.h"
#include "alliance/invitations/alliance_invite_ui.h"
#include "alliance/invitations/applicant_script.h"
#include "alliance/invitations/applied_invitation_alliance.h"
#include "alliance/invitations/received_invitation_in_alliance.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/navigation/object_pool.h"

namespace alliance {
namespace {

constexpr float kRowHeight = 200.0f;
// Three of these lines, as an alliance row has, take 168 of the row's 200.
constexpr float kLine = 56.0f;
constexpr float kAnswerWidth = 230.0f;
constexpr float kPageButton = 300.0f;
constexpr float kPages = 180.0f;
constexpr float kPortrait = 92.0f;

using Hub = engine::Handle<AllianceManagerDeux>;

// Buttons keep a handle and resolve it at the press, so a press after the hub is gone does
// nothing.
void Call(const Hub& hub, void (AllianceManagerDeux::*button)()) {
    if (AllianceManagerDeux* owner = hub.TryGet()) (owner->*button)();
}

engine::Label& Line(engine::Object& column, const char* name, const kit::theme::TextStyle& style) {
    engine::RectTransform& strip = kit::Block(column, name, {0.0f, kLine});
    return kit::Text(strip.Owner(), "", style, engine::HorizontalAlign::Left, 0.0f, name);
}

// A row's words on the left (alliance or player, then what goes with it) and its buttons stacked on the right.
struct RowParts {
    // The object that carries the script and that the template function returns: the code that
    // takes a row from the pool looks for the script there.
    engine::Object* row = nullptr;
    engine::Object* words = nullptr;
    engine::Object* answers = nullptr;
};
RowParts Row(engine::Object& parent, int buttons) {
    engine::Object& panel = kit::Panel(parent, kit::PanelKind::Parchment, kRowHeight);
    // Two buttons need 2 * 230 + 20 = 480, one needs 230. The words end another 20 before that, so
    // they leave 500 or 250 clear on the right.
    const float width = buttons > 1 ? 2.0f * kAnswerWidth + 20.0f : kAnswerWidth;
    engine::RectTransform& words = engine::MakeWidget(panel, "Words");
    words.Stretch(0.0f, 0.0f, width + 20.0f, 0.0f);
    engine::RectTransform& answers = engine::MakeWidget(panel, "Answers");
    answers.Place({1.0f, 0.5f}, {width, kit::theme::kButtonHeight});
    engine::Object& line = kit::Row(answers.Owner(), 20.0f);
    engine::RectOf(line).Stretch();
    // The row is the panel's parent, not the object that kit::Panel returns.
    return {panel.Parent(), &kit::Column(words.Owner(), 6.0f), &line};
}

template <class Script>
void Answer(engine::Object& line, kit::ButtonKind kind, std::string_view caption, const engine::Handle<Script>& row,
            void (Script::*action)()) {
    // The press looks the script up through its handle first, so it does nothing once the row is
    // gone.
    kit::MakeButton(
        line, kind, caption,
        [row, action] {
            if (Script* shown = row.TryGet()) (shown->*action)();
        },
        kAnswerWidth);
}

// An invitation or an application: the alliance's name, its tag and its leader.
template <class Script>
Script& AllianceRow(engine::Object& parent, int buttons, RowParts& parts) {
    // The parts go back to the caller, which still has to put its buttons into parts.answers.
    // Script can be a component of any type that has these three label handles.
    parts = Row(parent, buttons);
    auto& script = parts.row->AddComponent<Script>();
    script.allianceNameText = Line(*parts.words, "AllianceName", kit::theme::text::kName);
    script.tagText = Line(*parts.words, "Tag", kit::theme::text::kFigure);
    script.leaderNameText = Line(*parts.words, "Leader", kit::theme::text::kMuted);
    return script;
}

engine::Object& ReceivedRowTemplate(engine::Object& parent) {
    RowParts parts;
    // The 2 has to match the number of buttons added below, since it sets the width kept for them.
    auto& script = AllianceRow<ReceivedInvitationInAlliance>(parent, 2, parts);
    const engine::Handle<ReceivedInvitationInAlliance> row(script);
    Answer(*parts.answers, kit::ButtonKind::Stop, "Decline", row, &ReceivedInvitationInAlliance::DeclineInvite);
    Answer(*parts.answers, kit::ButtonKind::Go, "Accept", row, &ReceivedInvitationInAlliance::AcceptInvite);
    return *parts.row;
}

engine::Object& AppliedRowTemplate(engine::Object& parent) {
    RowParts parts;
    auto& script = AllianceRow<AppliedInvitationAlliance>(parent, 1, parts);
    const engine::Handle<AppliedInvitationAlliance> row(script);
    Answer(*parts.answers, kit::ButtonKind::Stop, "Cancel", row, &AppliedInvitationAlliance::DeclineApplication);
    return *parts.row;
}

engine::Object& ApplicantRowTemplate(engine::Object& parent) {
    RowParts parts = Row(parent, 2);
    auto& script = parts.row->AddComponent<ApplicantScript>();
    const engine::Handle<ApplicantScript> row(script);
    engine::RectTransform& head = kit::Block(*parts.words, "Head", {0.0f, kRowHeight - 20.0f});
    engine::RectTransform& portrait = engine::MakeWidget(head.Owner(), "Avatar");
    portrait.anchorMin = {0.0f, 0.5f};
    portrait.anchorMax = {0.0f, 0.5f};
    portrait.pivot = {0.0f, 0.5f};
    portrait.sizeDelta = {kPortrait, kPortrait};
    portrait.anchoredPosition = {20.0f, 0.0f};
    script.player_avatar_image = kit::IconImage(portrait.Owner(), icons::Hero, kPortrait);
    engine::Label& name =
        kit::Text(head.Owner(), "", kit::theme::text::kName, engine::HorizontalAlign::Left, 0.0f, "PlayerName");
    // The portrait spans 20 to 112 from the left and the name starts at 92 + 44 = 136, which
    // leaves 24 between them.
    engine::RectOf(name.Owner()).Stretch(kPortrait + 44.0f, 0.0f, 0.0f, 0.0f);
    script.playerNameText = name;
    // The name and portrait open the applicant's profile.
    engine::Image& touch = engine::MakeColorRect(head.Owner(), glm::vec4(0.0f), "Touch");
    engine::RectOf(touch.Owner()).Stretch();
    // Made after the portrait and the name, but moved ahead of them among the head's children. It
    // is fully transparent and covers the whole head, so it adds a surface to touch without hiding
    // what is shown.
    touch.Owner().SetAsFirstSibling();
    // The button sits on the head and not on the row, so its area leaves out Accept and Decline,
    // which are in the other part.
    auto& open = head.Owner().AddComponent<engine::Button>();
    open.onClick.Add(script, [row] {
        if (ApplicantScript* shown = row.TryGet()) shown->ShowUserProfile();
    });
    Answer(*parts.answers, kit::ButtonKind::Stop, "Decline", row, &ApplicantScript::DeclineApplicant);
    Answer(*parts.answers, kit::ButtonKind::Go, "Accept", row, &ApplicantScript::AcceptApplicant);
    return *parts.row;
}

// The foot of a paged list: Previous and Next either side of the page counter and the total.
void Pages(engine::Object& body, const Hub& owner, void (AllianceManagerDeux::*previous)(),
           void (AllianceManagerDeux::*next)(), engine::Handle<engine::Label>* counter,
           engine::Handle<engine::Label>* total) {
    engine::RectTransform& foot = engine::MakeWidget(body, "Pages");
    foot.anchorMin = {0.0f, 0.0f};
    foot.anchorMax = {1.0f, 0.0f};
    foot.pivot = {0.5f, 0.0f};
    // The anchors span the full width, so the negative figure takes one margin off each side.
    foot.sizeDelta = {-2.0f * kit::theme::kScreenMargin, kPages};
    foot.anchoredPosition = {0.0f, 20.0f};
    engine::RectTransform& back = engine::MakeWidget(foot.Owner(), "PreviousPlace");
    back.Place({0.0f, 0.5f}, {kPageButton, kit::theme::kButtonHeight});
    engine::RectOf(kit::PlainButton(back.Owner(), "Previous", [owner, previous] { Call(owner, previous); }).Owner())
        .Stretch();
    engine::RectTransform& on = engine::MakeWidget(foot.Owner(), "NextPlace");
    on.Place({1.0f, 0.5f}, {kPageButton, kit::theme::kButtonHeight});
    engine::RectOf(kit::PlainButton(on.Owner(), "Next", [owner, next] { Call(owner, next); }).Owner()).Stretch();
    // The test covers counter alone, so counter and total must be given together or both be null.
    // The applicant screen passes null for both and gets just the two buttons.
    if (counter == nullptr) return;
    engine::RectTransform& middle = engine::MakeWidget(foot.Owner(), "Counter");
    middle.Stretch(kPageButton + 10.0f, 0.0f, kPageButton + 10.0f, 0.0f);
    engine::Object& column = kit::Column(middle.Owner(), 0.0f);
    *counter = Line(column, "PageIndex", kit::theme::text::kFigure);
    (*counter)->style.horizontal = engine::HorizontalAlign::Center;
    *total = Line(column, "Total", kit::theme::text::kMuted);
    (*total)->style.horizontal = engine::HorizontalAlign::Center;
}

// A list above the page buttons; its rows come from the pool's template of that name.
engine::Object& PagedList(engine::Object& body, const char* name, std::string_view empty, ui::ObjectPool* pool,
                          std::string_view templateName, std::function<engine::Object&(engine::Object& parent)> build) {
    engine::RectTransform& area = engine::MakeWidget(body, name);
    // Keeps 180 + 40 = 220 free at the bottom. The foot is 180 high and starts 20 up, so it ends
    // at 200 and leaves a gap of 20 below the list.
    area.Stretch(kit::theme::kScreenMargin / 2.0f, kPages + 40.0f, kit::theme::kScreenMargin / 2.0f, 20.0f);
    kit::ListParts parts = kit::List(area.Owner(), empty, 20.0f);
    // Stores the function that builds a row instead of calling it here. templateName must be the
    // name that AddRow or AddApplicant passes to GetObjectFromPool. Without a pool the list is
    // still built, but those two add no rows to it.
    if (pool != nullptr) pool->Pool.push_back({std::string(templateName), std::move(build), 0, parts.rows});
    return area.Owner();
}

}  // namespace

void BuildInvitationScreen(AllianceManagerDeux& hub) {
    engine::Object* root = hub.screens.invitations.TryGet();
    if (root == nullptr) return;
    Hub owner(hub);
    // allianceInviteUIData has to exist before this runs, as Pages writes its label handles into
    // it.
    AllianceInviteUI& invites = *hub.allianceInviteUIData;
    kit::ScreenFrame screen =
        kit::FullScreen(*root, "Invitations", [owner] { Call(owner, &AllianceManagerDeux::CloseInvitations); });
    // Shared, because the tab handler is made before the pages are. An array captured by value
    // would be a copy whose handles stay empty; through the pointer the handler sees the ones that
    // the loop below fills in.
    auto pages = std::make_shared<std::array<engine::Handle<engine::Object>, 2>>();
    kit::TabBar& tabs = kit::ScreenTabs(screen, {"Received", "Applied"}, [owner, pages](int tab) {
        // Tab 0 is Received and tab 1 is Applied, so captions, page handles and the loop below
        // must keep one order. The pages are switched before the hub hears of the new tab.
        for (int at = 0; at < 2; ++at) {
            if (engine::Object* page = (*pages)[at].TryGet()) page->SetActive(at == tab);
        }
        Call(owner, tab == 0 ? &AllianceManagerDeux::ReceivedInvitesTab : &AllianceManagerDeux::AppliedRequestTab);
    });
    hub.screens.invitationTabs = engine::Handle<kit::TabBar>(tabs);
    ui::ObjectPool* pool = hub.alliancePool.TryGet();
    for (int at = 0; at < 2; ++at) {
        const bool received = at == 0;
        engine::RectTransform& page = engine::MakeWidget(*screen.body, received ? "ReceivedPage" : "AppliedPage");
        page.Stretch();
        PagedList(page.Owner(), "Rows", received ? "No invitations yet" : "You have not applied to any alliance", pool,
                  received ? EnumData::kReceivedInvitationInAlliance : EnumData::kAppliedInvitationAlliance,
                  received ? ReceivedRowTemplate : AppliedRowTemplate);
        // Both tabs page through the one pointer of the screen.
        if (received) {
            Pages(page.Owner(), owner, &AllianceManagerDeux::LoadPreviousReceivedInvitesToAlliance,
                  &AllianceManagerDeux::LoadNextReceivedInvitesToAlliance,
                  &invites.startFinishReceivedInvitesPageIndexText, &invites.totalAllianceReceivedInvitesText);
        } else {
            Pages(page.Owner(), owner, &AllianceManagerDeux::LoadPreviousSentInvitesToAlliance,
                  &AllianceManagerDeux::LoadNextSentInvitesToAlliance, &invites.startFinishSentInvitesPageIndexText,
                  &invites.totalAllianceSentInvitesText);
        }
        (*pages)[at] = page.Owner();
        // Received starts as the visible page, in step with the initial value of
        // currentInviteTypeIntSelected.
        page.Owner().SetActive(received);
    }
}

void BuildApplicantScreen(AllianceManagerDeux& hub) {
    engine::Object* root = hub.screens.applicants.TryGet();
    if (root == nullptr) return;
    Hub owner(hub);
    kit::ScreenFrame screen =
        kit::FullScreen(*root, "Applicants", [owner] { Call(owner, &AllianceManagerDeux::CloseApplicants); });
    // There are no tabs here, so the list and the page buttons lie directly in the screen's body.
    PagedList(*screen.body, "Rows", "No one has applied yet", hub.alliancePool.TryGet(), EnumData::kApplicantPrefabDeux,
              ApplicantRowTemplate);
    Pages(*screen.body, owner, &AllianceManagerDeux::LoadPreviousMyApplicantPage,
          &AllianceManagerDeux::LoadNextMyApplicantPage, nullptr, nullptr);
}

}  // namespace alliance

/*
 * Builds the member list's screen in code and hands its parts to AllianceMembers, which holds the
 * state and the actions behind the buttons. BuildMemberScreens is the entry: it makes the frame
 * and list, registers the header and row templates with the hub's pool, then adds the options
 * panel and the leader's edit card, both hidden. The pool has to exist by then, or the list gets
 * no templates. Taps go back through handles that are looked up at each tap, so one that comes
 * after its target is destroyed does nothing. Closing a screen or panel only deactivates it, and
 * the same objects are shown again next time.
 */
#include "alliance/members/members_layout.h"

#include <string>

#include "alliance/hub/alliance_manager_deux.h"
#include "alliance/join/banner_layout.h"
#include "alliance/members/alliance_member_script_deux.h"
#include "alliance/members/alliance_members.h"
#include "alliance/members/members_api.h"
#include "alliance/members/rank_info_deux.h"
#include "art/skins/ui_palette.h"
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

namespace text = kit::theme::text;
constexpr float kMemberRow = 170.0f;
// Both the width of a row's button and the space the name leaves free for it, so the two can't
// drift apart.
constexpr float kRowButton = 260.0f;
constexpr float kHeader = 92.0f;

using Members = engine::Handle<AllianceMembers>;
using Row = engine::Handle<AllianceMemberScriptDeux>;

// Takes a member function pointer, so one helper serves all four row buttons. The row is looked up
// at the tap because it may have been destroyed since the button was made.
void CallRow(const Row& row, void (AllianceMemberScriptDeux::*button)()) {
    if (AllianceMemberScriptDeux* shown = row.TryGet()) (shown->*button)();
}

// The same indirection for the panels, whose buttons act on AllianceMembers instead of a row.
void Call(const Members& members, void (AllianceMembers::*button)()) {
    if (AllianceMembers* shown = members.TryGet()) (shown->*button)();
}

// A rank's header: an ink band with its Roman numeral.
engine::Object& RankRowTemplate(engine::Object& parent) {
    engine::Object& band = kit::Panel(parent, kit::PanelKind::Ink, kHeader);
    // Panel returns the inner content object; its parent is the whole row. The name and the script
    // go on that parent, which is also what the template must return.
    engine::Object& row = *band.Parent();
    row.SetName(std::string(EnumData::kRankPrefDeux));
    auto& info = row.AddComponent<RankInfoDeux>();
    // Left empty here: the template is shared by all ranks, so the numeral has to be filled in for
    // each header through rankText.
    info.rankText = kit::Text(band, "", text::kStatus, engine::HorizontalAlign::Center, 0.0f, "Rank");
    return row;
}

// A member's row: the name, and one button of the list's use at the right. The template shows the management
// button, as a row added by an event keeps its template's buttons.
engine::Object& MemberRowTemplate(engine::Object& parent) {
    engine::Object& panel = kit::Panel(parent, kit::PanelKind::Parchment, kMemberRow);
    engine::Object& row = *panel.Parent();
    row.SetName(std::string(EnumData::kMemberPrefabDeux));
    auto& script = row.AddComponent<AllianceMemberScriptDeux>();
    const Row handle(script);
    engine::RectTransform& name = engine::MakeWidget(panel, "Name");
    // Keeps 260 + 20 = 280 units free at the right, so a long name doesn't run under the button.
    name.Stretch(0.0f, 0.0f, kRowButton + 20.0f, 0.0f);
    script.allianceMemberNameText = kit::Text(name.Owner(), "", text::kName, engine::HorizontalAlign::Left);

    // One entry per button: its look, the row method it calls and the script field that receives
    // its object. A new button needs an entry here and a matching field in
    // AllianceMemberScriptDeux.
    struct Button {
        const char* name;
        kit::ButtonKind kind;
        const char* caption;
        void (AllianceMemberScriptDeux::*action)();
        engine::Handle<engine::Object> AllianceMemberScriptDeux::* slot;
    };
    const Button buttons[] = {
        {"Mail", kit::ButtonKind::Plain, "Mail", &AllianceMemberScriptDeux::MailMember,
         &AllianceMemberScriptDeux::mailButtonGO},
        {"SendResources", kit::ButtonKind::Go, "Send", &AllianceMemberScriptDeux::ResourceDonate,
         &AllianceMemberScriptDeux::donateResourcesGO},
        {"Reinforce", kit::ButtonKind::Go, "Reinforce", &AllianceMemberScriptDeux::TroopReInforce,
         &AllianceMemberScriptDeux::donateTroopsGO},
        {"Manage", kit::ButtonKind::Plain, "Manage", &AllianceMemberScriptDeux::ManageMembers,
         &AllianceMemberScriptDeux::manageButtonGO},
    };
    for (const Button& b : buttons) {
        engine::RectTransform& place = engine::MakeWidget(panel, b.name);
        // All four buttons get the same place at the right edge, so only one may be active at a
        // time; two would cover each other.
        place.Place({1.0f, 0.5f}, {kRowButton, kit::theme::kButtonHeight});
        // The action is copied into the callback because `buttons` is local and gone by the time
        // of a tap.
        engine::Button& button = kit::MakeButton(
            place.Owner(), b.kind, b.caption, [handle, action = b.action] { CallRow(handle, action); }, kRowButton);
        engine::RectOf(button.Owner()).Stretch();
        // `slot` is a pointer to a member, so this fills a different field of the script on each
        // pass, for example mailButtonGO on the first. The row's use is later switched through
        // these fields.
        script.*(b.slot) = place.Owner();
        // True only for the entry whose slot is manageButtonGO, so the other three start hidden.
        place.Owner().SetActive(b.slot == &AllianceMemberScriptDeux::manageButtonGO);
    }
    return row;
}

// The options panel: over the list, a card with the member's name and the four rank options.
void BuildOptions(engine::Object& root, AllianceMembers& members) {
    const Members owner(members);
    engine::RectTransform& cover = engine::MakeWidget(root, "MemberOptions");
    cover.Stretch();
    engine::Image& dim = engine::MakeColorRect(cover.Owner(), kit::Rgba(art::palette::kBackdrop), "Dim");
    engine::RectOf(dim.Owner()).Stretch();
    auto& block = cover.Owner().AddComponent<engine::Button>();  // a tap beside the card closes it
    // Shared by the two ways to close the panel, the tap on the cover and the Close button, so
    // both do the same thing.
    const engine::Handle<engine::Object> self(cover.Owner());
    block.onClick.Add(members, [self] {
        if (engine::Object* shown = self.TryGet()) shown->SetActive(false);
    });
    engine::RectTransform& card = engine::MakeWidget(cover.Owner(), "Card");
    card.Place({0.5f, 0.5f}, {900.0f, 1000.0f});
    engine::Object& panel = kit::Panel(card.Owner(), kit::PanelKind::Parchment);
    engine::Object& column = kit::Column(panel, 24.0f, 40.0f);
    engine::RectTransform& name = kit::Block(column, "Who", {0.0f, 80.0f});
    // Empty until a member is chosen; kept in optionsNameText so the name can be set without
    // rebuilding the card.
    members.optionsNameText = kit::Text(name.Owner(), "", text::kSection, engine::HorizontalAlign::Center);
    const std::pair<const char*, void (AllianceMembers::*)()> options[] = {
        {"Promote", &AllianceMembers::PromotePlayer},
        {"Demote", &AllianceMembers::DemotePlayer},
        {"Transfer Leadership", &AllianceMembers::TransferLeaderShip},
    };
    // Each option gets its own line of fixed button height. Adding a pair to the array is enough
    // for a new one, as long as the column still fits the card's 1000 units.
    for (const auto& [caption, action] : options) {
        engine::Object& line = kit::Row(column, kit::theme::kGap);
        kit::FixSize(line, kit::theme::kButtonHeight);
        kit::PlainButton(line, caption, [owner, action = action] { Call(owner, action); });
    }
    // Kept out of the array because it uses the kit's stop button instead of the plain one.
    engine::Object& kick = kit::Row(column, kit::theme::kGap);
    kit::FixSize(kick, kit::theme::kButtonHeight);
    kit::StopButton(kick, "Kick Out", [owner] { Call(owner, &AllianceMembers::KickPlayerOutOfAlliance); });
    engine::Object& close = kit::Row(column, kit::theme::kGap);
    kit::FixSize(close, kit::theme::kButtonHeight);
    kit::PlainButton(close, "Close", [self] {
        if (engine::Object* shown = self.TryGet()) shown->SetActive(false);
    });
    members.userOptionsScreen = cover.Owner();
    cover.Owner().SetActive(false);
}

// The leader's section at the foot of the list: the alliance's name, tag and type, and the banner picker.
void BuildLeaderEdits(engine::Object& root, AllianceManagerDeux& hub, AllianceMembers& members) {
    const Members owner(members);
    engine::RectTransform& cover = engine::MakeWidget(root, "AllianceEdits");
    cover.Stretch();
    engine::Image& dim = engine::MakeColorRect(cover.Owner(), kit::Rgba(art::palette::kBackdrop), "Dim");
    engine::RectOf(dim.Owner()).Stretch();
    cover.Owner().AddComponent<engine::Button>();  // takes the touches meant for the list below
    const engine::Handle<engine::Object> self(cover.Owner());
    engine::RectTransform& card = engine::MakeWidget(cover.Owner(), "Card");
    card.Place({0.5f, 0.5f}, {1000.0f, 1120.0f});  // its fields full width, as the kit's rows are
    engine::Object& panel = kit::Panel(card.Owner(), kit::PanelKind::Parchment);
    engine::Object& column = kit::Column(panel, 18.0f, 40.0f);
    kit::Heading(column, "Edit Alliance");
    members.alliance_name_if_text = kit::TextField(column, "Name", "The alliance's new name");
    members.alliance_tag_if_text = kit::TextField(column, "Tag", "Three letters");
    // Each field's change has its own button, side by side under both, so the card fits the shortest screen.
    engine::Object& fieldButtons = kit::Row(column, kit::theme::kGap);
    kit::FixSize(fieldButtons, kit::theme::kButtonHeight);
    kit::PlainButton(fieldButtons, "Rename", [owner] { Call(owner, &AllianceMembers::ChangeAllianceName); });
    kit::PlainButton(fieldButtons, "Change Tag", [owner] { Call(owner, &AllianceMembers::ChangeAllianceTag); });
    // On means anyone may join, off means by application. Flipping it changes nothing until Change
    // Type is pressed.
    members.alliance_type_toggle = kit::MakeToggle(column, "Open to all (off: by application)", true);
    engine::Object& typeButtons = kit::Row(column, kit::theme::kGap);
    kit::FixSize(typeButtons, kit::theme::kButtonHeight);
    kit::PlainButton(typeButtons, "Change Type", [owner] { Call(owner, &AllianceMembers::ChangeAllianceState); });
    // The banner picker is built the first time it is asked for: most leaders never change their banner.
    const engine::Handle<engine::Object> screen(root);
    // The picker is built at a later tap, so the root and the hub are kept as handles and checked
    // then.
    const engine::Handle<AllianceManagerDeux> hubHandle(hub);
    kit::PlainButton(typeButtons, "Banner", [owner, screen, hubHandle] {
        AllianceMembers* shown = owner.TryGet();
        if (shown == nullptr) return;
        // A picker already built is reused. If the root or the hub has gone, nothing is built, the
        // lookup below finds no picker and the tap ends there.
        if (!shown->bannerPicker && screen && hubHandle)
            shown->bannerPicker = BuildBannerPicker(screen.Get(), hubHandle.Get());
        engine::Object* picker = shown->bannerPicker.TryGet();
        if (picker == nullptr) return;
        // Moved to the end of its siblings on each opening, so that it is drawn over the edit card
        // instead of behind it.
        picker->SetAsLastSibling();
        picker->SetActive(true);
    });
    engine::Object& close = kit::Row(column, kit::theme::kGap);
    kit::FixSize(close, kit::theme::kButtonHeight);
    kit::PlainButton(close, "Close", [self] {
        if (engine::Object* shown = self.TryGet()) shown->SetActive(false);
    });
    // Hidden until the footer's Edit Alliance button activates it.
    cover.Owner().SetActive(false);
    members.leaderEditPanel = cover.Owner();
}

}  // namespace

// Call once per slot: each call builds a whole new screen and adds two more entries to the pool.
// `slot` itself becomes memberScreen, so showing or hiding the screen means switching the slot.
void BuildMemberScreens(engine::Object& slot, AllianceManagerDeux& hub, AllianceMembers& members) {
    const engine::Handle<engine::Object> place(slot);
    kit::ScreenFrame screen = kit::FullScreen(slot, "Alliance Members", [place] {
        if (engine::Object* shown = place.TryGet()) shown->SetActive(false);
    });
    members.memberScreen = place;
    members.allianceTitleText = screen.title;
    engine::RectTransform& rows = engine::MakeWidget(*screen.body, "Rows");
    rows.Stretch(kit::theme::kScreenMargin / 2.0f, 20.0f, kit::theme::kScreenMargin / 2.0f, 20.0f);
    kit::ListParts parts = kit::List(rows.Owner(), "No members to show.", kit::theme::kRowGap);
    // Both templates are registered under the constants they also take as object names, and their
    // rows go into the list's own container. Whoever asks the pool for a row must use the same two
    // constants.
    if (ui::ObjectPool* pool = hub.alliancePool.TryGet()) {
        pool->Pool.push_back({std::string(EnumData::kRankPrefDeux), RankRowTemplate, 0, parts.rows});
        pool->Pool.push_back({std::string(EnumData::kMemberPrefabDeux), MemberRowTemplate, 0, parts.rows});
    }
    engine::Object& footer = kit::Footer(screen);
    const Members owner(members);
    // The panel it opens doesn't exist yet at this point. That works because leaderEditPanel is
    // read at the tap, not captured here.
    engine::Button& edit = kit::FooterButton(footer, kit::ButtonKind::Plain, "Edit Alliance", [owner] {
        AllianceMembers* shown = owner.TryGet();
        if (engine::Object* panel = shown != nullptr ? shown->leaderEditPanel.TryGet() : nullptr)
            panel->SetActive(true);
    });
    // Starts hidden, so the entry in leaderAccessbilitiesGO is the handle through which it can be
    // shown to a leader.
    members.leaderAccessbilitiesGO.emplace_back(edit.Owner());
    edit.Owner().SetActive(false);
    // Both go on the screen's root rather than its body, so their covers stretch over the title
    // and the footer as well as the list.
    BuildOptions(*screen.root, members);
    BuildLeaderEdits(*screen.root, hub, members);
}

}  // namespace alliance

/*
 * Builds the screen for viewing another player and stores handles to its changeable parts in the
 * UserProfileManager, which can fill them later. The texts start blank, the figures at zero and
 * the avatar as the table's first entry. Button callbacks go back to the manager through a handle,
 * and the finished screen is hidden before it is handed over.
 */
#include "messaging/profiles/other_profile_layout.h"

#include "art/icons/icon_catalogue.h"
#include "art/messaging/avatars.h"
#include "engine/scene/object.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "messaging/profiles/user_profile_manager.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace messaging {

void BuildOtherProfileScreen(engine::Object& canvasRoot, UserProfileManager& profiles) {
    namespace theme = kit::theme;
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, "OtherProfile");
    holder.Stretch();
    engine::Object& root = holder.Owner();
    // The callbacks copy this handle instead of keeping a reference to profiles, so a tap after
    // the manager is gone finds null and does nothing.
    const engine::Handle<UserProfileManager> owner(profiles);
    kit::ScreenFrame screen = kit::FullScreen(root, "Profile", [owner] {
        if (UserProfileManager* live = owner.TryGet()) live->CloseOtherUserProfile();
    });
    engine::Object& footer = kit::Footer(screen);
    kit::FooterButton(footer, kit::ButtonKind::Go, "Quick Mail",
                      [owner] {
                          if (UserProfileManager* live = owner.TryGet()) live->MailOtherUserButton();
                      })
        .Owner()
        .SetName("QuickMail");
    engine::Button& invite = kit::FooterButton(footer, kit::ButtonKind::Plain, "Invite", [owner] {
        if (UserProfileManager* live = owner.TryGet()) live->SendInvitationToJoinMyAlliance();
    });
    invite.Owner().SetName("Invite");
    // The manager gets the button's whole object rather than the Button component, so it can act
    // on the entire widget.
    profiles.inviteButton = &invite.Owner();

    engine::Object& column = kit::Column(*screen.body, 16.0f, theme::kScreenMargin);
    engine::RectTransform& face = engine::MakeWidget(column, "AvatarPlace");
    // The 220 tile is centred in a place 240 high, which leaves 10 units free above and below it.
    kit::FixSize(face.Owner(), 240.0f);
    engine::RectTransform& tilePlace = engine::MakeWidget(face.Owner(), "Avatar", glm::vec2(220.0f));
    tilePlace.Place({0.5f, 0.5f}, glm::vec2(220.0f), {0.0f, 0.0f});
    // Entry 0 is only a starting picture, but it does require the avatar table to have at least
    // one entry.
    engine::Object& tile =
        kit::IconTile(tilePlace.Owner(), art::avatars::kAvatars[0].icon, kit::TileColour::Blue, 220.0f);
    // The picture is the tile's child named "Icon"; keeping its Image lets the avatar be swapped
    // without rebuilding the tile. If no such child is found, the manager's handle is left as it
    // was.
    if (engine::Object* icon = tile.Find("Icon")) profiles.otherAvatarImage = icon->GetComponent<engine::Image>();

    engine::Label& name = kit::Text(column, "", theme::text::kName, engine::HorizontalAlign::Center, 0.0f, "Name");
    name.style.markup = false;  // another player's words
    // A name too long for the line is cut off, which suits the fixed height of 70 set below.
    name.style.overflow = engine::TextOverflow::Truncate;
    kit::FixSize(name.Owner(), 70.0f);
    profiles.otherUserNameText = name;
    engine::Label& tag =
        kit::Text(column, "", theme::text::kLabel, engine::HorizontalAlign::Center, 0.0f, "AllianceBar");
    // With markup off, any markup characters in the alliance text are shown as they are and not
    // interpreted.
    tag.style.markup = false;
    kit::FixSize(tag.Owner(), 56.0f);
    profiles.otherAllianceText = tag;
    // Text and bar are two handles to the same widget: one for changing the words, the other for
    // the object as a whole.
    profiles.otherAllianceBar = &tag.Owner();

    kit::Heading(column, "Figures");
    // Only the figure part of each row is kept, since icon and caption stay fixed; the "0" is what
    // shows until the manager writes a value.
    profiles.otherCastleLevelText = kit::InfoRow(column, icons::City, "Castle level", "0").figure;
    profiles.otherHeroLevelText = kit::InfoRow(column, icons::Hero, "Hero level", "0").figure;
    profiles.otherKillsText = kit::InfoRow(column, icons::Monster, "Kills", "0").figure;
    profiles.otherPowerText = kit::InfoRow(column, icons::Power, "Power", "0").figure;
    root.SetActive(false);
    profiles.otherProfileScreen = root;
}

}  // namespace messaging

/*
 * Builds the player's own profile screen and, next to it on the canvas, the avatar picker, both
 * hidden. The screen is one scrolling column: avatar, name lines, figures, then three rows that
 * each pair an input field with a button to send it. Handles to everything that changes are stored
 * in the UserProfileManager, and every callback looks the manager up through a handle before
 * calling it. Editing a field calls applyData, while the change buttons call the matching change
 * method with their own field.
 */
#include "messaging/profiles/own_profile_layout.h"

#include <cmath>

#include "art/icons/icon_catalogue.h"
#include "art/messaging/avatars.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget_factory.h"
#include "messaging/profiles/user_profile_manager.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"

namespace messaging {
namespace {

namespace theme = kit::theme;

// The label starts empty and its height is fixed, so the column does not shift when the text
// arrives; words too long for the line are cut off.
engine::Label& Words(engine::Object& column, std::string_view name, const theme::TextStyle& style, float height) {
    engine::Label& label = kit::Text(column, "", style, engine::HorizontalAlign::Center, 0.0f, std::string(name));
    label.style.markup = false;  // the player's own words, as typed
    label.style.overflow = engine::TextOverflow::Truncate;
    kit::FixSize(label.Owner(), height);
    return label;
}

// A field and the button that sends it, side by side.
void ChangeRow(engine::Object& column, std::string_view label, std::string_view hint, const std::string& name,
               engine::Handle<engine::InputField>& field, engine::Handle<engine::Button>& button,
               const engine::Handle<UserProfileManager>& owner,
               void (UserProfileManager::*change)(engine::InputField&)) {
    engine::InputField& input = kit::TextField(column, label, hint);
    // The object name and the visible label are separate: the row labelled "Name" is passed
    // "Username", giving objects "UsernameField" and "UsernameChange" under a button reading
    // "Change Name".
    input.Owner().SetName(name + "Field");
    field = input;
    // The typed text is ignored here because applyData takes no argument; the same call serves all
    // three fields.
    input.onValueChanged.Add(input, [owner](const std::string&) {
        if (UserProfileManager* live = owner.TryGet()) live->applyData();
    });
    // The button's callback copies this local handle. Capturing the field parameter by reference
    // would tie the callback to the manager's member, which may be gone by the time of a tap.
    const engine::Handle<engine::InputField> fieldHandle(input);
    engine::Button& send = kit::PlainButton(column, "Change " + std::string(label), [owner, fieldHandle, change] {
        UserProfileManager* live = owner.TryGet();
        engine::InputField* typed = fieldHandle.TryGet();
        // The method to call arrives as a member pointer, which lets one row builder serve name,
        // tagline and e-mail. Both the manager and the field must still exist for it to run.
        if (live != nullptr && typed != nullptr) (live->*change)(*typed);
    });
    send.Owner().SetName(name + "Change");
    // Starts disabled, so nothing can be sent until the button is enabled through the handle
    // stored next.
    send.SetInteractable(false);
    button = send;
}

// A 170 tile centred in a 200 cell leaves 15 units on each side, so neighbouring tiles stand 30
// apart.
constexpr float kPickerCell = 200.0f;
constexpr float kPickerTile = 170.0f;

// The avatars to choose from, four to a row; a tap asks for that one.
void BuildAvatarPicker(engine::Object& canvasRoot, UserProfileManager& profiles) {
    // The popup's parent is the canvas, not the profile screen, so it has its own active state and
    // is not switched along with that screen.
    kit::PopupFrame popup = kit::Popup(canvasRoot, "Choose an Avatar");
    popup.root->SetName("AvatarPicker");
    engine::Object& body = *popup.body;
    engine::RectTransform& current = kit::Block(body, "Chosen", {0.0f, kPickerCell});
    engine::Object& chosen =
        kit::IconTile(current.Owner(), art::avatars::kAvatars[0].icon, kit::TileColour::Blue, kPickerTile);
    engine::RectOf(chosen).Place({0.5f, 0.5f}, glm::vec2(kPickerTile));
    // This is the preview at the top of the picker, separate from avatarImage on the profile
    // itself; each has its own handle.
    if (engine::Object* icon = chosen.Find("Icon")) profiles.selectedAvatarImage = icon->GetComponent<engine::Image>();
    kit::FixSize(kit::Text(body, "A new face takes one Portrait Commission", theme::text::kMuted,
                           engine::HorizontalAlign::Center)
                     .Owner(),
                 56.0f);

    const std::size_t count = art::avatars::kAvatars.size();
    // Dividing as float and rounding up keeps a part-filled last row: 10 avatars give 2.5, so 3
    // rows and a grid 600 high. Integer division would give 2 and leave the last two avatars
    // outside that height. The 4 must match fixedColumns below.
    const float rows = std::ceil(static_cast<float>(count) / 4.0f);
    engine::RectTransform& grid = kit::Block(body, "Avatars", {0.0f, rows * kPickerCell});
    auto& cells = grid.Owner().AddComponent<engine::GridLayoutGroup>();
    cells.cellSize = glm::vec2(kPickerCell);
    cells.fixedColumns = 4;
    cells.childAlignment = {0.5f, 1.0f};
    const engine::Handle<UserProfileManager> owner(profiles);
    for (std::size_t number = 0; number < count; ++number) {
        engine::RectTransform& cell = engine::MakeWidget(grid.Owner(), "Avatar" + std::to_string(number));
        // Fully transparent and stretched over the whole cell, so the touch area includes the
        // margin around the smaller tile.
        engine::Image& touch = engine::MakeColorRect(cell.Owner(), glm::vec4(0.0f), "Touch");
        engine::RectOf(touch.Owner()).Stretch();
        auto& button = cell.Owner().AddComponent<engine::Button>();
        engine::Object& tile =
            kit::IconTile(cell.Owner(), art::avatars::kAvatars[number].icon, kit::TileColour::Blue, kPickerTile);
        engine::RectOf(tile).Place({0.5f, 0.5f}, glm::vec2(kPickerTile));
        // The loop index is captured by value, so each button keeps its own number. That number is
        // the avatar's position in kAvatars, so the table's order decides what a tap asks for.
        button.onClick.Add(profiles, [owner, number] {
            if (UserProfileManager* live = owner.TryGet()) live->changeAvatar(static_cast<int>(number));
        });
    }
    kit::PlainButton(body, "Close", [owner] {
        if (UserProfileManager* live = owner.TryGet()) live->CloseAvatarPicker();
    });
    popup.root->SetActive(false);
    // The handle refers to the popup's root, so one SetActive on it covers the preview, the grid
    // and the Close button.
    profiles.avatarPicker = *popup.root;
}

}  // namespace

void BuildOwnProfileScreen(engine::Object& canvasRoot, UserProfileManager& profiles) {
    engine::RectTransform& holder = engine::MakeWidget(canvasRoot, "OwnProfile");
    holder.Stretch();
    engine::Object& root = holder.Owner();
    const engine::Handle<UserProfileManager> owner(profiles);
    kit::ScreenFrame screen = kit::FullScreen(root, "Your profile", [owner] {
        if (UserProfileManager* live = owner.TryGet()) live->CloseUserProfile();
    });
    // The content goes into the list's rows object, not straight onto the screen body, so a column
    // taller than the screen can be scrolled.
    kit::ListParts scroll = kit::List(kit::PageMargin(screen), "", 16.0f);
    engine::Object& column = *scroll.rows;

    engine::RectTransform& face = engine::MakeWidget(column, "AvatarPlace");
    kit::FixSize(face.Owner(), 220.0f);
    engine::RectTransform& tilePlace = engine::MakeWidget(face.Owner(), "Avatar", glm::vec2(200.0f));
    tilePlace.Place({0.5f, 0.5f}, glm::vec2(200.0f), {0.0f, 0.0f});
    engine::Object& tile =
        kit::IconTile(tilePlace.Owner(), art::avatars::kAvatars[0].icon, kit::TileColour::Blue, 200.0f);
    // As in the picker, the Image is found by the child name "Icon"; a tile without that child
    // leaves the manager's handle unset by this line.
    if (engine::Object* icon = tile.Find("Icon")) profiles.avatarImage = icon->GetComponent<engine::Image>();
    kit::PlainButton(column, "Change Avatar", [owner] {
        if (UserProfileManager* live = owner.TryGet()) live->OpenAvatarPicker();
    });
    profiles.userNameText = Words(column, "Name", theme::text::kName, 70.0f);
    engine::Label& alliance = Words(column, "AllianceLine", theme::text::kLabel, 56.0f);
    profiles.allianceText = alliance;
    // Points at the same widget as allianceText, but as an object, so the line can be switched on
    // or off apart from its words.
    profiles.allianceLine = &alliance.Owner();
    profiles.taglineText = Words(column, "Tagline", theme::text::kMuted, 56.0f);

    kit::Heading(column, "Figures");
    profiles.castleLevelText = kit::InfoRow(column, icons::City, "Castle level", "0").figure;
    profiles.heroLevelText = kit::InfoRow(column, icons::Hero, "Hero level", "0").figure;
    profiles.killsText = kit::InfoRow(column, icons::Monster, "Kills", "0").figure;
    // Unlike its neighbours this row keeps the text part, not the figure: the caption is passed
    // empty and the address is written in its place.
    profiles.emailText = kit::InfoRow(column, icons::Mail, "", "").text;
    profiles.serverTimeText = kit::InfoRow(column, icons::Time, "Server date", "").figure;

    kit::Heading(column, "Changes");
    // The field and button handles are passed by reference and filled in by ChangeRow, so each
    // call must name a matching pair along with the method that handles that field.
    ChangeRow(column, "Name", "Your new name", "Username", profiles.usernameField, profiles.usernameButton, owner,
              &UserProfileManager::changeUsername);
    ChangeRow(column, "Tagline", "A line about you", "Tagline", profiles.taglineField, profiles.taglineButton, owner,
              &UserProfileManager::changeStatus);
    ChangeRow(column, "E-mail", "Your new address", "Email", profiles.emailField, profiles.emailButton, owner,
              &UserProfileManager::changeEmail);
    // Hidden once complete; the handle stored next is how the manager can show it.
    root.SetActive(false);
    profiles.profileScreen = root;
    BuildAvatarPicker(canvasRoot, profiles);
}

}  // namespace messaging

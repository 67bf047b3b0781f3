/*
 * Builds the chat's widgets in code and hands the ChatManager handles to the parts that it drives
 * later. BuildChatScreens makes the blocked list before the channel bar's last button and the row
 * pool, which both need it; the pool comes at the end, and its entries name the row builders. Rows
 * are made without content, and ChatManager fills them when it takes them from the pool. Callbacks
 * hold handles and look their target up at each press, so a press after the target is gone does
 * nothing.
 */
#include "messaging/chat/chat_layout.h"

#include <utility>

#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/layout_group.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget_factory.h"
#include "messaging/chat/block_screen_manager.h"
#include "messaging/chat/blocked_user_pref.h"
#include "messaging/chat/chat_enums.h"
#include "messaging/chat/chat_manager.h"
#include "messaging/chat/chat_option_manager.h"
#include "messaging/chat/chat_prefab.h"
#include "messaging/chat/profile_chat_manager.h"
#include "ui/input/button_mod0.h"
#include "ui/input/tap_area.h"
#include "ui/kit/kit.h"
#include "ui/kit/kit_parts.h"
#include "ui/navigation/object_pool.h"

namespace messaging {
namespace {

namespace theme = kit::theme;
using EnumData::ChatPrefs;

constexpr float kAvatar = 114.0f;
constexpr float kTypingLine = 56.0f;
constexpr float kSendWidth = 300.0f;
constexpr float kInfoHeight = 96.0f;
constexpr float kTimeHeight = 48.0f;

// Text from other players: never markup, wrapped inside its row, words longer than the row broken.
engine::Label& Words(engine::Object& parent, const theme::TextStyle& style, engine::HorizontalAlign align,
                     std::string name) {
    engine::Label& label = kit::Text(parent, "", style, align, 0.0f, std::move(name));
    label.style.markup = false;
    label.style.overflow = engine::TextOverflow::Wrap;
    return label;
}

// A label one line high that ends in an ellipsis where it would leave its box.
engine::Label& OneLine(engine::Object& parent, const theme::TextStyle& style, engine::HorizontalAlign align,
                       std::string name) {
    engine::Label& label = kit::Text(parent, "", style, align, 0.0f, std::move(name));
    label.style.markup = false;
    label.style.overflow = engine::TextOverflow::Truncate;
    return label;
}

// A part laid over the row by its own anchors, out of the row's column.
engine::RectTransform& Overlay(engine::Object& row, std::string name) {
    engine::RectTransform& rect = engine::MakeWidget(row, std::move(name));
    // Without ignoreLayout the row's vertical group would place and size this part like another
    // line of text, and the anchors set by the callers would not hold.
    rect.Owner().AddComponent<engine::LayoutElement>().ignoreLayout = true;
    return rect;
}

// A row whose height follows its wrapped words: a parchment box with the words in a padded column.
engine::Object& TextRow(engine::Object& parent, std::string name, const engine::Padding& padding) {
    engine::RectTransform& rect = engine::MakeWidget(parent, std::move(name));
    engine::Object& row = rect.Owner();
    kit::SkinImage(row, art::Skin::Row);
    auto& column = row.AddComponent<engine::VerticalLayoutGroup>();
    column.controlChildWidth = column.controlChildHeight = true;
    column.childForceExpandWidth = true;
    column.padding = padding;
    return row;
}

// A player's line: avatar at the left, words in the column, name, level and time laid over the
// words' box. FillRow reaches the parts through the ChatPrefab handles set here, so a new part
// needs a handle as well.
engine::Object& PlayerLine(engine::Object& parent) {
    // Left padding that clears the avatar: it starts kRowPadding in and is 114 wide, and 24 more
    // keeps the words off it.
    const float textLeft = theme::kRowPadding + kAvatar + 24.0f;
    engine::Object& row = TextRow(parent, "ChatMessagePrefab", {textLeft, theme::kRowPadding, 8.0f, 8.0f});
    auto& prefab = row.AddComponent<ChatPrefab>();
    // Found by the name of the child that SkinImage adds; the ChatManager colours this image by
    // the sender's rank.
    prefab.chatBoxBGImage = row.Find("Skin")->GetComponent<engine::Image>();
    prefab.messageContentText = &Words(row, theme::text::kRow, engine::HorizontalAlign::Left, "Message");

    engine::RectTransform& avatar = Overlay(row, "UserInfo");
    // Anchored to the top left corner, so the avatar stays at the top when a long message makes
    // the row taller.
    avatar.anchorMin = avatar.anchorMax = {0.0f, 1.0f};
    avatar.pivot = {0.0f, 1.0f};
    avatar.sizeDelta = glm::vec2(kAvatar);
    avatar.anchoredPosition = {theme::kRowPadding, -20.0f};
    prefab.userInfoPanel = &avatar.Owner();
    prefab.playerProfileImage = &kit::IconImage(avatar.Owner(), icons::Hero, kAvatar);

    // The name and level stand over the words' two blank first lines, the time over their two last: both lie
    // inside the words' own box.
    engine::Object& words = prefab.messageContentText->Owner();
    engine::RectTransform& info = Overlay(words, "Info");
    info.anchorMin = {0.0f, 1.0f};
    info.anchorMax = {1.0f, 1.0f};
    info.pivot = {0.5f, 1.0f};
    // As wide as the words and 96 high; the y of 4 lifts it slightly above their top edge.
    info.sizeDelta = {0.0f, kInfoHeight};
    info.anchoredPosition = {0.0f, 4.0f};
    prefab.chatMessageInfoPanel = &info.Owner();
    engine::RectTransform& name = engine::MakeWidget(info.Owner(), "Name");
    // The name ends 220 short of the right edge; the level takes 210 from that edge, which leaves
    // a gap of 10.
    name.Stretch(0.0f, 0.0f, 220.0f, 0.0f);
    prefab.playerNameText = &OneLine(name.Owner(), theme::text::kName, engine::HorizontalAlign::Left, "Text");
    engine::RectTransform& level = engine::MakeWidget(info.Owner(), "Level");
    level.anchorMin = {1.0f, 0.0f};
    level.anchorMax = {1.0f, 1.0f};
    level.pivot = {1.0f, 0.5f};
    level.sizeDelta = {210.0f, 0.0f};
    prefab.playerLevelText = &OneLine(level.Owner(), theme::text::kMuted, engine::HorizontalAlign::Right, "Text");

    engine::RectTransform& time = Overlay(words, "Time");
    time.anchorMin = {0.0f, 0.0f};
    time.anchorMax = {1.0f, 0.0f};
    time.pivot = {0.5f, 0.0f};
    // Lies from 6 to 54 above the words' bottom edge (6 + 48), over the blank lines that FillRow
    // adds after the message.
    time.sizeDelta = {0.0f, kTimeHeight};
    time.anchoredPosition = {0.0f, 6.0f};
    prefab.messageTimeStampText = &OneLine(time.Owner(), theme::text::kMuted, engine::HorizontalAlign::Right, "Text");

    // FillRow adds its tap listener to this button, and ClearList takes it off before the row goes
    // back to the pool.
    prefab.chatButton = &ui::MakeTapArea(row);
    return row;
}

// A broadcast shows no sender, so only box, words and time get handles; FillRow returns for a
// broadcast before it comes to the others.
engine::Object& BroadcastLine(engine::Object& parent) {
    // The bottom padding of 68 (20 + 48) keeps the time clear of the words: it lies from 12 to 60
    // above the row's edge.
    engine::Object& row = TextRow(parent, "BroadcastChatMessagePrefab",
                                  {theme::kRowPadding, theme::kRowPadding, 20.0f, 20.0f + kTimeHeight});
    auto& prefab = row.AddComponent<ChatPrefab>();
    prefab.chatBoxBGImage = row.Find("Skin")->GetComponent<engine::Image>();
    prefab.messageContentText = &Words(row, theme::text::kLabel, engine::HorizontalAlign::Center, "Message");
    engine::RectTransform& time = Overlay(row, "Time");
    time.anchorMin = {0.0f, 0.0f};
    time.anchorMax = {1.0f, 0.0f};
    time.pivot = {0.5f, 0.0f};
    time.sizeDelta = {-2.0f * theme::kRowPadding, kTimeHeight};
    time.anchoredPosition = {0.0f, 12.0f};
    prefab.messageTimeStampText = &OneLine(time.Owner(), theme::text::kMuted, engine::HorizontalAlign::Right, "Text");
    return row;
}

engine::Object& BlockedRow(engine::Object& parent) {
    engine::RectTransform& rect = engine::MakeWidget(parent, "BlockedUserPrefab");
    kit::FixSize(rect.Owner(), theme::kTouchMinimum + 28.0f);
    engine::Object& row = rect.Owner();
    kit::SkinImage(row, art::Skin::Row);
    auto& pref = row.AddComponent<BlockedUserPref>();
    engine::RectTransform& name = engine::MakeWidget(row, "Name");
    // The right inset is the button's 300 plus kRowPadding on either side of it, so a long name
    // ends before the button.
    name.Stretch(theme::kRowPadding, 0.0f, kSendWidth + 2.0f * theme::kRowPadding, 0.0f);
    pref.userNameText = &OneLine(name.Owner(), theme::text::kName, engine::HorizontalAlign::Left, "Text");
    engine::RectTransform& place = engine::MakeWidget(row, "UnblockPlace");
    place.Place({1.0f, 0.5f}, {kSendWidth, theme::kTouchMinimum}, {-theme::kRowPadding, 0.0f});
    const engine::Handle<BlockedUserPref> self(pref);
    kit::MakeButton(
        place.Owner(), kit::ButtonKind::Stop, "Unblock",
        [self] {
            // Wired once, when the row is built; a pooled row gets its ids anew from
            // InitialiseUnBlockButtonWithID each time OnBlockedList takes it.
            if (BlockedUserPref* live = self.TryGet()) live->UnBlockUser();
        },
        kSendWidth)
        .Owner()
        .SetName("Unblock");
    return row;
}

// What the rest of the build needs of the blocked list: `root` to show the screen, `rows` as the
// parent of its pooled rows.
struct BlockedList {
    engine::Handle<engine::Object> root;
    engine::Handle<engine::Object> rows;
};

// Builds the blocked list on the canvas root and leaves it hidden; the "Blocked" button shows it
// and its back button hides it, so the same screen and rows are kept between openings.
BlockedList BuildBlockedList(engine::Object& canvasRoot) {
    BlockedList parts;
    kit::ScreenFrame screen = kit::FullScreen(canvasRoot, "Blocked players", {});
    engine::Object& root = *screen.root;
    root.SetName("BlockedPlayers");
    parts.root = &root;
    if (engine::Button* back = screen.back.TryGet()) {
        // FullScreen got no close action, so the back button's is added here, once the root's
        // handle exists.
        back->onClick.Add(*back, [shown = parts.root] {
            if (engine::Object* live = shown.TryGet()) live->SetActive(false);
        });
    }
    engine::RectTransform& area = engine::MakeWidget(*screen.body, "ListArea");
    area.Stretch(theme::kScreenMargin, 0.0f, theme::kScreenMargin, 24.0f);
    parts.rows = kit::List(area.Owner(), "You have blocked no one.", theme::kRowGap).rows;
    root.SetActive(false);
    return parts;
}

// Builds the three popups on the canvas root and links them: the chat holds the menu and the block
// panel, the menu holds the player popup, and the popup holds the block panel too. CloseChat
// reaches them through the chat's and the menu's links, so an unset one leaves its popup open.
void BuildOptionMenu(engine::Object& canvasRoot, ChatManager& chat,
                     std::function<void(const std::string&)> composeMail) {
    // The player popup, over the menu.
    kit::PopupFrame menuFrame = kit::Popup(canvasRoot, "Chat");
    engine::Object& menuRoot = *menuFrame.root;
    menuRoot.SetName("ChatOptions");
    auto& menu = menuRoot.AddComponent<ChatOptionManager>();
    menu.profileNameText = &OneLine(*menuFrame.body, theme::text::kName, engine::HorizontalAlign::Center, "Name");
    kit::FixSize(menu.profileNameText->Owner(), 72.0f);
    engine::Object& menuButtons = kit::Row(*menuFrame.body, theme::kGap);
    kit::FixSize(menuButtons, theme::kTouchMinimum);
    engine::Button& profile = kit::PlainButton(menuButtons, "Profile", {});
    profile.Owner().SetName("Profile");
    menu.profileButton = &profile;
    engine::Button& copy = kit::PlainButton(menuButtons, "Copy", {});
    copy.Owner().SetName("Copy");
    menu.copyButton = &copy;
    const engine::Handle<ChatOptionManager> menuHandle(menu);
    kit::PlainButton(*menuFrame.body, "Close",
                     [menuHandle] {
                         if (ChatOptionManager* live = menuHandle.TryGet()) live->CloseChatMenuManager();
                     })
        .Owner()
        .SetName("CloseMenu");
    menuRoot.SetActive(false);
    chat.chatMenuOptionManager = menu;

    kit::PopupFrame playerFrame = kit::Popup(canvasRoot, "Player");
    engine::Object& playerRoot = *playerFrame.root;
    playerRoot.SetName("ChatPlayer");
    auto& player = playerRoot.AddComponent<ProfileChatManager>();
    player.composeMail = std::move(composeMail);
    player.nameText = &OneLine(*playerFrame.body, theme::text::kName, engine::HorizontalAlign::Center, "Name");
    kit::FixSize(player.nameText->Owner(), 72.0f);
    engine::Object& playerButtons = kit::Row(*playerFrame.body, theme::kGap);
    kit::FixSize(playerButtons, theme::kTouchMinimum);
    engine::Button& view = kit::PlainButton(playerButtons, "View profile", {});
    view.Owner().SetName("ViewProfile");
    player.viewProfileButton = &view;
    engine::Button& mail = kit::PrimaryButton(playerButtons, "Quick Mail", {});
    mail.Owner().SetName("QuickMail");
    player.sendMailButton = &mail;
    engine::Object& lower = kit::Row(*playerFrame.body, theme::kGap);
    kit::FixSize(lower, theme::kTouchMinimum);
    engine::Button& block = kit::StopButton(lower, "Block", {});
    block.Owner().SetName("Block");
    player.blockButton = &block;
    const engine::Handle<ProfileChatManager> playerHandle(player);
    kit::PlainButton(lower, "Close",
                     [playerHandle] {
                         if (ProfileChatManager* live = playerHandle.TryGet()) live->CloseProfileChatManager();
                     })
        .Owner()
        .SetName("ClosePlayer");
    playerRoot.SetActive(false);
    menu.profileChatManager = player;

    // The block panel: its texts and button, which no flow fills.
    kit::PopupFrame blockFrame = kit::Popup(canvasRoot, "Block");
    engine::Object& blockRoot = *blockFrame.root;
    blockRoot.SetName("BlockPanel");
    auto& panel = blockRoot.AddComponent<BlockScreenManager>();
    panel.blockText = &Words(*blockFrame.body, theme::text::kBody, engine::HorizontalAlign::Center, "BlockText");
    panel.successfullyBlockText =
        &Words(*blockFrame.body, theme::text::kBody, engine::HorizontalAlign::Center, "BlockedText");
    panel.blockButton = &kit::StopButton(*blockFrame.body, "Block", {});
    panel.blockScreen = &blockRoot;
    // This "screen" is only the text's own object, so hiding it leaves the rest of the panel in
    // place.
    panel.successfullyBlockedScreen = &panel.successfullyBlockText->Owner();
    blockRoot.SetActive(false);
    player.blockScreenManager = panel;
    chat.blockScreenManager = panel;
}

}  // namespace

// Call it before the first page comes: until chatPool is set here, AddMessageToChat can get no row
// and drops the line with a warning.
void BuildChatScreens(engine::Object& place, engine::Object& canvasRoot, ChatManager& chat,
                      std::function<void(const std::string& userName)> composeMail) {
    const engine::Handle<ChatManager> owner(chat);
    // Makes a button callback of a ChatManager method: call(&ChatManager::CloseChat) yields a
    // function that looks the chat up and calls CloseChat on it.
    auto call = [owner](void (ChatManager::*operation)()) {
        return [owner, operation] {
            if (ChatManager* live = owner.TryGet()) (live->*operation)();
        };
    };
    kit::ScreenFrame screen = kit::FullScreen(place, "Kingdom Chat", call(&ChatManager::CloseChat));
    chat.titleText = screen.title;

    // The channels, and the blocked list beside them.
    engine::RectTransform& channels = engine::MakeWidget(*screen.body, "Channels");
    channels.anchorMin = {0.0f, 1.0f};
    channels.anchorMax = {1.0f, 1.0f};
    channels.pivot = {0.5f, 1.0f};
    channels.sizeDelta = {-2.0f * theme::kScreenMargin, theme::kTouchMinimum};
    channels.anchoredPosition = {0.0f, -20.0f};
    engine::Object& row = kit::Row(channels.Owner(), 24.0f);
    engine::RectOf(row).Stretch();
    engine::Button& kingdom = kit::PlainButton(row, "Kingdom", call(&ChatManager::SwitchToKingdomSystem));
    kingdom.Owner().SetName("KingdomChannel");
    // The state that ShowChannel gives for the kingdom chat; it sets both buttons anew with each
    // first page.
    kingdom.SetInteractable(false);
    chat.kingdomButton = &kingdom;
    engine::Button& alliance = kit::PlainButton(row, "Alliance", call(&ChatManager::SwitchToAllianceSystem));
    alliance.Owner().SetName("AllianceChannel");
    chat.allianceButton = &alliance;

    const BlockedList blocked = BuildBlockedList(canvasRoot);
    kit::PlainButton(row, "Blocked",
                     [shown = blocked.root] {
                         if (engine::Object* live = shown.TryGet()) live->SetActive(true);
                     })
        .Owner()
        .SetName("BlockedList");

    // The list: bottom-anchored, so position 0 is the latest line.
    const float listTop = theme::kTouchMinimum + 40.0f;
    engine::RectTransform& area = engine::MakeWidget(*screen.body, "ListArea");
    // The top inset is 20 above the channel bar, the bar itself and 20 below it; the bottom one is
    // 56 + 8 = 64, which clears the typing line at 4 to 60.
    area.Stretch(theme::kScreenMargin, kTypingLine + 8.0f, theme::kScreenMargin, listTop);
    engine::ScrollList list = engine::MakeScrollList(area.Owner(), true, "ChatList");
    engine::RectOf(list.view->Owner()).Stretch();
    list.column->spacing = theme::kRowGap;
    list.column->padding = {4.0f, 4.0f, theme::kRowGap, theme::kRowGap};
    // Update compares these two to see how far the list is pulled, and HoldView shifts `content`
    // by a row's height plus the spacing.
    chat.content = list.content;
    chat.viewport = list.viewport;
    chat.verticalSpacing = list.column->spacing;
    engine::RectTransform& emptyArea = engine::MakeWidget(area.Owner(), "EmptyLine");
    emptyArea.Stretch();
    kit::Text(emptyArea.Owner(), "No one has spoken here yet.", theme::text::kMuted, engine::HorizontalAlign::Center);
    // Sits on the area, not in the list, so the line doesn't count as a child of the content that
    // it watches.
    auto& empty = area.Owner().AddComponent<kit::EmptyListLine>();
    empty.content = &list.content->Owner();
    empty.line = &emptyArea.Owner();

    engine::RectTransform& typing = engine::MakeWidget(*screen.body, "Typing");
    typing.anchorMin = {0.0f, 0.0f};
    typing.anchorMax = {1.0f, 0.0f};
    typing.pivot = {0.5f, 0.0f};
    typing.sizeDelta = {-2.0f * theme::kScreenMargin, kTypingLine};
    typing.anchoredPosition = {0.0f, 4.0f};
    chat.typingText = &OneLine(typing.Owner(), theme::text::kMuted, engine::HorizontalAlign::Left, "Text");
    chat.typingText->Owner().SetActive(false);

    // The message bar.
    engine::Object& footer = kit::Footer(screen);
    engine::RectTransform& fieldArea = engine::MakeWidget(footer, "MessageArea");
    kit::FixSize(fieldArea.Owner(), theme::kTouchMinimum);
    kit::ShareWidth(fieldArea.Owner());
    engine::InputField& input = kit::FieldIn(fieldArea.Owner(), "Say something");
    input.Owner().SetName("ChatField");
    // SendChatMessage has no length check of its own, so this limit is the one that bounds a line.
    input.characterLimit = 500;
    chat.messageInput = &input;
    // Typing returns at once for an empty field, so clearing the text after a send announces no
    // typing.
    input.onValueChanged.Add(chat, [owner](const std::string&) {
        if (ChatManager* live = owner.TryGet()) live->Typing();
    });
    // Ends the notice on the other players' screens: OnTypingStopped sends the name "Stopped",
    // which hides their typing line.
    input.onEndEdit.Add(chat, [owner](const std::string&) {
        if (ChatManager* live = owner.TryGet()) live->OnTypingStopped();
    });
    engine::Button& send = kit::FooterButton(footer, kit::ButtonKind::Go, "Send", call(&ChatManager::SendChatMessage));
    send.Owner().SetName("Send");
    kit::FixSize(send.Owner(), theme::kFooterButtonHeight, kSendWidth);

    BuildOptionMenu(canvasRoot, chat, std::move(composeMail));

    // The row pool: lines into the chat's list, blocked players into theirs.
    engine::Object& poolHolder = engine::MakeWidget(place, "ChatPool").Owner();
    auto& pool = poolHolder.AddComponent<ui::ObjectPool>();
    // The index of an entry is its ChatPrefs value, 0 to 3, and GetObjectFromPool gets the same
    // number. A new template needs a larger size here as well as its enum value.
    pool.Pool.resize(4);
    pool.Pool[static_cast<std::size_t>(ChatPrefs::ChatMessagePrefab)] = {"ChatMessagePrefab", PlayerLine, 0,
                                                                         &list.content->Owner()};
    pool.Pool[static_cast<std::size_t>(ChatPrefs::CommentPrefab)] = {"CommentPrefab", BroadcastLine, 0,
                                                                     &list.content->Owner()};
    // The parent is the blocked screen's list, not the chat's, which is why BuildBlockedList
    // returns `rows`.
    pool.Pool[static_cast<std::size_t>(ChatPrefs::BlockedUserPrefab)] = {"BlockedUserPrefab", BlockedRow, 0,
                                                                         blocked.rows};
    pool.Pool[static_cast<std::size_t>(ChatPrefs::BroadcastChatMessagePrefab)] = {
        "BroadcastChatMessagePrefab", BroadcastLine, 0, &list.content->Owner()};
    chat.chatPool = pool;
}

// Starts the preview empty. Text comes with the next line that RewriteTicker runs for; lines
// queued before this call aren't written here.
void DressChatTicker(engine::Label& ticker, ChatManager& chat) {
    ticker.style.markup = false;
    ticker.style.overflow = engine::TextOverflow::Truncate;
    ticker.SetText("");
    chat.chatPanelText = ticker;
}

}  // namespace messaging

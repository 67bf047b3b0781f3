/*
 * Runs the chat: loads pages of history, takes live lines, and keeps the list, the ticker and the
 * blocked players in step. Pages and live lines all pass through AddMessageToChat, which drops ids
 * already seen, counts the line and takes a row from the pool. Answers come later than requests,
 * so each page callback carries the channel it was asked for, and an older page also a list
 * generation; a late one is dropped. Update asks for older pages as the list is pulled, while a
 * block or unblock reloads the first page and then the blocked list.
 */
#include "messaging/chat/chat_manager.h"

#include <algorithm>
#include <utility>

#include "art/icons/icons.h"
#include "art/messaging/chat_palette.h"
#include "core/frame/date_time_getter.h"
#include "core/requests/dashboard_manager.h"
#include "core/socket/socket_const.h"
#include "core/socket/vh_socket_manager.h"
#include "engine/base/log.h"
#include "engine/json/json_io.h"
#include "engine/scene/object.h"
#include "engine/text/utf8.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/widget_factory.h"
#include "messaging/chat/block_screen_manager.h"
#include "messaging/chat/blocked_user_pref.h"
#include "messaging/chat/chat_api.h"
#include "messaging/chat/chat_option_manager.h"
#include "messaging/chat/chat_prefab.h"
#include "messaging/chat/chat_socket_const.h"
#include "messaging/chat/profile_chat_manager.h"
#include "messaging/profile_hooks.h"
#include "ui/input/button_mod0.h"
#include "ui/kit/kit_parts.h"
#include "ui/navigation/object_pool.h"

namespace messaging {
namespace {

using EnumData::ConnectionType;

core::DashboardManager& Player() { return core::DashboardManager::instance(); }

const char* ChannelName(ConnectionType channel) {
    return channel == ConnectionType::KingdomConnection ? "kingdom" : "alliance";
}

std::string HookText(const std::function<std::string()>& hook) { return hook ? hook() : std::string(); }

void SetColour(engine::Graphic* widget, const art::Colour& colour) {
    if (widget != nullptr) widget->color = kit::Rgba(colour);
}

}  // namespace

// One set of hooks for all instances; the function-local static is made on the first call, so they
// can be set before any chat manager exists.
ChatManager::Hooks& ChatManager::hooks() {
    static Hooks registered;
    return registered;
}

ChatManager::ChatManager()
    : BaseManager(engine::kUpdatePhase),
      kingChatBoxBGColor(art::chat::kKingBox),
      kingTextColor(art::chat::kKingText),
      allianceLeaderTextColor(art::chat::kLeaderText),
      defaultColor(art::chat::kDefaultText),
      defaultBoxBGColor(art::chat::kDefaultBox),
      executeHeroMessageColor(art::chat::kExecutionText),
      normalBroadcastMessageColor(art::chat::kBroadcastText) {}

void ChatManager::onInit() { chatPointer = 1; }

bool ChatManager::StringIsMine(std::string_view name) { return name == Player().userName; }

// ---- loading

void ChatManager::GetPage(int page, bool older, bool refreshBlockList) {
    // Taken once, so that the callback and the address agree even if the player switches channel
    // while the answer is on its way.
    const ConnectionType channel = currentConnectionType;
    const engine::Handle<ChatManager> self(*this);
    if (older) {
        // An older page fits only the list it was asked for, so the current generation is kept
        // with it; ClearList raises the number.
        responseData = [self, channel, generation = listGeneration_](const std::string& json) {
            if (ChatManager* chat = self.TryGet()) chat->OnOlderPage(channel, generation, json);
        };
    } else {
        responseData = [self, channel, refreshBlockList](const std::string& json) {
            if (ChatManager* chat = self.TryGet()) chat->OnPageOne(channel, refreshBlockList, json);
        };
    }
    std::string url;
    if (channel == ConnectionType::KingdomConnection) {
        url = APIConst::CHAT_PAGE_URL(APIConst::GET_KINGDOM_CHAT_DATA_API, page, pageSize, "kingdom_id",
                                      Player().kingdomID);
    } else {
        url = APIConst::CHAT_PAGE_URL(APIConst::GET_ALLIANCE_CHAT_DATA_API, page, pageSize, "alliance_id",
                                      HookText(hooks().ownAllianceId));
    }
    // responseData is a single slot shared with GetBlockedUserDataChat, so it is set before the
    // request goes out.
    getsetDone = false;
    GetData(url);
}

void ChatManager::GetChatDatawhenRefreshing(bool refreshBlockList) {
    // Until the main loading is complete, a refresh goes back to the kingdom channel, whichever
    // was open.
    if (!Player().isMainLoadingComplete) currentConnectionType = ConnectionType::KingdomConnection;
    GetPage(1, false, refreshBlockList);
}

void ChatManager::GetChatDataForPage(int page) { GetPage(page, true, false); }

// Counts pages from the lines loaded, not from requests made: with a pageSize of 20, 40 lines give
// page 3, and so do 45 when live lines have come in. Lines of that page already in the list are
// skipped by their ids.
void ChatManager::LoadPreviousMessages() { GetChatDataForPage(mailsLoaded / pageSize + 1); }

void ChatManager::OpenChatScreenbutton() { GetChatDatawhenRefreshing(false); }

// Replaces the list with the page. The answer is read into a local record, so an unreadable one
// leaves the old list and its data alone.
void ChatManager::OnPageOne(ConnectionType channel, bool refreshBlockList, const std::string& json) {
    if (!OnOpenChannel(channel)) {
        engine::Log("chat: a first page of the {} chat came after the switch; dropped", ChannelName(channel));
        return;
    }
    AllChatData answer;
    if (!engine::ReadJson(json, answer)) {
        engine::LogError("chat: an unreadable first page; the list stays as it was");
        return;
    }
    // Emptied so that the ticker is built from this page alone; AddMessageToChat below queues each
    // line it shows.
    chatDataQueue.clear();
    allChatData = std::move(answer);
    // Must come before the lines are added: it clears the known ids, and a line still among them
    // would be skipped as a duplicate.
    ClearList();
    ShowChannel();
    totalMessagesInChatHistory = allChatData.totalmessage;
    // Walked from the back because each line goes to the bottom of the list, so data[0] ends as
    // the lowest row.
    for (auto line = allChatData.data.rbegin(); line != allChatData.data.rend(); ++line) {
        AddMessageToChat(*line, false, false);
    }
    UpdateChatTimeFromServerTime();
    if (refreshBlockList) GetBlockedUserDataChat();
}

void ChatManager::OnOlderPage(ConnectionType channel, std::uint64_t listGeneration, const std::string& json) {
    // The channel alone isn't enough: after a switch to the alliance and back the channel matches
    // again, but ClearList has raised the number, say from 4 to 6. loadingTriggered is left alone
    // here, since it may by now stand for a request of the new list.
    if (!OnOpenChannel(channel) || listGeneration != listGeneration_) {
        engine::Log("chat: an older page of the {} chat came after its list was replaced; dropped",
                    ChannelName(channel));
        return;
    }
    AllChatData answer;
    if (!engine::ReadJson(json, answer)) {
        engine::LogError("chat: an unreadable older page; skipped");
        loadingTriggered = false;
        return;
    }
    allChatData = std::move(answer);
    loadingTriggered = false;
    const int before = mailsLoaded;
    // Walked from the front, the reverse of OnPageOne: each line goes to the top, so the last of
    // the page ends up highest.
    for (const ChatData& line : allChatData.data) AddMessageToChat(line, true, false);
    // mailsLoaded also counts lines of blocked players, so a page made only of those is progress
    // and the loading goes on.
    if (mailsLoaded == before && MailsExistToLoad()) {
        // Nothing new came, so the same page would be asked for again and again: the history ends here until
        // the next first page.
        engine::LogWarning("chat: an older page brought no new line; no further page is asked for");
        totalMessagesInChatHistory = mailsLoaded;
    }
    UpdateChatTimeFromServerTime();
}

// Returns the rows to the pool and resets what is tied to the list: scroll position, line count,
// known ids. The ticker queue, the total and the blocked set aren't touched.
void ChatManager::ClearList() {
    if (engine::RectTransform* rect = content.TryGet()) rect->anchoredPosition = {0.0f, 0.0f};
    chatPointer = 1;
    mailsLoaded = 0;
    // Whatever older page was awaited belongs to the list that goes now.
    loadingTriggered = false;
    ++listGeneration_;
    for (const engine::Handle<ChatPrefab>& handle : chatPrefList) {
        ChatPrefab* row = handle.TryGet();
        if (row == nullptr) continue;
        // The pool hands rows out again and FillRow adds a new listener each time, so a leftover
        // one would open the menu for the old line as well.
        if (ui::ButtonMod0* button = row->chatButton.TryGet(); button != nullptr && row->tapListener) {
            button->onClickFunctions.Remove(*row->tapListener);
        }
        ui::ObjectPool::ReturnObjectToPool(row->Owner());
    }
    chatPrefList.clear();
    // Every id goes, a blocked player's skipped lines' too, so a reload counts them afresh.
    chatHashtable.clear();
}

void ChatManager::ShowChannel() {
    const bool kingdom = currentConnectionType == ConnectionType::KingdomConnection;
    if (engine::Label* title = titleText.TryGet())
        kit::SetShadowedText(*title, kingdom ? "Kingdom Chat" : "Alliance Chat");
    if (engine::Button* button = kingdomButton.TryGet()) button->SetInteractable(!kingdom);
    if (engine::Button* button = allianceButton.TryGet()) button->SetInteractable(kingdom);
}

// ---- lines

void ChatManager::FillRow(ChatPrefab& row, const ChatData& line, bool broadcast) {
    row._id = line._id;
    if (engine::Label* text = row.messageContentText.TryGet()) {
        text->style.markup = false;
        if (broadcast) {
            text->SetText(line.message);
            SetColour(text, line.type == "HeroExecution" ? executeHeroMessageColor : normalBroadcastMessageColor);
        } else {
            // The blank lines are the room for name, level and time, which PlayerLine lays over
            // this box; without them they would cover the message.
            text->SetText("\n\n" + line.message + "\n\n");
        }
    }
    row.SetGenerationDate(line.Created_date);
    if (engine::Label* time = row.messageTimeStampText.TryGet()) {
        time->SetText(core::DateTimeGetter::GetTimeFromDateTimeString(line.Created_date));
    }
    if (broadcast) return;

    const bool kingdom = currentConnectionType == ConnectionType::KingdomConnection;
    engine::Label* name = row.playerNameText.TryGet();
    if (name != nullptr) {
        name->style.markup = false;
        // A sender outside any alliance has no tag, and no empty brackets either.
        const bool tagged = kingdom && !line.sender_alliance_tag.empty();
        // In the kingdom a tag ABC and a name Ann give "[ABC] Ann"; in the alliance just "Ann".
        name->SetText(tagged ? "[" + line.sender_alliance_tag + "] " + line.sender_username : line.sender_username);
    }
    if (engine::Label* level = row.playerLevelText.TryGet()) {
        level->SetText(kingdom ? "VIP: " + std::to_string(line.vip_level)
                               : "Level: " + std::to_string(line.sender_castle_level));
    }
    // The kingdom ranks the king first, the alliance its leader; a leader's line keeps the row's own box.
    const bool king = kingdom ? line.is_king : line.is_king && !line.is_r5_user;
    // For a sender with both flags set, the kingdom gives king and not leader, the alliance leader
    // and not king, so the two are never both true.
    const bool leader = kingdom ? line.is_r5_user && !line.is_king : line.is_r5_user;
    engine::Image* box = row.chatBoxBGImage.TryGet();
    if (king) {
        SetColour(name, kingTextColor);
        SetColour(box, kingChatBoxBGColor);
    } else if (leader) {
        SetColour(name, allianceLeaderTextColor);
    } else {
        SetColour(name, defaultColor);
        SetColour(box, defaultBoxBGColor);
    }
    if (engine::Object* info = row.chatMessageInfoPanel.TryGet()) info->SetAsLastSibling();
    // An avatar that the table lacks keeps the row's own picture.
    const auto& avatarIcon = ProfileHooks::Get().avatarIcon;
    const std::string icon = avatarIcon ? avatarIcon(line.sender_avatar) : std::string();
    if (!icon.empty()) {
        if (engine::Image* picture = row.playerProfileImage.TryGet()) picture->sprite = art::Icons::Shared().Get(icon);
    }
    if (ui::ButtonMod0* button = row.chatButton.TryGet()) {
        const engine::Handle<ChatManager> self(*this);
        // The listener keeps copies of the line's texts, as `line` is a reference that may not
        // outlast this call. The value returned goes into tapListener, which ClearList needs to
        // remove it.
        row.tapListener = button->onClickFunctions.Add(
            row, [self, name = line.sender_username, id = line._id, sender = line.sender_id, text = line.message] {
                ChatManager* chat = self.TryGet();
                ChatOptionManager* menu = chat != nullptr ? chat->chatMenuOptionManager.TryGet() : nullptr;
                if (menu != nullptr) menu->InitialiseChatMenuOption(name, id, sender, text);
            });
    }
}

// Adds one line and tells whether a row was shown. False stands for a duplicate, a blocked sender,
// an unknown state or a row that the pool couldn't give; of these only the duplicate isn't counted
// in mailsLoaded.
bool ChatManager::AddMessageToChat(const ChatData& chatData, bool isPageSpecific, bool isSocketCall) {
    if (chatHashtable.contains(chatData._id)) return false;
    chatHashtable.insert(chatData._id);
    // A blocked player's line counts as loaded, so that the next older page is the one after it.
    ++mailsLoaded;
    if (blockedUserHashtable.contains(chatData.sender_id)) return false;
    const bool broadcast = chatData.state == static_cast<int>(EnumData::ChatState::System);
    if (!broadcast && chatData.state != static_cast<int>(EnumData::ChatState::User)) {
        engine::LogWarning("chat: the line {} is of an unknown kind {}; not shown", chatData._id, chatData.state);
        return false;
    }
    ui::ObjectPool* pool = chatPool.TryGet();
    const EnumData::ChatPrefs rowTemplate =
        broadcast ? EnumData::ChatPrefs::BroadcastChatMessagePrefab : EnumData::ChatPrefs::ChatMessagePrefab;
    engine::Object* object =
        pool != nullptr ? pool->GetObjectFromPool(static_cast<std::int32_t>(rowTemplate)) : nullptr;
    ChatPrefab* row = object != nullptr ? object->GetComponent<ChatPrefab>() : nullptr;
    if (row == nullptr) {
        engine::LogWarning("chat: no row for the line {}; not shown", chatData._id);
        return false;
    }
    FillRow(*row, chatData, broadcast);
    chatPrefList.emplace_back(*row);
    // Holds Update back for two frames, so it doesn't judge the list's height before the new row
    // is measured.
    unmeasuredFrames_ = 2;
    if (isPageSpecific) {
        object->SetAsFirstSibling();
        return true;
    }
    object->SetAsLastSibling();
    // Makes room for one more: with chatMessagesToShowOut at 2 and two entries queued, one goes
    // and the new one follows. The empty test ends the loop for a limit of 0 or less.
    while (!chatDataQueue.empty() && static_cast<int>(chatDataQueue.size()) >= chatMessagesToShowOut) {
        chatDataQueue.pop_front();
    }
    chatDataQueue.push_back({chatData.message, chatData.sender_username});
    RewriteTicker();
    if (isSocketCall) {
        if (engine::Label* time = row->messageTimeStampText.TryGet()) time->SetText("1 second ago");
        HoldViewFor(engine::Handle<engine::Object>(*object));
    }
    return true;
}

void ChatManager::OnLiveLine(ConnectionType channel, const ChatData& line) {
    // A line of the other channel is not kept; that channel's first page, asked for at the switch,
    // brings its history.
    if (!OnOpenChannel(channel)) return;
    ++totalMessagesInChatHistory;
    AddMessageToChat(line, false, true);
}

// ---- the ticker

std::string ChatManager::PreviewText(const std::deque<ChatInfo>& queue, int maxLength) {
    std::string text;
    // Counts characters, not bytes: a maxLength of 10 keeps up to 12. The max turns a negative sum
    // into 0, which would otherwise become a huge size_t.
    const std::size_t keep = static_cast<std::size_t>(std::max(0, maxLength + 2));
    // Newest first: "hello" from Ann and then "hi" from Bob give "hi......~Bob", a line break,
    // "hello......~Ann".
    for (auto entry = queue.rbegin(); entry != queue.rend(); ++entry) {
        if (!text.empty()) text += '\n';
        // Whole characters, never a cut one.
        std::size_t at = 0;
        for (std::size_t count = 0; count < keep && at < entry->message.size(); ++count) {
            // DecodeUtf8 moves `at` past one character, so `at` ends on a boundary and is the byte
            // length to keep.
            engine::DecodeUtf8(entry->message, at);
        }
        text.append(entry->message, 0, at);
        text += "......~";
        text += entry->sender_name;
    }
    return text;
}

void ChatManager::RewriteTicker() {
    if (engine::Label* ticker = chatPanelText.TryGet()) {
        ticker->style.markup = false;
        ticker->SetText(PreviewText(chatDataQueue, maxStringLengthToshowOut));
    }
}

// ---- scrolling

bool ChatManager::PulledPastTop(float contentY, float contentHeight, float viewportHeight, float threshold) {
    // The offset falls below 0 as the list is pulled down. With content 3000, viewport 1000 and
    // threshold 100, its top shows at -2000 and the test holds below -2100.
    return contentHeight > viewportHeight && contentY < viewportHeight - contentHeight - threshold;
}

bool ChatManager::WantsOlderPage(float contentY, float contentHeight, float viewportHeight, float threshold) {
    // A list too short to be pulled (its lines skipped as blocked, say) fetches the page before it at once.
    return contentHeight <= viewportHeight || PulledPastTop(contentY, contentHeight, viewportHeight, threshold);
}

void ChatManager::Update() {
    if (loadingTriggered || !MailsExistToLoad()) return;
    // The rows added last are measured by the layout pass of this frame; their heights count from the next.
    if (unmeasuredFrames_ > 0) {
        --unmeasuredFrames_;
        return;
    }
    const engine::RectTransform* list = content.TryGet();
    const engine::RectTransform* view = viewport.TryGet();
    // Rows of a closed chat are not in the active hierarchy, so no history is fetched while it is
    // hidden.
    if (list == nullptr || view == nullptr || !list->Owner().ActiveInHierarchy()) return;
    if (!WantsOlderPage(list->anchoredPosition.y, list->Size().y, view->Size().y, thresholdForLoadingNextPage)) return;
    // Set before the request, or each frame until the answer would send another; OnOlderPage or
    // ClearList takes it back.
    loadingTriggered = true;
    chatPointer = mailsLoaded / pageSize + 1;
    GetChatDataForPage(chatPointer);
}

void ChatManager::HoldViewFor(engine::Handle<engine::Object> row) {
    StopTask("HoldView");
    StartTask(HoldView(std::move(row)), "HoldView");
}

// Keeps an older line that is being read in place when a new row comes in below it. With the list
// at -400, a row of 150 and a spacing of 10, the offset becomes -560.
engine::Task ChatManager::HoldView(engine::Handle<engine::Object> row) {
    // The row gets its height in the layout pass, so it is read a frame later; list and row are
    // looked up only then, since both may go in between.
    co_await engine::NextFrame();
    engine::RectTransform* list = content.TryGet();
    engine::Object* added = row.TryGet();
    if (list == nullptr || added == nullptr) co_return;
    const float height = engine::RectOf(*added).Size().y;
    // Reading the latest lines: the view follows the new one.
    if (height > -list->anchoredPosition.y) co_return;
    list->anchoredPosition.y -= height + verticalSpacing;
}

// ---- sending and typing

void ChatManager::SendChatMessage() {
    engine::InputField* input = messageInput.TryGet();
    if (input == nullptr || input->Text().empty()) return;
    core::VHSocketManager* channel = core::VHSocketManager::instance.TryGet();
    if (channel == nullptr) {
        engine::LogWarning("chat: no socket to send on; the line stays typed");
        return;
    }
    core::DashboardManager& me = Player();
    std::string payload;
    std::string_view event;
    if (currentConnectionType == ConnectionType::KingdomConnection) {
        payload = engine::WriteJson(
            KingdomChatMessageData{input->Text(), me.logIn_id, me.userName, me.kingdomID, me.kingdomName});
        event = SocketConst::ACTION_SEND_MESSAGE_IN_KINGDOM;
    } else {
        payload = engine::WriteJson(AllianceChatMessageData{input->Text(), me.logIn_id, me.userName,
                                                            HookText(hooks().ownAllianceId),
                                                            HookText(hooks().ownAllianceName)});
        event = SocketConst::ACTION_SEND_MESSAGE_IN_ALLIANCE;
    }
    // When Emit returns false, the field keeps its text for another try. The line isn't added to
    // the list here: only a page or a push does that.
    if (!channel->Emit(event, {payload}, [](const engine::SocketIoEvent& answer) {
            core::VHSocketManager::LogHandler("SendChatMessage", &answer);
        })) {
        engine::LogWarning("chat: the socket is not connected; the line stays typed");
        return;
    }
    input->SetText("");
}

namespace {

// Tells the channel who is typing; `name` is the player's, or "Stopped" to end the notice. A
// missing socket is passed over in silence.
void EmitTyping(ConnectionType channel, std::string_view name) {
    core::VHSocketManager* socket = core::VHSocketManager::instance.TryGet();
    if (socket == nullptr) return;
    core::DashboardManager& me = core::DashboardManager::instance();
    if (channel == ConnectionType::KingdomConnection) {
        socket->Emit(SocketConst::TYPING_IN_KINGDOM,
                     {engine::WriteJson(KingdomEmitData{me.kingdomName, std::string(name), me.logIn_id})});
    } else {
        socket->Emit(SocketConst::TYPING_IN_ALLIANCE,
                     {engine::WriteJson(AllianceEmitData{HookText(ChatManager::hooks().ownAllianceName),
                                                         std::string(name), me.logIn_id})});
    }
}

}  // namespace

void ChatManager::Typing() {
    const engine::InputField* input = messageInput.TryGet();
    if (input == nullptr || input->Text().empty()) return;
    EmitTyping(currentConnectionType, Player().userName);
}

void ChatManager::OnTypingStopped() { EmitTyping(currentConnectionType, "Stopped"); }

void ChatManager::OnTypingReceived(ConnectionType channel, const std::string& json) {
    KingdomEmitData notice;
    if (!engine::ReadJson(json, notice)) {
        engine::LogWarning("chat: an unreadable typing notice; skipped");
        return;
    }
    // The id test drops a notice of the player's own typing; the channel test drops notices for
    // the chat that isn't open.
    if (notice.user_id_typing == Player().logIn_id || !OnOpenChannel(channel)) return;
    engine::Label* label = typingText.TryGet();
    if (label == nullptr) return;
    label->style.markup = false;
    label->SetText(notice.user_name_typing + " is typing...");
    label->Owner().SetActive(notice.user_name_typing != "Stopped");
}

// ---- channels and closing

void ChatManager::SwitchToKingdomSystem() {
    if (currentConnectionType != ConnectionType::AllianceConnection) return;
    chatDataQueue.clear();
    if (engine::Label* label = typingText.TryGet()) label->Owner().SetActive(false);
    // Set before the reload, since GetPage takes the channel from here; answers still out for the
    // alliance chat fail OnOpenChannel from now on.
    currentConnectionType = ConnectionType::KingdomConnection;
    GetChatDatawhenRefreshing(false);
}

void ChatManager::SwitchToAllianceSystem() {
    if (currentConnectionType != ConnectionType::KingdomConnection) return;
    // With no hook registered the player counts as outside any alliance, and the kingdom chat
    // stays open.
    if (!hooks().inAlliance || !hooks().inAlliance()) return;
    chatDataQueue.clear();
    if (engine::Label* label = typingText.TryGet()) label->Owner().SetActive(false);
    currentConnectionType = ConnectionType::AllianceConnection;
    GetChatDatawhenRefreshing(false);
}

// Shuts the popups before it leaves the chat: they are built on the canvas root, not inside the
// chat's own screen, so they don't go with it.
void ChatManager::CloseChat() {
    if (ChatOptionManager* menu = chatMenuOptionManager.TryGet()) {
        if (ProfileChatManager* popup = menu->profileChatManager.TryGet()) popup->CloseProfileChatManager();
        menu->CloseChatMenuManager();
    }
    if (BlockScreenManager* panel = blockScreenManager.TryGet()) panel->CloseBlockScreen();
    if (hooks().closeAllMenusAndOpenGamePlay) hooks().closeAllMenusAndOpenGamePlay();
}

// ---- times

void ChatManager::UpdateChatTimeFromServerTime() {
    core::VHSocketManager* socket = core::VHSocketManager::instance.TryGet();
    if (socket == nullptr) {
        engine::Log("chat: no socket yet; the lines keep their times of day");
        return;
    }
    const engine::Handle<ChatManager> self(*this);
    socket->UpdateTimeStamps([self](const core::ServerTimeStampUnit& time) {
        if (ChatManager* chat = self.TryGet()) chat->SetRowTimes(time.servertimestamp);
    });
}

void ChatManager::SetRowTimes(std::int64_t serverMilliseconds) {
    for (const engine::Handle<ChatPrefab>& handle : chatPrefList) {
        if (ChatPrefab* row = handle.TryGet()) row->UpdateCurrentTimeStampAndCalculateDifference(serverMilliseconds);
    }
}

// ---- blocking

void ChatManager::GetBlockedUserDataChat() {
    responseData = [self = engine::Handle<ChatManager>(*this)](const std::string& json) {
        if (ChatManager* chat = self.TryGet()) chat->OnBlockedList(json);
    };
    getsetDone = false;
    GetData(APIConst::GET_BLOCK_ID_DATA());
}

void ChatManager::OnBlockedList(const std::string& json) {
    AllBlockedUsersChatData answer;
    if (!engine::ReadJson(json, answer)) {
        engine::LogError("chat: an unreadable blocked list; the rows stay as they were");
        return;
    }
    for (const engine::Handle<BlockedUserPref>& handle : allBlockedUserGOList) {
        if (BlockedUserPref* row = handle.TryGet()) ui::ObjectPool::ReturnObjectToPool(row->Owner());
    }
    allBlockedUserGOList.clear();
    allBlockedUserInChat = std::move(answer);
    ui::ObjectPool* pool = chatPool.TryGet();
    for (const BlockedUsersUnit& block : allBlockedUserInChat.data) {
        // Only adds: a player taken off the list is removed from the set by
        // OnUnBlockedSuccessfully. Done before the row is sought, so the lines stay hidden even if
        // the pool gives no row.
        blockedUserHashtable.insert(block.block_user_id);
        engine::Object* object =
            pool != nullptr ? pool->GetObjectFromPool(static_cast<std::int32_t>(EnumData::ChatPrefs::BlockedUserPrefab))
                            : nullptr;
        BlockedUserPref* row = object != nullptr ? object->GetComponent<BlockedUserPref>() : nullptr;
        if (row == nullptr) {
            engine::LogWarning("chat: no row for the blocked player {}", block.block_user_id);
            continue;
        }
        row->InitialiseUnBlockButtonWithID(block._id, block.block_user_id, block.userdetail.username);
        allBlockedUserGOList.emplace_back(*row);
    }
}

void ChatManager::OnBlockedSuccessfully(const std::string& blockedUserId) {
    // Added to the players blocked before, who stay hidden.
    blockedUserHashtable.insert(blockedUserId);
    if (ChatOptionManager* menu = chatMenuOptionManager.TryGet()) {
        if (ProfileChatManager* popup = menu->profileChatManager.TryGet()) popup->CloseProfileChatManager();
    }
    GetChatDatawhenRefreshing(true);
}

void ChatManager::OnUnBlockedSuccessfully(const std::string& unblockedUserId) {
    // Must be gone before the reload, or AddMessageToChat would skip the player's lines again;
    // OnBlockedList doesn't remove it.
    blockedUserHashtable.erase(unblockedUserId);
    GetChatDatawhenRefreshing(true);
}

}  // namespace messaging
